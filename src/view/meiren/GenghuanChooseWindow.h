// The choose-equipment window ("WindowGenghuanChoose"), opened with {type,
// card}: a list of ZhuangbeiChooseItem rows, a remove button and a close
// button. MDI_GenghuanChoose fills the list, sends the removal and closes it
// on the replies.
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
    static inline const std::string TYPE = "type";
    static inline const std::string CARD = "card";

    // Opens a new window with {type, card}.
    static void openFor(const std::string& type, std::shared_ptr<models::CardData> card);

    explicit GenghuanChooseWindow(ui::WindowParams params = {});
    ~GenghuanChooseWindow() override;

    void destory() override;

    const std::string& type() const { return type_; }
    const std::shared_ptr<models::CardData>& cardData() const { return card_; }
    const std::shared_ptr<ui::ScrollController>& scroller() const { return _scroll; }
    const std::shared_ptr<ui::Button>& unloadButton() const { return _btn_xiexia; }
    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_xiexia;
    std::shared_ptr<ui::Position> _pos_scroll_v_genghuan;
    std::shared_ptr<ui::ScrollController> _scroll;

private:
    void onClose(rt::Event& event);

    std::string type_;
    std::shared_ptr<models::CardData> card_;
};

}  // namespace view
