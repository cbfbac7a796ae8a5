// The adventure's chapter window ("WindowMaoxian"): the chapters in a
// horizontal list, the selected chapter's description and the start button
// that opens its stage window. The tab bar stays while it is open; the
// status and user bars go. MDI_Maoxian1 fills and drives it.
#pragma once

#include <memory>

#include "runtime/DisplayFwd.h"
#include "ui/WidgetsFwd.h"
#include "ui/_WindowBase.h"

namespace view {

class Maoxian1Window : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowMaoxian";

    explicit Maoxian1Window(ui::WindowParams params = {});
    ~Maoxian1Window() override;

    // Releases the buttons, the text and the list with its rows.
    void destory() override;

    const std::shared_ptr<rt::MovieClip>& art() const { return art_; }

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_kaishi;
    std::shared_ptr<ui::FontField> _fnt_desc;
    std::shared_ptr<ui::Position> _pos_guanka;
    std::shared_ptr<ui::ScrollControllerMax> _daguanScroll;

private:
    std::shared_ptr<rt::MovieClip> art_;
};

}  // namespace view
