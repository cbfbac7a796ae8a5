#include "view/dongfu/MDI_UserShengji.h"

#include "gamevo/UserVO.h"
#include "lightmvc/Context.h"
#include "models/UserModel.h"
#include "ui/WindowManager.h"
#include "view/common/FeatureLinks.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/ShengjiWindow.h"
#include "view/dongfu/TiliWindow.h"

namespace view {

void MDI_UserShengji::declareInjections(lightmvc::InjectDecl<MDI_UserShengji>& d) {
    d.field("view", &MDI_UserShengji::view).field("userModel", &MDI_UserShengji::userModel);
}

void MDI_UserShengji::initialize(const std::any& data) {
    Mediator::initialize(data);
    updateShow();
}

void MDI_UserShengji::updateShow() {
    if (!view || !userModel || !userModel->userVo) return;
    view->showLevel(static_cast<int>(userModel->userVo->userLevel()));
    userModel->resetUserLevelChange();
}

void installDongfuLinks() {
    FeatureLinks& links = FeatureLinks::instance();
    links.levelUpWindowOpen = [] {
        return ui::WindowManager::getCurrentOpenedWindowByClass<ShengjiWindow>() != nullptr;
    };
    links.openLevelUpWindow = [] { ui::WindowManager::getWindowByClass<ShengjiWindow>()->open(); };
    links.refreshLevelUpWindow = [] {
        if (auto* mediator = lightmvc::Context::getInjectInstance<MDI_UserShengji>()) mediator->updateShow();
    };
    // The stamina and war-flag windows that the stage window, the arena and
    // the plunder open by name.
    WindowLinks::add<TiliWindow>("TiliWindow");
    WindowLinks::add<QizhiWindow>("QizhiWindow");
}

}  // namespace view
