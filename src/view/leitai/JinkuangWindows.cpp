/*
 * Gives two framed windows their titles and connects the gold-mine model to the screen.
 * installJinkuangWindows adds both windows to WindowLinks, then hands the model callbacks that
 * open them by those same names, so the strings in both places must agree.
 */
#include "view/leitai/JinkuangWindows.h"

#include <utility>

#include "models/JinkuangModel.h"
#include "models/RewardRow.h"
#include "ui/WindowManager.h"
#include "util/ResourceConst.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/WindowLinks.h"

namespace view {

JinkuangRukouWindow::JinkuangRukouWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), "金矿") {}

JinkuangWindow::JinkuangWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "矿区") {}

void installJinkuangWindows() {
    WindowLinks::add<JinkuangRukouWindow>("JinkuangRukouWindow");
    WindowLinks::add<JinkuangWindow>("JinkuangWindow");
    models::JinkuangModel::Display display;
    // The entrance is opened first and the mine field after it; only the mine field is told the
    // area.
    display.openMineWindows = [](int areaType) {
        WindowLinks::open("JinkuangRukouWindow");
        WindowLinks::open("JinkuangWindow", ui::WindowParams({{"type", areaType}}));
    };
    display.showMoneyReward = [](int money) {
        models::RewardRows rows{{util::ResourceConst::R_money, 0, money}};
        ui::WindowManager::getWindowByClass<CommonRewardWindow>(
            ui::WindowParams({{ui::WindowParams::DATA, rows}}))
            ->open();
    };
    models::JinkuangModel::installDisplay(std::move(display));
}

}  // namespace view
