// The deploy choice ("WindowChooseChuzhen"): the owned cards that may join
// the line-up, one Item_ChooseChuzhen_MeirenScene row each, listed once when
// it opens. Its mediator MDI_ChooseChuzhen hands the chosen card with the
// slot to the opener's record, then closes it.
#pragma once

#include <memory>

#include "ui/_WindowBase.h"
#include "view/meiren/ChuzhenChoice.h"

namespace ui {
class Button;
class Position;
class ScrollController;
}  // namespace ui

namespace view {

class ChooseChuzhenWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowChooseChuzhen";
    static inline const std::string POS_ID = "posId";
    static inline const std::string CALL_BACK = "callBack";

    // Opens a new choice with {posId, callBack}.
    static void openFor(ChuzhenChoiceParams params);

    explicit ChooseChuzhenWindow(ui::WindowParams params = {});
    ~ChooseChuzhenWindow() override;

    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    const std::shared_ptr<ui::ScrollController>& scroller() const { return _scroll; }

private:
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Position> _pos_scroll;
    std::shared_ptr<ui::ScrollController> _scroll;
};

}  // namespace view
