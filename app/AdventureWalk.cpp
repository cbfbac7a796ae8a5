/*
 * Lays out the adventure as an ordered script of taps and waits, and tells, for a screen name,
 * which display object stands for that screen right now. The two halves meet through plain
 * strings: a step target with the prefix adventure- is a name that adventureScreen answers, so
 * renaming one means changing both. An answer of nullptr means that the moment has not come or has
 * passed. Answers are worked out afresh from the open windows, the battle manager and the user's
 * data; the battle's start is the one thing remembered between calls.
 */
#include "AdventureWalk.h"

#include "battle/BattleManager.h"
#include "battle/BattleRoot.h"
#include "gamevo/UserVO.h"
#include "lightmvc/Context.h"
#include "models/UserModel.h"
#include "runtime/DisplayObject.h"
#include "runtime/MovieClip.h"
#include "runtime/Runtime.h"
#include "ui/Button.h"
#include "ui/GrideViewMax.h"
#include "ui/IGridItemMax.h"
#include "ui/JinggaoWindow.h"
#include "ui/LayerController.h"
#include "ui/Material_Base.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "ui/Wnd_Base.h"
#include "ui/_LayerBase.h"
#include "ui/_McBase.h"
#include "view/common/CommonRewardWindow.h"
#include "view/dongfu/ShengjiWindow.h"
#include "view/leitai/LeitaiShengliWindow.h"
#include "view/leitai/LeitaiShibaiWindow.h"
#include "view/maoxian/AddYongqiWindow.h"
#include "view/maoxian/DaguanItem.h"
#include "view/maoxian/Maoxian1Window.h"
#include "view/maoxian/Maoxian2Window.h"
#include "view/maoxian/XiaoguanItem.h"
#include "view/maoxian/ZhongguanItem.h"
#include "view/maoxian/Zhuanpan.h"

namespace {

using ui::WindowManager;

// How long the boss battle plays before its picture.
constexpr std::int32_t kBattleShownMs = 1500;

template <class W>
std::shared_ptr<W> opened() {
    return WindowManager::getCurrentOpenedWindowByClass<W>();
}

// The stage window while nothing is over it and the wheel is hidden.
std::shared_ptr<view::Maoxian2Window> bareStages() {
    auto stages = opened<view::Maoxian2Window>();
    // A stage window whose wheel does not exist yet is refused just like one whose wheel is
    // showing, so the callers below do not take it for ready.
    if (!stages || !stages->_zhuangPan || stages->_zhuangPan->shown()) return nullptr;
    // A window that can cover the stages has to be in this test: with one left out,
    // adventure-stages would match beneath it and the walk would go on too early. The two result
    // windows count because the stages are already open under the boss result.
    if (opened<view::AddYongqiWindow>() || opened<view::CommonRewardWindow>() ||
        opened<ui::JinggaoWindow>() || opened<view::ShengjiWindow>() || opened<view::LeitaiShengliWindow>() ||
        opened<view::LeitaiShibaiWindow>())
        return nullptr;
    return stages;
}

// Where a row's art rests once it has slid in: the chapter rows hold it
// centred, the small stage rows at 0.
double restX(const rt::DisplayObject& cell) {
    // The rest position is the negated x of the art: with the art at -120 the row rests at 120. A
    // chapter row without art falls through to 0.
    if (const auto* chapter = dynamic_cast<const view::DaguanItem*>(&cell); chapter && chapter->art())
        return -chapter->art()->x();
    return 0;
}

// What a list's picture waits for: the art of the first row still sliding
// in (the rows enter one after another), else of the last row, else the list.
std::shared_ptr<rt::DisplayObject> settlingRow(const ui::ScrollControllerMax& list) {
    // With no grid or no data the loop makes no pass and the list itself is returned.
    const auto* rows = list.gridView() ? list.gridView()->dataArray() : nullptr;
    std::shared_ptr<rt::DisplayObject> last;
    for (int i = 0; rows && i < static_cast<int>(rows->size()); ++i) {
        auto cell = list.getRealyItemByIndex(i);
        const auto* item = dynamic_cast<const ui::IGridItemMax*>(cell.get());
        const auto* view = dynamic_cast<const ui::_McBase*>(cell.get());
        // A cell counts as row i when it reports that index itself; one that is absent, holds
        // another row or has no scene yet is passed over instead of being taken as settled.
        if (!item || item->index() != i || !view || !view->scene()) continue;
        // The comparison is exact, so a row a fraction short of its place still counts as sliding.
        // With rows 0 and 1 at rest and row 2 on its way, row 2 is returned; once it arrives, the
        // loop runs on to the later rows.
        if (view->scene()->x() != restX(*cell)) return view->scene();
        last = view->scene();
    }
    if (last) return last;
    // Reached when no row could be used. shared_from_this needs the list to be held by a
    // shared_ptr, and the cast drops the const that came with the parameter.
    return std::const_pointer_cast<rt::DisplayObject>(list.shared_from_this());
}

// Looks through rows 0 to 7 in order for a trial button that is both visible and enabled; a hidden
// or disabled one does not end the search. Null also covers a stage window with something over it,
// so a tap is not aimed through another window.
std::shared_ptr<rt::DisplayObject> firstTrial() {
    const auto stages = bareStages();
    if (!stages || !stages->_scrol_xiaoguan) return nullptr;
    for (int i = 0; i < 8; ++i) {
        auto* row = dynamic_cast<view::XiaoguanItem*>(stages->_scrol_xiaoguan->getRealyItemByIndex(i).get());
        if (!row || row->index() != i) continue;
        const auto& button = row->shilianButton();
        if (button && button->container()->visible() && button->isEnabled()) return button->container();
    }
    return nullptr;
}

// The art of a row of the stage window's middle stage list.
std::shared_ptr<rt::DisplayObject> middleRow(int i) {
    const auto stages = bareStages();
    if (!stages || !stages->_scrol_zhongguan) return nullptr;
    auto cell = stages->_scrol_zhongguan->getRealyItemByIndex(i);
    const auto* row = dynamic_cast<const view::ZhongguanItem*>(cell.get());
    // The cell has to report the index asked for, so that one now showing another row is not
    // returned in its place.
    return row && row->index() == i ? row->holder() : nullptr;
}

// The challenge button of the first open boss stage on screen.
std::shared_ptr<rt::DisplayObject> openBoss() {
    // Searches as firstTrial does, over the same rows but with their other button; visibility and
    // the enabled state decide which rows qualify.
    const auto stages = bareStages();
    if (!stages || !stages->_scrol_xiaoguan) return nullptr;
    for (int i = 0; i < 8; ++i) {
        auto* row = dynamic_cast<view::XiaoguanItem*>(stages->_scrol_xiaoguan->getRealyItemByIndex(i).get());
        if (!row || row->index() != i) continue;
        const auto& button = row->tiaozhanButton();
        if (button && button->container()->visible() && button->isEnabled()) return button->container();
    }
    return nullptr;
}

// Courage above the limit counts as full too: 12 of 10 passes, 9 of 10 does not. With no user data
// the answer is false, which adventureScreen treats as a purchase not yet made.
bool courageFull() {
    const auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
    return user && user->userVo && user->userVo->currentYongqi() >= user->userVo->yongqiLimit();
}

}  // namespace

std::vector<MainShellWalk::Step> adventureWalk() {
    using K = MainShellWalk::Step::Kind;
    // Frames given to a screen to come to rest once it has been found; at 24 frames a second, 45
    // frames are a little under two seconds.
    constexpr int settle = 45;
    // The order matters, as a step starts from what the earlier ones left open. The name
    // adventure-stages is waited for again after the spin, the chest, the purchase and the boss:
    // it is refused while something covers the stages, so finding it proves the cover has gone.
    // The courage window is found under its first name only while courage is below the limit, so
    // the player must arrive there with some missing.
    return {
        {K::Tap, "encounter for the adventure", "btn_qiyu", 0},
        {K::WaitShown, "encounter before the adventure", "encounter", 0},
        {K::WaitFrames, "encounter before the adventure shown", "", settle},
        {K::Tap, "open the adventure", "mc_maoxian", 0},
        {K::WaitShown, "adventure chapters", "adventure-chapters", 0},
        // The chapters slide in for a second.
        {K::WaitFrames, "adventure chapters shown", "", 60},
        {K::Tap, "start the chapter", "btn_kaishi", 0},
        {K::WaitShown, "adventure stages", "adventure-stages", 0},
        {K::WaitFrames, "adventure stages shown", "", settle},
        {K::Tap, "first trial", "adventure-trial", 0},
        {K::WaitShown, "wheel spinning", "adventure-wheel-spinning", 0},
        {K::WaitShown, "wheel stopped", "adventure-wheel-stopped", 0},
        {K::WaitFrames, "wheel stopped shown", "", settle},
        {K::WaitShown, "stages after the spin", "adventure-stages", 0},
        {K::WaitFrames, "stages after the spin shown", "", settle},
        // The second scripted outcome is a chest.
        {K::Tap, "second trial", "adventure-trial", 0},
        {K::WaitShown, "chest reward", "adventure-chest", 0},
        {K::WaitFrames, "chest reward shown", "", settle},
        {K::Tap, "close the chest reward", "btn_queding", 0},
        {K::WaitShown, "stages after the chest", "adventure-stages", 0},
        {K::WaitFrames, "stages after the chest shown", "", settle},
        {K::Tap, "open the courage window", "btn_add", 0},
        {K::WaitShown, "courage window", "adventure-courage", 0},
        {K::WaitFrames, "courage window shown", "", settle},
        {K::Tap, "buy courage", "btn_goumai", 0},
        {K::WaitShown, "courage confirmation", "adventure-courage-confirm", 0},
        {K::WaitFrames, "courage confirmation shown", "", settle},
        {K::Tap, "confirm the purchase", "btn_queding", 0},
        {K::WaitShown, "courage bought", "adventure-courage-bought", 0},
        {K::WaitFrames, "courage bought shown", "", settle},
        {K::WaitShown, "purchase text gone", "adventure-quiet", 0},
        {K::Tap, "close the courage window", "btn_close", 0},
        {K::WaitShown, "stages after the purchase", "adventure-stages", 0},
        // The beaten boss of the first middle stage fought again: the battle,
        // then its result over the stage window, which selects that middle
        // stage again.
        {K::Tap, "first middle stage", "adventure-first-middle", 0},
        {K::WaitFrames, "first middle stage listed", "", settle},
        {K::Tap, "fight the boss", "adventure-boss", 0},
        {K::WaitShown, "boss battle", "adventure-battle", 0},
        {K::WaitShown, "boss result", "adventure-boss-result", 6000},
        {K::WaitFrames, "boss result shown", "", settle},
        {K::Tap, "close the boss result", "adventure-boss-result", 0},
        {K::WaitShown, "stages after the boss", "adventure-stages", 0},
        {K::WaitFrames, "stages after the boss shown", "", settle},
        {K::Tap, "close the stage window", "btn_close", 0},
        {K::WaitShown, "encounter after the adventure", "adventure-closed", 0},
        {K::WaitFrames, "encounter after the adventure shown", "", settle},
    };
}

// The order of the tests carries meaning. Names that can be answered without the stage window, or
// that look it up through bareStages, come first; the wheel and chest names follow once that
// window is known to be open, and the courage names last, once their own window is. An unknown
// name ends in nullptr.
std::shared_ptr<rt::DisplayObject> adventureScreen(const std::string& screen) {
    if (screen == "adventure-trial") return firstTrial();
    if (screen == "adventure-first-middle") return middleRow(0);
    if (screen == "adventure-boss") return openBoss();
    // The arena uses the same result windows, so the battle type has to tell an adventure result
    // from an arena one.
    if (screen == "adventure-boss-result") {
        // The stage window opens below it when the battle's road returns.
        if (battle::BattleManager::instance().battleType != battle::BattleManager::BT_Maoxian) return nullptr;
        // A lost battle is accepted as well, so the walk goes on whichever way the fight ends.
        if (auto won = opened<view::LeitaiShengliWindow>()) return won;
        return opened<view::LeitaiShibaiWindow>();
    }
    if (screen == "adventure-battle") {
        // Once the cards have entered: a while after the battle's root came.
        static std::weak_ptr<rt::DisplayObject> seen;
        // The clock starts when a call first sees this root, not when the battle was created, so
        // the wait depends on the name being asked for regularly.
        static std::int32_t since = 0;
        const auto& root = battle::BattleManager::instance().battleRoot();
        if (!root || battle::BattleManager::instance().battleType != battle::BattleManager::BT_Maoxian)
            return nullptr;
        // A different root restarts the clock, so a second battle gets its full wait. The weak
        // pointer recognises the root without keeping a finished battle alive.
        if (seen.lock() != root) {
            seen = root;
            since = rt::getTimer();
        }
        // With the root first seen at 10000 ms, a call at 11400 still gets nullptr and one at
        // 11500 gets the root.
        return rt::getTimer() - since >= kBattleShownMs ? root : nullptr;
    }
    if (screen == "adventure-quiet") {
        const auto& floats = ui::LayerController::instance().floatLayer();
        // Anything left on the float layer counts as text still showing; a missing layer or scene
        // counts as quiet.
        if (floats && floats->scene() && floats->scene()->numChildren() > 0) return nullptr;
        return opened<view::AddYongqiWindow>();
    }
    if (screen == "adventure-closed") {
        using Scenes = ui::WindowManager_New;
        // Both windows are checked because the encounter map can be the current scene while an
        // adventure window is still open over it.
        if (opened<view::Maoxian1Window>() || opened<view::Maoxian2Window>()) return nullptr;
        const auto scene = Scenes::getInstance().getCurrentWindowOpened(Scenes::QiyuSceneWindow);
        return scene ? scene->material() : nullptr;
    }
    if (screen == "adventure-chapters") {
        const auto chapters = opened<view::Maoxian1Window>();
        // The chapter window may still be open under the stage window, so the latter has to be
        // ruled out.
        if (!chapters || opened<view::Maoxian2Window>() || !chapters->_daguanScroll) return nullptr;
        return settlingRow(*chapters->_daguanScroll);
    }
    if (screen == "adventure-stages") {
        const auto stages = bareStages();
        return stages && stages->_scrol_xiaoguan ? settlingRow(*stages->_scrol_xiaoguan) : nullptr;
    }
    const auto stages = opened<view::Maoxian2Window>();
    if (!stages) return nullptr;
    const auto& wheel = stages->_zhuangPan;
    // Both wheel names need the wheel shown, which bareStages refuses, so neither can hold
    // together with adventure-stages. The spark marks the turning and the stop effect the end of
    // it.
    if (screen == "adventure-wheel-spinning")
        return wheel && wheel->shown() && wheel->spark(1)->visible() ? wheel->clip() : nullptr;
    if (screen == "adventure-wheel-stopped")
        return wheel && wheel->shown() && wheel->stopEffect()->visible() ? wheel->clip() : nullptr;
    if (screen == "adventure-chest") return opened<view::CommonRewardWindow>();
    const auto courage = opened<view::AddYongqiWindow>();
    if (!courage) return nullptr;
    if (screen == "adventure-courage-confirm") return opened<ui::JinggaoWindow>();
    // The confirmation dialog lies over the courage window, so while it is open neither of the two
    // names below may match.
    if (opened<ui::JinggaoWindow>()) return nullptr;
    // One window has two names, told apart by the courage alone. With a limit of 10, it is
    // adventure-courage at 7 and adventure-courage-bought at 10; a purchase that left it at 9
    // would not end the wait.
    if (screen == "adventure-courage-bought") return courageFull() ? courage : nullptr;
    if (screen == "adventure-courage") return courageFull() ? nullptr : courage;
    return nullptr;
}

std::vector<ScreenShots::Screen> adventureScreens() {
    std::vector<ScreenShots::Screen> screens;
    // The boss result stands before the battle, and the confirmation before the courage window, so
    // that the upper screen is found first. Names used just as tap targets or conditions, such as
    // adventure-trial and adventure-quiet, are left out because they are not pictures.
    for (const char* name :
         {"adventure-boss-result", "adventure-battle", "adventure-courage-confirm",
          "adventure-courage-bought", "adventure-courage", "adventure-chest", "adventure-wheel-stopped",
          "adventure-wheel-spinning", "adventure-stages", "adventure-chapters"})
        // The wheel mid-turn and the battle are moments of their motion.
        screens.push_back(
            {name, [screen = std::string(name)] { return adventureScreen(screen); },
             std::string(name) == "adventure-wheel-spinning" || std::string(name) == "adventure-battle"});
    return screens;
}
