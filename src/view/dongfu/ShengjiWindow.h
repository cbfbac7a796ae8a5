// The player's level-up window, opened with no parameters when a reply
// raised the player's level: five rows (level, card capacity, friend cap,
// the stamina and the courage a level-up grants) that slide in from the
// right. It hides the bars, plays "levelup" in place of the open sound and
// closes on a tap anywhere; its mediator (MDI_UserShengji) fills it.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "ui/_WindowBase.h"

namespace rt {
class MovieClip;
class MouseEvent;
}  // namespace rt

namespace ui {
class FontField;
}

namespace view {

class ShengjiWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowShengji";
    static constexpr int RowCount = 5;
    // Raised on the window by a tap anywhere on it; the mediator closes it.
    static inline const std::string TAPPED = "shengji_window_tapped";

    explicit ShengjiWindow(ui::WindowParams params = {});
    ~ShengjiWindow() override;

    // Destroys the texts, then the base's release.
    void destory() override;

    // Row clip i of 1 to 5.
    const std::shared_ptr<rt::MovieClip>& row(int i) const {
        return rows_.at(static_cast<std::size_t>(i - 1));
    }

    std::shared_ptr<ui::FontField> _fnt_lv;
    std::shared_ptr<ui::FontField> _fnt_lv_up;
    std::shared_ptr<ui::FontField> _fnt_chika;
    std::shared_ptr<ui::FontField> _fnt_chika_up;
    std::shared_ptr<ui::FontField> _fnt_friend;
    std::shared_ptr<ui::FontField> _fnt_friend_up;
    std::shared_ptr<ui::FontField> _fnt_tili;
    std::shared_ptr<ui::FontField> _fnt_yongqi;

protected:
    void beforeOpen() override;
    void beforeClose() override;

private:
    void onTap(rt::MouseEvent& e);

    std::array<std::shared_ptr<rt::MovieClip>, RowCount> rows_;
};

}  // namespace view
