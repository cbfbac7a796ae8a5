/*
 * Moves from the preload screen to the running game: the music and the UI layer's mediator come
 * first, then the preload layer and module go, then the delayed announcement and the refresh
 * control are set up.
 */
#include "shell/CoCnd_InitComplete.h"

#include "core/Music.h"
#include "global/PlayerGuideManager.h"
#include "lightmvc/ModuleManager.h"
#include "lightmvc/ViewAssemble.h"
#include "login/PreloadLayer.h"
#include "runtime/DelayedCall.h"
#include "ui/LayerController.h"
#include "ui/UiLayer.h"
#include "ui/WindowManager.h"
#include "ui/Wnd_Announcement.h"
#include "ui/Wnd_TietuGonggao.h"
#include "util/SwitchManager.h"
#include "view/common/GameRefreshControl.h"

namespace shell {

void CoCnd_InitComplete::excute() {
    core::Music::play(core::Music::MC_Background);
    if (const auto& layer = ui::LayerController::instance().uiLayer())
        lightmvc::ViewAssemble::bindMediator(*layer);
    login::PreloadLayer::removeCurrent();
    lightmvc::ModuleManager::getInstance().unLoadmodule("preload");
    // showAnnouncement is static, so the delayed call does not need this command to live on.
    rt::DelayedCall::create(AnnouncementDelay, &CoCnd_InitComplete::showAnnouncement);
    // The login screen turned the refresh after the background off; in the
    // game a return after a long stay away refreshes the player again.
    view::GameRefreshControl::freshSwitch = true;
    view::GameRefreshControl::init();
}

void CoCnd_InitComplete::showAnnouncement() {
    if (!util::SwitchManager::getInstance().Switch_TietuGonggao || ui::Wnd_Announcement::anounceFlag) return;
    // Set before the tutorial check, so a player still in the tutorial uses up the showing as
    // well.
    ui::Wnd_Announcement::anounceFlag = true;
    if (global::PlayerGuideManager::getInstance()._tutorialComplete)
        ui::WindowManager::getWindowByClass<ui::Wnd_TietuGonggao>()->open();
}

}  // namespace shell
