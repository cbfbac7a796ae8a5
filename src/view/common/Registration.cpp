/*
 * Ties the shared views to the layers below them. One function pairs popup windows with their
 * mediators; the other answers the level guide, turning a guide click into an ordinary button
 * click event on the stage.
 */
#include "view/common/Registration.h"

#include "core/QorEvent.h"
#include "global/GlobalRef.h"
#include "global/LevelGuideManager.h"
#include "lightmvc/IMediatorMap.h"
#include "runtime/Stage.h"
#include "ui/CommonChooseKapaiWindow.h"
#include "ui/MDI_CommonKapaiChoose.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/LevelGuideSource.h"
#include "view/common/MDI_CommonReward.h"
#include "view/common/MDI_YijianReward.h"
#include "view/common/YijianRewardWindow.h"

namespace view {

void mapCommonMediators(lightmvc::IMediatorMap& mediators) {
    mediators.map<CommonRewardWindow, MDI_CommonReward>();
    mediators.map<YijianRewardWindow, MDI_YijianReward>();
    mediators.map<ui::CommonChooseKapaiWindow, ui::MDI_CommonKapaiChoose>();
}

void installCommonHooks() {
    global::LevelGuideManager::installClickDispatcher([](const std::string& name) {
        // The stage is looked up at each click, not at installation, so the hook may be installed
        // before there is a stage; a click without one is dropped.
        if (rt::Stage* stage = global::GlobalRef::stage()) {
            core::QorEvent click(core::QorEvent::BUTTON_CLICK, name, true, true);
            stage->dispatchEvent(click);
        }
    });
    installLevelGuideSource();
}

}  // namespace view
