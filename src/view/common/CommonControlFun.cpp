#include "view/common/CommonControlFun.h"

#include "core/QorEvent.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/MapModel.h"
#include "ui/JinggaoWindow.h"
#include "ui/TopTip.h"
#include "view/common/FeatureLinks.h"
#include "view/common/Util.h"
#include "view/common/ViewControl.h"

namespace view {

void CommonControlFun::reLoadGame() {
    ui::CommonControlFun::reLoadGame();
    ui::TopTip::getInstance().showExitTip(
        Util::getLanguage("活动配置文件需要更新，请重新加载游戏"), [] { ViewControl::reEnterGame(); }, {},
        false);
}

void CommonControlFun::showTongguanAlert() {
    auto* map = lightmvc::Context::getInjectInstance<models::MapModel>();
    if (!map || !map->isNeedShowTongguanTishi) return;
    map->isNeedShowTongguanTishi = false;
    auto alert = std::make_shared<ui::JinggaoWindow>(
        ui::JinggaoWindow::params({global::Util::getLanguage("通关提示")}));
    alert->addEventListener(core::QorEvent::ALERT_OK, [](rt::Event&) {
        if (const auto& gotoNewMap = FeatureLinks::instance().encounterSceneGotoNewMap) gotoNewMap();
        Util::showLevelUpWindow();
    });
    alert->addEventListener(core::QorEvent::ALERT_CANCEL, [](rt::Event&) { Util::showLevelUpWindow(); });
    alert->open();
}

}  // namespace view
