/*
 * Registers the mine windows that are opened by name and gives JinkuangModel a set of display
 * callbacks. Through these the model can open windows, show a money reward or ask for confirmation
 * without naming a window class itself.
 */
#include <utility>

#include "models/JinkuangModel.h"
#include "models/RewardRow.h"
#include "ui/CommonControlFun.h"
#include "ui/WindowManager.h"
#include "util/ResourceConst.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/WindowLinks.h"
#include "view/jinkuang/JinkuangWindows.h"

namespace view {

void installJinkuangWindows() {
    WindowLinks::add<JinkuangRukouWindow>("JinkuangRukouWindow");
    WindowLinks::add<JinkuangWindow>("JinkuangWindow");
    using Area = models::JinkuangModel::Area;
    using WM = ui::WindowManager;
    models::JinkuangModel::Display display;
    display.openMineWindows = [](const Area& area) {
        WM::getWindowByClass<JinkuangRukouWindow>()->open();
        // The field opens after the area list and gets the area as its whole parameter, which its
        // mediator reads back from _params by type.
        WM::getWindowByClass<JinkuangWindow>(ui::WindowParams::whole(area))->open();
    };
    display.showMoneyReward = [](int money) {
        models::RewardRows rows{{util::ResourceConst::R_money, 0, money}};
        WM::getWindowByClass<CommonRewardWindow>(ui::WindowParams({{ui::WindowParams::DATA, rows}}))->open();
    };
    display.openFreeMine = [](std::int32_t code) {
        // The code is passed as std::int32_t, the type by which the held mine's mediator looks up
        // the same kind of parameter.
        WM::getWindowByClass<JinkuangNoOccupiedWindow>(ui::WindowParams::whole(code))->open();
    };
    display.openOccupiedMine = [](std::int32_t code) {
        WM::getWindowByClass<ZhanlingWindow>(ui::WindowParams::whole(code))->open();
    };
    display.closeFreeMine = [] { WM::closeWindowByClass<JinkuangNoOccupiedWindow>(); };
    display.confirm = [](const std::string& key, std::function<void()> ok) {
        ui::CommonControlFun::confirmDoSth(key, std::move(ok));
    };
    models::JinkuangModel::installDisplay(std::move(display));
}

}  // namespace view
