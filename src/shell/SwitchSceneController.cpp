/*
 * Moves control from the 2D screens into a battle and back, with the keyword in battleType
 * choosing the mode's steps. The way in runs from enterBattle through the tear-down and the
 * loading clip to startBattle, directly or by way of onStoryComplete after a start story. The way
 * out runs from enterFlash through clearBattleView to proccessBack, or again by way of
 * onStoryComplete after an end story. One-shot signals of the story and battle managers link these
 * steps, so battleType and the map model's cached stage must stay the same from entry to return.
 * The in-battle flag lives in global::GameStatus, outside the controller.
 */
#include "shell/SwitchSceneController.h"

#include <any>
#include <utility>

#include "battle/BattleActionControl.h"
#include "battle/BattleManager.h"
#include "battle/BattleSwitchQuery.h"
#include "core/AnimateManager.h"
#include "core/CoreEvent.h"
#include "core/CoreSwitchEvent.h"
#include "core/CoreViewEvent.h"
#include "core/TimerManager.h"
#include "gamevo/CopyVO.h"
#include "gamevo/ExtrdataVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/MonvVO.h"
#include "global/GameStatus.h"
#include "global/GlobalRef.h"
#include "global/LevelGuideManager.h"
#include "global/PlayerGuideManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/ILogger.h"
#include "lightmvc/ModuleManager.h"
#include "lightmvc/ViewDispatcher.h"
#include "login/ShareManager.h"
#include "models/BattleModel.h"
#include "models/BossModel.h"
#include "models/CopyData.h"
#include "models/JinkuangModel.h"
#include "models/LeitaiModel.h"
#include "models/MaoxianModel.h"
#include "models/MapModel.h"
#include "models/MonvModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/ClipLibrary.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/EventDispatcher.h"
#include "runtime/MovieClip.h"
#include "runtime/TweenEngine.h"
#include "shell/CoreConfig.h"
#include "story/StoryManager.h"
#include "ui/BitdataChache.h"
#include "ui/CommonControlFun.h"
#include "ui/LayerController.h"
#include "ui/TAbDebug.h"
#include "ui/WindowLayer.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "ui/WindowParams.h"
#include "util/SwitchManager.h"
#include "view/common/CommonControlFun.h"
#include "view/common/GameClearHooks.h"
#include "view/common/Util.h"
#include "view/common/ViewControl.h"
#include "view/dongfu/BianqiangWindow.h"
#include "view/jinkuang/JinkuangWindows.h"
#include "view/leitai/LeitaiResultLinks.h"
#include "view/leitai/LeitaiShengliWindow.h"
#include "view/leitai/LeitaiShibaiWindow.h"
#include "view/mainui/MDI_UiLayer.h"
#include "view/maoxian/Maoxian2Window.h"
#include "view/qiyu/QiyuResultLinks.h"
#include "view/qiyu/ShengliWindow.h"
#include "view/qiyu/ShibaiWindow.h"
#include "xmldata/XMLDataManager.h"

namespace shell {

namespace {

using battle::BattleManager;
using story::StoryManager;

// The stage whose story the debug command "story" plays.
constexpr std::int32_t kDebugStoryStage = 1001;

// The holder can be emptied by resetInstance; the next getInstance call then builds a new
// controller.
std::unique_ptr<SwitchSceneController>& slot() {
    static std::unique_ptr<SwitchSceneController> controller;
    return controller;
}

// The result is a plain pointer that callers here test for null, falling back to 0, -1, false or
// an empty payload.
template <class M>
M* model() {
    return lightmvc::Context::getInjectInstance<M>();
}

void jumpScene(const std::string& label) {
    core::CoreViewEvent event(core::CoreViewEvent::JumpScene, {{"scene", label}});
    lightmvc::Context::getInsance().viewDispatcher().dispatchEvent(event);
}

// With no battle model the battle counts as lost.
bool wonLastBattle() {
    const auto* battles = model<models::BattleModel>();
    return battles && battles->getCopyResult();
}

// Opens the victory or the defeat window of the arena-style screens.
void openLeitaiResult(bool won, ui::WindowParams params) {
    if (won)
        ui::WindowManager::getWindowByClass<view::LeitaiShengliWindow>(std::move(params))->open();
    else
        ui::WindowManager::getWindowByClass<view::LeitaiShibaiWindow>(std::move(params))->open();
}

}  // namespace

SwitchSceneController& SwitchSceneController::getInstance() {
    if (!slot()) slot() = std::make_unique<SwitchSceneController>();
    return *slot();
}

// The flag is not a member, so dropping the controller alone would leave a true value behind for
// the next one.
void SwitchSceneController::resetInstance() {
    slot().reset();
    global::GameStatus::isInBattle = false;
}

std::int32_t SwitchSceneController::battleTypeOf(const std::string& keyword) {
    using E = core::CoreSwitchEvent;
    if (keyword == E::Map) return BattleManager::BT_Copy;
    if (keyword == E::Lueduo) return BattleManager::BT_Lueduo;
    if (keyword == E::Leitai) return BattleManager::BT_Leitai;
    if (keyword == E::Maoxian) return BattleManager::BT_Maoxian;
    if (keyword == E::Boss) return BattleManager::BT_Boss;
    if (keyword == E::Monv) return BattleManager::BT_Monv;
    if (keyword == E::JinkuangQugan) return BattleManager::BT_JinkuangQugan;
    if (keyword == E::JinkuangLveduo) return BattleManager::BT_JinkuangLveduo;
    return 0;
}

bool SwitchSceneController::isInBattle() const {
    return global::GameStatus::isInBattle;
}

void SwitchSceneController::setIsInBattle(bool value) {
    global::GameStatus::isInBattle = value;
}

// needShowBoayi is raised only in enterBattle's start-story branch, so a stage battle entered
// without a start story answers false even with the switch on.
bool SwitchSceneController::couldShowBaoyifu() const {
    return util::SwitchManager::getInstance().Switch_Baoyifu && needShowBoayi;
}

// Gives 0 when there is no map model or no cached stage. The story checks then find nothing due,
// as a seen number of 0 is not below 0.
std::int32_t SwitchSceneController::cachedStageId() const {
    const auto* map = model<models::MapModel>();
    return map && map->cacheCopyVo ? static_cast<std::int32_t>(map->cacheCopyVo->xid()) : 0;
}

// Looks the row up by stage alone, without testing the mode or needShowBoayi; couldShowBaoyifu is
// the separate question of whether to show it.
std::shared_ptr<const xmldata::Node_cloth> SwitchSceneController::getBaoyifuNode() const {
    return xmldata::XMLDataManager::getClothById(cachedStageId());
}

// ---- entering

void SwitchSceneController::enterBattle(const std::string& keyword) {
    // A record the replay refuses would leave the player on the loading clip
    // with the screens gone: refuse it before anything is torn down. The
    // check reads the mode's sides as the battle will.
    BattleManager::instance().battleType = battleTypeOf(keyword);
    if (const auto refused = battle::BattleActionControl::checkRecord()) {
        lightmvc::Context::getInsance().logger().warn("battle \"" + keyword + "\" refused: " + *refused);
        setIsInBattle(false);
        net::S2CHanlder::instance().processDataError();
        return;
    }

    // Cleared on each entry so that a yes from an earlier stage battle cannot carry over into this
    // one.
    needShowBoayi = false;
    setIsInBattle(true);
    // Must be set before needShowBaoyifu below, which reads it; onStoryComplete and the return
    // path rely on it later.
    battleType = keyword;
    clearFlashView();
    // The clip goes straight onto the root once the old layers are cleared, and stays until the
    // battle reports that its init is complete.
    showSwitchLoading();

    const std::int32_t type = battleTypeOf(keyword);
    if (type == BattleManager::BT_Copy) {
        const std::int32_t stageId = cachedStageId();
        StoryManager& stories = StoryManager::instance();
        if (stories.isNeedStartStory(stageId, StoryManager::Type_Start)) {
            // Decided before the story plays, because the end of the story may send the new seen
            // number that this decision compares with.
            needShowBoayi = needShowBaoyifu(stageId);
            // Subscribed before startStory so that no completion can be missed. The subscription
            // serves one completion only, so enterFlash makes its own for the end story.
            stories.storyComplete_SN.addOnce(this, &SwitchSceneController::onStoryComplete);
            if (global::GlobalRef::root)
                stories.startStory(stageId, StoryManager::Type_Start, *global::GlobalRef::root);
            // The battle is not started here: onStoryComplete does it when the story ends or is
            // stopped.
            return;
        }
    }
    startBattle(type);
}

void SwitchSceneController::clearFlashView() {
    // The tutorial's clips and filter go before the screens they point at.
    global::PlayerGuideManager::getInstance().PlayerGuideShield();
    if (global::LevelGuideManager::isGuiding()) global::LevelGuideManager::stopGuide();
    // Animations, timers and tweens stop before the windows and layers go, so that none of them
    // runs on a display object already torn down.
    core::AnimateManager::clear();
    core::TimerManager::clear();
    rt::TweenEngine::instance().killAll();
    ui::WindowManager::closeAllWindow();
    ui::WindowManager_New::getInstance().clear();
    ui::LayerController::instance().clear();
    ui::BitdataChache::clear();
    // enterFlash loads the module again under the same name; the two calls form a pair.
    lightmvc::ModuleManager::getInstance().unLoadmodule(CoreConfig::NAME);
    ui::CommonControlFun::clearNeicun();
}

void SwitchSceneController::showSwitchLoading() {
    if (!global::GlobalRef::root) return;
    // A clip still held from an earlier call is used again, so there is at most one loading clip.
    if (!waitDisplay_) waitDisplay_ = rt::ClipLibrary::create(LOADING_CLASS);
    global::GlobalRef::root->addChild(waitDisplay_);
}

// Called from the battle's init signal, from enterFlash and from leaveBattleCleared, in whichever
// order they come. The first call detaches and drops the clip; later ones find none and return.
void SwitchSceneController::hideSwitchLoading() {
    if (!waitDisplay_) return;
    if (auto* parent = waitDisplay_->parent()) parent->removeChild(*waitDisplay_);
    waitDisplay_.reset();
}

// The cloth row and the init listener are in place before the manager starts, so they also serve
// an init that completes inside the startBattle call.
void SwitchSceneController::startBattle(std::int32_t type) {
    BattleManager& manager = BattleManager::instance();
    manager.baoyiCloth = getBaoyifuNode();
    manager.battleInitCompleteSN.addOnce(this, &SwitchSceneController::hideSwitchLoading);
    rt::Stage* stage = global::GlobalRef::stage();
    if (stage && global::GlobalRef::root) manager.startBattle(type, *stage, global::GlobalRef::root);
}

// Asks for a won stage battle, a stage above the seen number and a cloth row for it. With 1004
// seen, stage 1005 passes the middle test; once 1005 is seen, fighting it again does not. The win
// is asked before the battle is shown, so the result must already be in the battle model on entry.
bool SwitchSceneController::needShowBaoyifu(std::int32_t stageId) const {
    if (battleType != core::CoreSwitchEvent::Map) return false;
    if (!wonLastBattle()) return false;
    const auto& extra = gamevo::GameVOManager::getInstance().extrdata();
    const double seen = extra ? static_cast<double>(extra->copy()) : 0;
    if (!(seen < stageId)) return false;
    return xmldata::XMLDataManager::getClothById(stageId) != nullptr;
}

// Runs for both stories of a stage and tells them apart by type. A completion for another mode or
// stage than the current one is ignored.
void SwitchSceneController::onStoryComplete(std::int32_t stageId, std::int32_t type) {
    if (battleType != core::CoreSwitchEvent::Map || stageId != cachedStageId()) return;
    if (type == StoryManager::Type_Start) {
        startBattle(BattleManager::BT_Copy);
        // The seen number goes out after the stage's last story only. Were 1005 recorded as seen
        // while its end story was still to come, isNeedStartStory would compare 1005 < 1005 and
        // the end story would be dropped.
        if (!StoryManager::instance().isNeedStartStory(stageId, StoryManager::Type_End))
            sendStorySeen(stageId);
    } else if (type == StoryManager::Type_End) {
        // Does the rest of enterFlash, which was put off until the end story was over, in the same
        // order: event, scene and windows, then the flag.
        core::CoreEvent event(core::CoreEvent::GameInitComplete);
        lightmvc::Context::getInsance().coreDispatcher().dispatchEvent(event);
        proccessBackCopy();
        setIsInBattle(false);
        sendStorySeen(stageId);
    }
}

// Only sends the number; the extra data that the story checks read is not written here.
void SwitchSceneController::sendStorySeen(std::int32_t stageId) {
    net::C2SEmitter::setCopyStoryData(stageId);
}

// ---- leaving

void SwitchSceneController::enterFlash() {
    // Covers a battle left before its init signal has taken the clip away.
    hideSwitchLoading();
    // Loaded ahead of GameInitComplete, so that the module is there when the event goes out.
    lightmvc::ModuleManager::getInstance().loadmodule(CoreConfig::NAME);
    clearBattleView();

    if (battleType == core::CoreSwitchEvent::Map) {
        const std::int32_t stageId = cachedStageId();
        StoryManager& stories = StoryManager::instance();
        if (stories.isNeedStartStory(stageId, StoryManager::Type_End)) {
            stories.storyComplete_SN.addOnce(this, &SwitchSceneController::onStoryComplete);
            if (global::GlobalRef::root)
                stories.startStory(stageId, StoryManager::Type_End, *global::GlobalRef::root);
            // The return stops halfway here, with the battle view gone and isInBattle still true;
            // onStoryComplete finishes it.
            return;
        }
    }
    core::CoreEvent event(core::CoreEvent::GameInitComplete);
    lightmvc::Context::getInsance().coreDispatcher().dispatchEvent(event);
    proccessBack();
    // Lowered last, so whatever the event and the opening windows run still sees a battle under
    // way.
    setIsInBattle(false);
}

void SwitchSceneController::leaveBattleCleared() {
    // A game cleared mid-battle keeps no loading clip, story or pending return.
    hideSwitchLoading();
    StoryManager& stories = StoryManager::instance();
    // hideStoryView sends no completion, so a listener left in place would stay armed and answer
    // some later story.
    stories.storyComplete_SN.remove(this, &SwitchSceneController::onStoryComplete);
    stories.hideStoryView();
    setIsInBattle(false);
}

// The battle goes first, then the layers are rebuilt on the root. WindowManager_New has to be
// given the new window layer, as clearFlashView cleared both. Without a root only the battle is
// removed.
void SwitchSceneController::clearBattleView() {
    BattleManager::instance().removeBattle();
    if (global::GlobalRef::root) {
        ui::LayerController::instance().init(*global::GlobalRef::root);
        ui::WindowManager_New::getInstance().setLayer(ui::LayerController::instance().newWindowLayer());
    }
}

// The scene jump comes before the windows of the mode, and a result window is opened last. A
// keyword that matches no branch opens nothing.
void SwitchSceneController::proccessBack() {
    using E = core::CoreSwitchEvent;
    using Shell = view::MDI_UiLayer;
    if (battleType == E::Map) {
        proccessBackCopy();
    } else if (battleType == E::Lueduo) {
        jumpScene(Shell::Label_DongfuScene);
        view::CommonControlFun::gotoSkillHechengWindow();
        openLeitaiResult(wonLastBattle(), {});
    } else if (battleType == E::Leitai) {
        jumpScene(Shell::Label_LeitaifuScene);
        const auto* arena = model<models::LeitaiModel>();
        openLeitaiResult(wonLastBattle(), ui::WindowParams::whole(arena ? arena->cacheBoxXml : nullptr));
    } else if (battleType == E::Maoxian) {
        jumpScene(Shell::Label_QiyuScene);
        const auto* adventure = model<models::MaoxianModel>();
        // Without a model the id is 0. A missing row gives a zid of 0 and hands the result window
        // a null row.
        const auto row =
            xmldata::XMLDataManager::getCopy_maoxianById(adventure ? adventure->cacheChallengeGuadiId : 0);
        ui::WindowManager::getWindowByClass<view::Maoxian2Window>(
            ui::WindowParams({{"bid", adventure ? adventure->lastShowBid : 0}, {"zid", row ? row->tag : 0}}))
            ->open();
        openLeitaiResult(wonLastBattle(), ui::WindowParams::whole(row));
    } else if (battleType == E::Boss) {
        jumpScene(Shell::Label_DongfuScene);
        const auto* bosses = model<models::BossModel>();
        view::CommonControlFun::openBossWindow(true, bosses ? bosses->cacheXid : -1);
    } else if (battleType == E::Monv) {
        jumpScene(Shell::Label_QiyuScene);
        view::CommonControlFun::openMonvWindow(true);
        const auto* tower = model<models::MonvModel>();
        const auto record = tower ? tower->monvVo() : nullptr;
        // The tower's own state decides, not the battle record.
        const bool won = record && record->guankaState() > 0;
        // No record means a null row and, by the line above, a defeat. With a record, state 0 is a
        // defeat and state 1 a victory.
        const auto row =
            record ? xmldata::XMLDataManager::getMonvtaById(static_cast<int>(record->curGuankaXid()))
                   : nullptr;
        openLeitaiResult(won, ui::WindowParams::whole(row));
    } else if (battleType == E::JinkuangQugan) {
        jumpScene(Shell::Label_DongfuScene);
        // No win test here, nor for the other mine mode below: the model is left to present the
        // result.
        if (auto* mines = model<models::JinkuangModel>()) mines->quganResult();
    } else if (battleType == E::JinkuangLveduo) {
        jumpScene(Shell::Label_DongfuScene);
        if (auto* mines = model<models::JinkuangModel>()) mines->lveduoResult();
    }
}

// Shared by proccessBack and the end of an end story. The stage data is built afresh from the
// cached id, and the same data goes to whichever window opens.
void SwitchSceneController::proccessBackCopy() {
    jumpScene(view::MDI_UiLayer::Label_QiyuScene);
    auto stage = std::make_shared<models::CopyData>();
    stage->initByXid(cachedStageId());
    const auto params = ui::WindowParams::whole(stage);
    if (wonLastBattle())
        ui::WindowManager::getWindowByClass<view::ShengliWindow>(params)->open();
    else
        ui::WindowManager::getWindowByClass<view::ShibaiWindow>(params)->open();
}

// The callbacks fetch the controller on each call instead of capturing it, so they stay valid
// after resetInstance has replaced it.
void installBattleSwitch() {
    battle::installEnterFlash([] { SwitchSceneController::getInstance().enterFlash(); });
    battle::installCouldShowBaoyifu([] { return SwitchSceneController::getInstance().couldShowBaoyifu(); });
    // The three callbacks are matched by position: clear the 2D game, clear the battle view, leave
    // the battle.
    view::GameClearHooks::installBattleSwitchClearing(
        {[] { SwitchSceneController::getInstance().clearFlashView(); },
         [] { SwitchSceneController::getInstance().clearBattleView(); },
         [] { SwitchSceneController::getInstance().leaveBattleCleared(); }});

    view::LeitaiResultLinks& results = view::LeitaiResultLinks::instance();
    results.couldShare = [] { return view::Util::checkIfCouldShare(); };
    results.shareVictory = [] { login::ShareManager::getInstance().shareLeitaiFightSuc(); };
    results.maoxianDaguanPrompt = [] { view::Util::showMaoxianDaguanUpWindow(); };
    results.maoxianExitPrompt = [] { view::ViewControl::proccessMaoxianAlert(); };
    results.openBianqiang = [] { ui::WindowManager::getWindowByClass<view::BianqiangWindow>()->open(); };
    view::QiyuResultLinks& stageResults = view::QiyuResultLinks::instance();
    stageResults.couldShare = [] { return view::Util::checkIfCouldShare(); };
    stageResults.shareCopyFightSuc = [] { login::ShareManager::getInstance().shareCopyFightSuc(); };
    stageResults.openBianqiang = [] { ui::WindowManager::getWindowByClass<view::BianqiangWindow>()->open(); };
    view::installMaoxian2Window();
    view::installJinkuangWindows();
}

// Asks getStroyData and not isNeedStartStory, so the story plays even when the stage counts as
// seen. The test is needed because startStory throws when there is no such story.
void playDebugStory() {
    StoryManager& stories = StoryManager::instance();
    if (!global::GlobalRef::root || !stories.getStroyData(kDebugStoryStage, StoryManager::Type_Start)) return;
    stories.startStory(kDebugStoryStage, StoryManager::Type_Start, *global::GlobalRef::root);
}

void installStoryDebugCommand() {
    // Arguments typed after the command are ignored.
    ui::TAbDebug::addCommand("story", [](const ui::TAbDebug::Arguments&) { playDebugStory(); });
}

}  // namespace shell
