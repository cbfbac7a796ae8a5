// The common reward window: up to five rewards in fixed slots, or any number
// in a horizontal list, on the art clip "WindowLibao". Its mediator
// (MDI_CommonReward) fills it and runs the close callback.
//
// Params: a RewardRows, a shared RewardsPackData or RewardsPackDataNew taken
// whole, or an object {data: one of those, callBack, args}.
#pragma once

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "ui/_WindowBase.h"

namespace ui {
class Button;
class Position;
class ScrollControllerMax;
}  // namespace ui

namespace view {

class CommonRewardWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowLibao";
    static constexpr int SlotCount = 5;
    using Args = std::vector<std::any>;
    using CallBack = std::function<void(const Args& args)>;
    static inline const std::string CALLBACK = "callBack";
    static inline const std::string ARGS = "args";

    explicit CommonRewardWindow(ui::WindowParams params = {});
    ~CommonRewardWindow() override;

    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    const std::shared_ptr<ui::Button>& okButton() const { return _btn_queding; }
    // Slot i of 1 to 5.
    const std::shared_ptr<ui::Position>& slot(int i) const { return _slots.at(i - 1); }
    const std::shared_ptr<ui::ScrollControllerMax>& scroller() const { return _scroll; }

private:
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_queding;
    std::array<std::shared_ptr<ui::Position>, SlotCount> _slots;
    std::shared_ptr<ui::ScrollControllerMax> _scroll;
};

}  // namespace view
