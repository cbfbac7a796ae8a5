// The card growth windows that the shared openers name (forge, skill
// compose), each a plain frame
// with its title and a close button until its feature fills it.
#pragma once

#include <cstdint>
#include <memory>

#include "view/common/PlainFrameWindow.h"

namespace view {

class DazaoWindow : public PlainFrameWindow {
public:
    explicit DazaoWindow(ui::WindowParams params = {});
};

// Until the compose fills it, the frame holds the least door to the
// plunder: "mc_dianjilveduo2", shown while a skill shown for compose lacks a
// fragment; its tap keeps that fragment for the plunder and opens
// "LueduoWindow".
class SkillHechengWindow : public PlainFrameWindow {
public:
    static constexpr const char* LveduoArt = "McHechengLveduo";

    explicit SkillHechengWindow(ui::WindowParams params = {});
    ~SkillHechengWindow() override;
    void destory() override;

    // The fragment the door plunders for; 0 without the door.
    std::int32_t lveduoFragment() const { return fragment_; }
    const std::shared_ptr<ui::Button>& lveduoButton() const { return _mc_dianjilveduo2; }

private:
    void onLveduo(rt::Event& event);

    std::int32_t fragment_ = 0;
    std::shared_ptr<ui::Button> _mc_dianjilveduo2;
};

// Adds these windows to the shared operations' window links.
void installMeirenWindows();

}  // namespace view
