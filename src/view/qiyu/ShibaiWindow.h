// The stage defeat window, opened by the battle switch over the encounter
// map with the stage's CopyData; so far it closes on a tap anywhere.
#pragma once

#include <memory>

#include "ui/_WindowBase.h"

namespace rt {
class MouseEvent;
class MovieClip;
}  // namespace rt

namespace models {
class CopyData;
}

namespace view {

class ShibaiWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowShibai";

    explicit ShibaiWindow(ui::WindowParams params = {});
    ~ShibaiWindow() override;

    void destory() override;

    // The stage the window was opened with, or null.
    std::shared_ptr<models::CopyData> copyData() const;
    const std::shared_ptr<rt::MovieClip>& art() const { return art_; }

private:
    void onTap(rt::MouseEvent& event);

    std::shared_ptr<rt::MovieClip> art_;
};

}  // namespace view
