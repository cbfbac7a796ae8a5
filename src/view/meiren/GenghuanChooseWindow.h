// The choose-equipment window: every piece of one type in
// ZhuangbeiChooseItem rows for the card it is opened with (which becomes the
// card model's cached card), and an unload button. It closes on the reply
// that puts a piece on ("穿戴成功") or takes one off ("装备卸下"), or by its
// close button.
#pragma once

#include <memory>
#include <string>

#include "ui/_WindowBase.h"

namespace rt {
class Event;
}
namespace ui {
class Button;
class Position;
class ScrollController;
}  // namespace ui
namespace models {
class CardData;
}

namespace view {

class GenghuanChooseWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowGenghuanChoose";
    static constexpr const char* ArmTip = "穿戴成功";
    static constexpr const char* RemoveTip = "装备卸下";
    static inline const std::string TYPE = "type";
    static inline const std::string CARD = "card";

    // Opens a new window with {type, card}.
    static void openFor(const std::string& type, std::shared_ptr<models::CardData> card);

    explicit GenghuanChooseWindow(ui::WindowParams params = {});
    ~GenghuanChooseWindow() override;

    void destory() override;

    const std::string& type() const { return type_; }
    const std::shared_ptr<ui::ScrollController>& scroller() const { return _scroll; }
    const std::shared_ptr<ui::Button>& unloadButton() const { return _btn_xiezai; }
    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }

private:
    void onClose(rt::Event& event);
    void onUnload(rt::Event& event);
    void onMessage(const std::string& handler);

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_xiezai;
    std::shared_ptr<ui::Position> _pos_scroll;
    std::shared_ptr<ui::ScrollController> _scroll;
    std::string type_;
    std::shared_ptr<models::CardData> card_;
    bool listening_ = false;
};

}  // namespace view
