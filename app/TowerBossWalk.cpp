/*
 * Supplies one stretch of an automated walk through the game: an ordered script of taps, typed
 * text and waits, and the checks that tell which named screen is showing. The two halves meet only
 * through strings: a wait in the script names a screen, and towerBossScreen answers with the
 * matching display object or with nullptr while the screen is absent, still loading or still
 * moving. The checks keep no state of their own; each call reads the open windows, the layers, the
 * models and the server clock afresh. The script depends on its order, since each step starts from
 * the windows and the account state left by the step before.
 */
#include "TowerBossWalk.h"

#include "gamevo/BosstiaozhanVO.h"
#include "gamevo/MonvVO.h"
#include "lightmvc/Context.h"
#include "models/BossModel.h"
#include "models/MonvModel.h"
#include "net/TimerModel.h"
#include "runtime/DisplayObject.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/LayerController.h"
#include "ui/PageController.h"
#include "ui/TabBarScene.h"
#include "ui/UiLayer.h"
#include "ui/WebWaitLayer.h"
#include "ui/WindowLayer.h"
#include "ui/WindowManager.h"
#include "ui/_LayerBase.h"
#include "view/boss/BossWindows.h"
#include "view/leitai/LeitaiShengliWindow.h"
#include "view/leitai/LeitaiShibaiWindow.h"
#include "view/monvta/MonvSideWindows.h"
#include "view/monvta/MonvtaWindow.h"
#include "xmldata/XMLDataManager.h"

namespace {

// The checks below take nullptr from here to mean that no window of this class is open, so the
// result serves both as a test and as the object to hand back.
template <class W>
std::shared_ptr<W> opened() {
    return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
}

// Whether the network-busy mask is off: the requests a window makes on
// opening have been answered.
bool answeredAll() {
    const auto& waiter = ui::LayerController::instance().webWaiterLayer();
    // With no wait layer there is nothing to wait for, so a missing layer counts as answered and
    // not as busy.
    return !waiter || !waiter->isWaiting();
}

// Whether the tab bar has ended its slide, out of sight or in its place: the
// bars change with each window that opens or closes.
bool tabBarSettled(bool hidden) {
    // The bar slides by its y: 0 is its place, its own height is out of sight. With a height of
    // 100, hidden holds from 99.5 and shown holds up to 0.5; at 50, in mid-slide, neither holds,
    // so callers get nullptr and have to ask again. The half unit absorbs rounding at the end of
    // the slide.
    const auto& layer = ui::LayerController::instance().uiLayer();
    const auto bar = layer ? layer->tab_bar() : nullptr;
    // Without a bar both questions are answered with true, so a missing bar never holds up a
    // screen.
    if (!bar) return true;
    return hidden ? bar->y() >= bar->height() - 0.5 : bar->y() <= 0.5;
}

// Every object of the class inside the container, in child order.
template <class T>
void collect(const rt::DisplayObjectContainer& container, std::vector<std::shared_ptr<T>>& out) {
    // Walks depth first and appends to out without clearing it. A match is not searched further,
    // so an object of the class nested inside another one is not listed; only containers that do
    // not match are entered.
    for (int i = 0; i < container.numChildren(); ++i) {
        const auto& child = container.getChildAt(i);
        if (auto found = std::dynamic_pointer_cast<T>(child)) {
            out.push_back(found);
        } else if (auto* inner = dynamic_cast<const rt::DisplayObjectContainer*>(child.get())) {
            collect(*inner, out);
        }
    }
}

// The dialog on the stage, if any (dialogs open outside the window registry).
std::shared_ptr<ui::JinggaoWindow> dialog() {
    const auto& layer = ui::LayerController::instance().windowLayer();
    // The search needs the stage as its root, and the window layer leads to it; a layer that is
    // not there or not on a stage yields no dialog.
    rt::Stage* stage = layer ? layer->stage() : nullptr;
    if (!stage) return nullptr;
    std::vector<std::shared_ptr<ui::JinggaoWindow>> found;
    collect(*stage, found);
    // With several dialogs open, the last one in child order is taken.
    return found.empty() ? nullptr : found.back();
}

// The boss list's selected page once the list's data has come (no request
// open): the page itself, so that the picture waits for the pager to rest.
std::shared_ptr<rt::DisplayObject> selectedBossPage(int index) {
    const auto list = opened<view::BossWindow>();
    // The attack window opens over the list while the list stays open beneath it, so its presence
    // has to rule out the list's own screens; otherwise "boss-list" would match under
    // "boss-attack".
    if (!list || opened<view::BossAtkWindow>() || !answeredAll()) return nullptr;
    if (!tabBarSettled(true)) return nullptr;
    const auto& pager = list->pageScroll();
    // The pager's target is compared, which tells the page it is heading for and not whether it
    // has arrived. The page object is returned for that reason, and the walk adds its own frames
    // of waiting after it.
    if (!pager || pager->_target_index != index) return nullptr;
    std::vector<std::shared_ptr<view::Base_BossPage>> pages;
    collect(*list, pages);
    // Pages are counted in child order, so index 1 is the second page found. The bound is checked
    // because fewer pages may exist than the index asks for; a negative index is not handled, and
    // the callers pass 0 and 1.
    return index < static_cast<int>(pages.size()) ? pages[static_cast<std::size_t>(index)] : nullptr;
}

// The window once its requests are answered and the bars have settled
// (hidden over the boss list, shown over the tower).
template <class W>
std::shared_ptr<W> answered(bool barsHidden = true) {
    // The shared conditions come first, so an open window is still reported as absent while a
    // request is pending or the bar is sliding. Pass false for a window that lies over the tower,
    // where the bar stays in view.
    return answeredAll() && tabBarSettled(barsHidden) ? opened<W>() : nullptr;
}

// The tower window once its data has come: its floor is named.
std::shared_ptr<view::MonvtaWindow> readyTower() {
    if (!answeredAll() || !tabBarSettled(false)) return nullptr;
    const auto tower = opened<view::MonvtaWindow>();
    // An open window is not enough: until the floor's name is filled in, the state checks in
    // towerBossScreen would compare an empty text and settle on the wrong screen.
    if (!tower || !tower->floorName() || tower->floorName()->text().empty()) return nullptr;
    // Not while the floor transition covers it.
    const auto& transition = tower->transitionClip();
    // A missing transition clip counts as no transition, so the tower is returned in that case.
    return transition && transition->visible() ? nullptr : tower;
}

// Victory and defeat share the one screen name, so the walk goes on whichever way the battle ends.
// The tower window must be open too, which keeps these result windows from counting when they are
// shown elsewhere.
std::shared_ptr<rt::DisplayObject> towerResult() {
    if (!opened<view::MonvtaWindow>() || !tabBarSettled(true)) return nullptr;
    if (auto won = opened<view::LeitaiShengliWindow>()) return won;
    return opened<view::LeitaiShibaiWindow>();
}

// The pointer is borrowed from the injection context and may be null, so callers test it before
// use and do not delete it.
const models::MonvModel* tower() {
    return lightmvc::Context::getInjectInstance<models::MonvModel>();
}

// The boss record the attack window shows, while the window is open.
std::shared_ptr<gamevo::BosstiaozhanVO> attackedBoss() {
    if (!opened<view::BossAtkWindow>()) return nullptr;
    const auto* bosses = lightmvc::Context::getInjectInstance<models::BossModel>();
    // The id is fixed at 1 and not read from the window. That fits a walk that returns to the
    // first page before it goes to the fight; a walk to another boss would need another id here.
    return bosses ? bosses->getBossVoByXid(1) : nullptr;
}

// The server's clock (ms).
double serverTime() {
    const auto* clock = lightmvc::Context::getInjectInstance<net::TimerModel>();
    // Without a clock the time is 0, so any cooldown end above 0 then counts as still running.
    return clock ? clock->serverTime() : 0;
}

// The order is kept by towerBossScreens, with windows that lie on top named before what they
// cover. Each name has to be spelled as in towerBossScreen, because a name unknown there gives
// nullptr for good.
const char* const kScreens[] = {"tower-result",      "tower-cancel-dialog", "tower-sweep-rewards",
                                "tower-floors",      "tower-ranking",       "tower-sweep-refused",
                                "tower-sweep-setup", "tower-next",          "tower-sweeping",
                                "tower-floor2",      "tower-reset",         "tower",
                                "boss-clear-dialog", "boss-reward",         "boss-heroines",
                                "boss-ranking",      "boss-cooling",        "boss-boosted",
                                "boss-attack",       "boss-page2",          "boss-list"};

}  // namespace

// The usual rhythm is a tap, a wait for the screen it should bring, then some frames to let it
// rest. Button names such as btn_queding recur in several windows, so the wait before a tap is
// what makes sure the intended window is in front. When adding a step, close what it opened, or
// the next wait for "tower" or "boss-list" cannot succeed.
std::vector<MainShellWalk::Step> towerBossWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 45;
    // The frames a floor's battle may take to play to its result.
    constexpr int battle = 1500;
    // The list presumes a certain account. The floor fought must lead to floor 2, and 8 must be
    // the best floor while 99 lies above it. At least one floor must be swept before the cancel:
    // on floor 2 the state would read "tower-floor2", and the wait for plain "tower" would not be
    // met. The reset count must become 1 only through the reset step, since "tower-reset" hides
    // "tower" in the same way.
    return {
        {K::Tap, "encounter for the tower", "btn_qiyu", 0},
        {K::WaitShown, "encounter before the tower", "encounter", 0},
        {K::WaitFrames, "encounter before the tower shown", "", settle},
        {K::Tap, "tap the tower door", "mc_monvta", 0},
        {K::WaitShown, "tower window", "tower", 0},
        {K::WaitFrames, "tower window shown", "", settle},
        {K::Tap, "open the floor rewards", "btn_chakan", 0},
        {K::WaitShown, "floor rewards", "tower-floors", 0},
        {K::WaitFrames, "floor rewards shown", "", settle},
        {K::Tap, "close the floor rewards", "btn_close", 0},
        {K::WaitShown, "tower after the floor rewards", "tower", 0},
        {K::Tap, "open the tower ranking", "btn_paiming", 0},
        {K::WaitShown, "tower ranking", "tower-ranking", 0},
        {K::WaitFrames, "tower ranking shown", "", settle},
        {K::Tap, "close the tower ranking", "btn_close", 0},
        {K::WaitShown, "tower after the ranking", "tower", 0},
        {K::Tap, "challenge the floor", "mc_tiaozhan", 0},
        {K::WaitShown, "tower battle's result", "tower-result", battle},
        {K::WaitFrames, "tower battle's result shown", "", settle},
        {K::Tap, "close the result", "tower-result", 0},
        {K::WaitShown, "next floor's target", "tower-next", 0},
        {K::WaitFrames, "next floor's target shown", "", settle},
        {K::Tap, "go to the next floor", "mc_xiayiceng", 0},
        {K::WaitShown, "next floor", "tower-floor2", 0},
        {K::WaitFrames, "next floor shown", "", settle},
        // A sweep from the next floor up to the best floor: its countdown, one
        // floor swept, the cancel's dialog, the rewards waiting, claimed.
        {K::Tap, "open the sweep set-up", "btn_saodang", 0},
        {K::WaitShown, "sweep set-up", "tower-sweep-setup", 0},
        {K::WaitFrames, "sweep set-up shown", "", settle},
        // A target above the best floor is refused with its text, then the best floor is typed again.
        {K::Tap, "focus the target", "fnt_cengshu", 0},
        {K::Type, "type a target too high", "99", 2},
        {K::WaitFrames, "target typed", "", 2},
        {K::Tap, "start too high", "btn_queding", 0},
        {K::WaitShown, "target refused", "tower-sweep-refused", 0},
        {K::WaitFrames, "target refused shown", "", 20},
        {K::Tap, "focus the target again", "fnt_cengshu", 0},
        {K::Type, "type the best floor", "8", 2},
        {K::WaitFrames, "best floor typed", "", 2},
        {K::Tap, "start the sweep", "btn_queding", 0},
        {K::WaitShown, "sweep's countdown", "tower-sweeping", 0},
        {K::WaitFrames, "sweep's countdown shown", "", 10},
        // The first floor is asked for one period (3 s) after the start.
        {K::WaitFrames, "a floor swept", "", 100},
        {K::WaitShown, "sweep after a floor", "tower-sweeping", 0},
        {K::Tap, "cancel the sweep", "btn_saodang", 0},
        {K::WaitShown, "cancel's dialog", "tower-cancel-dialog", 0},
        {K::WaitFrames, "cancel's dialog shown", "", 10},
        {K::Tap, "confirm the cancel", "btn_queding", 0},
        {K::WaitShown, "sweep cancelled", "tower", 0},
        {K::WaitFrames, "sweep cancelled shown", "", settle},
        {K::Tap, "open the sweep's rewards", "btn_lingqu", 0},
        {K::WaitShown, "sweep's rewards", "tower-sweep-rewards", 0},
        {K::WaitFrames, "sweep's rewards shown", "", settle},
        {K::Tap, "claim the sweep's rewards", "btn_queding", 0},
        {K::WaitShown, "rewards claimed", "tower", 0},
        {K::WaitFrames, "rewards claimed shown", "", settle},
        {K::Tap, "reset the tower", "btn_chongzhi", 0},
        {K::WaitShown, "tower reset", "tower-reset", 0},
        {K::WaitFrames, "tower reset shown", "", settle},
        {K::Tap, "close the tower", "btn_close", 0},
        {K::WaitFrames, "tower closed", "", 15},

        {K::Tap, "home for the bosses", "btn_dongfu", 0},
        {K::WaitShown, "home before the bosses", "home", 0},
        {K::WaitFrames, "home before the bosses shown", "", settle},
        {K::Tap, "tap the boss marker", "mc_xuanshang", 0},
        {K::WaitShown, "boss list", "boss-list", 0},
        {K::WaitFrames, "boss list shown", "", settle},
        {K::Tap, "next boss page", "btn_right", 0},
        {K::WaitShown, "second boss page", "boss-page2", 0},
        {K::WaitFrames, "second boss page shown", "", settle},
        {K::Tap, "back to the open boss", "btn_left", 0},
        {K::WaitShown, "first boss page again", "boss-list", 0},
        {K::WaitFrames, "first boss page settled", "", settle},
        {K::Tap, "open the special heroines", "btn_meiren", 0},
        {K::WaitShown, "special heroines", "boss-heroines", 0},
        {K::WaitFrames, "special heroines shown", "", settle},
        {K::Tap, "close the special heroines", "btn_close", 0},
        {K::WaitShown, "boss list after the heroines", "boss-list", 0},
        {K::Tap, "open the damage ranking", "btn_paiming", 0},
        {K::WaitShown, "damage ranking", "boss-ranking", 0},
        {K::WaitFrames, "damage ranking shown", "", settle},
        {K::Tap, "close the damage ranking", "btn_close", 0},
        {K::WaitShown, "boss list after the ranking", "boss-list", 0},
        {K::Tap, "claim the rank reward", "mc_lingqu", 0},
        {K::WaitShown, "rank reward", "boss-reward", 0},
        {K::WaitFrames, "rank reward shown", "", settle},
        {K::Tap, "close the rank reward", "btn_queding", 0},
        {K::WaitShown, "boss list after the reward", "boss-list", 0},
        {K::Tap, "go to the fight", "mc_chengeyangshan", 0},
        {K::WaitShown, "attack window", "boss-attack", 0},
        {K::WaitFrames, "attack window shown", "", settle},
        {K::Tap, "boost with money", "btn_guwu1", 0},
        {K::WaitShown, "boosted", "boss-boosted", 0},
        {K::WaitFrames, "boost shown", "", settle},
        {K::Tap, "challenge the boss", "btn_tiaozhan", 0},
        // After the battle the list opens again with the attack window over it.
        {K::WaitShown, "attack window after the battle", "boss-cooling", battle},
        {K::WaitFrames, "attack window after the battle shown", "", settle},
        {K::Tap, "challenge while cooling", "btn_tiaozhan", 0},
        {K::WaitShown, "cooldown's clearing dialog", "boss-clear-dialog", 0},
        {K::WaitFrames, "cooldown's clearing dialog shown", "", settle},
        {K::Tap, "keep the cooldown", "btn_quxiao", 0},
        {K::WaitShown, "attack window again", "boss-cooling", 0},
        {K::Tap, "close the attack window", "btn_close", 0},
        {K::WaitShown, "boss list after the attack window", "boss-list", 0},
        // The list asks for the boss data again once the attack window has closed.
        {K::WaitFrames, "boss list asking again", "", 15},
        {K::WaitShown, "boss list refreshed", "boss-list", 0},
        {K::Tap, "close the boss list", "btn_close", 0},
        {K::WaitShown, "home after the bosses", "home", 0},
        {K::WaitFrames, "home after the bosses shown", "", 15},
    };
}

// Tests run from the particular to the general: full names such as "tower-floors" are handled
// before the prefix test further down, which would otherwise catch them and compare them with the
// wrong set of states.
std::shared_ptr<rt::DisplayObject> towerBossScreen(const std::string& screen) {
    if (screen == "tower-result") return towerResult();
    // This dialog and the boss cooldown's are of the same class, so the window open beneath
    // decides which of the two names applies.
    if (screen == "tower-cancel-dialog") return opened<view::MonvtaWindow>() ? dialog() : nullptr;
    // Passes false because the tab bar stays shown over the tower; with the default, this check
    // would wait for a bar that does not hide.
    if (screen == "tower-sweep-rewards") return answered<view::MonvLibaoWindow>(false);
    if (screen == "tower-floors") return opened<view::MonvBaoxiangChakanWindow>();
    if (screen == "tower-ranking") return opened<view::MonvPamingWindow>();
    if (screen == "tower-sweep-setup" || screen == "tower-sweep-refused") {
        // Refused: the set-up stays open under the floating text of its refusal.
        const auto& floats = ui::LayerController::instance().floatLayer();
        const bool floating = floats && floats->scene() && floats->scene()->numChildren() > 0;
        // Both sides are booleans, so the window is returned only when the question and the state
        // agree: "tower-sweep-refused" with a text floating, "tower-sweep-setup" with none. Any
        // child of the float scene counts, whatever its text, and a missing layer counts as none.
        return (screen == "tower-sweep-refused") == floating ? opened<view::MonvSaodang>() : nullptr;
    }
    // A match at position 0 means the name starts with "tower". From here one state is worked out
    // for the window and compared with the name asked for, so at most one of these names holds at
    // a time.
    if (screen.rfind("tower", 0) == 0) {
        if (towerResult()) return nullptr;
        const auto window = readyTower();
        const auto* model = tower();
        if (!window || !model) return nullptr;
        // Not while one of its side windows or a dialog lies over it.
        if (opened<view::MonvSaodang>() || opened<view::MonvLibaoWindow>() ||
            opened<view::MonvBaoxiangChakanWindow>() || opened<view::MonvPamingWindow>() || dialog())
            return nullptr;
        // The one tower screen this state of the window is.
        const char* state = "tower";
        const auto floor2 = xmldata::XMLDataManager::getMonvtaById(2);
        const auto record = model->monvVo();
        // The first condition that holds wins. A sweep started on floor 2 reads "tower-sweeping",
        // not "tower-floor2", and floor 2 after one reset reads "tower-floor2", not "tower-reset".
        // Reordering the branches changes which waits of the walk can be met.
        if (window->xiayicengArea() && window->xiayicengArea()->visible())
            state = "tower-next";
        else if (window->timeBox() && window->timeBox()->visible())
            state = "tower-sweeping";
        else if (floor2 && window->floorName()->text() == floor2->name)
            state = "tower-floor2";
        else if (record && record->resetCount() == 1)
            state = "tower-reset";
        // The name is a std::string, so this compares the text and not the pointers.
        return screen == state ? window : nullptr;
    }
    if (screen == "boss-clear-dialog") return opened<view::BossAtkWindow>() ? dialog() : nullptr;
    if (screen == "boss-reward") return answered<view::BossRewardWindow>();
    if (screen == "boss-heroines") return answered<view::BossMeirenWindow>();
    if (screen == "boss-ranking") return answered<view::BossShanghaiPaiming>();
    if (screen == "boss-attack" || screen == "boss-boosted" || screen == "boss-cooling") {
        const auto record = attackedBoss();
        // With the cooldown's dialog up, the attack window below is not reported under any of its
        // three names; "boss-clear-dialog" covers that moment.
        if (!record || dialog()) return nullptr;
        // Cooling only once the battle road has opened the list again.
        const auto list = opened<view::BossWindow>();
        // The parameter comes as a pointer, null when the list was opened without it, so an absent
        // flag and a false one both mean that no battle has been fought yet.
        const bool* reopened = list ? list->params().get<bool>("openAtk") : nullptr;
        const bool afterBattle = reopened && *reopened;
        // Cooling is tested before the boost because a boost may still be in force after the
        // battle. With the flag set, a cooldown end of 10000 and a server time of 4000 give
        // "boss-cooling"; at 10000 or later the boost decides again. Before the battle a running
        // cooldown is ignored.
        const char* state = afterBattle && record->tiaozhanLenque() > serverTime() ? "boss-cooling"
                            : record->hurtBuff() > 0                               ? "boss-boosted"
                                                                                   : "boss-attack";
        return screen == state ? answered<view::BossAtkWindow>() : nullptr;
    }
    if (screen == "boss-list") return selectedBossPage(0);
    if (screen == "boss-page2") return selectedBossPage(1);
    return nullptr;
}

std::vector<ScreenShots::Screen> towerBossScreens() {
    std::vector<ScreenShots::Screen> screens;
    // Each entry's check holds its own copy of the name and runs only when called, so building the
    // list looks at no window and can be done before the game has opened any.
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return towerBossScreen(screen); }});
    return screens;
}
