#include "TowerBossWalk.h"

#include "runtime/DisplayObject.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/MovieClip.h"
#include "ui/FontField.h"
#include "ui/LayerController.h"
#include "ui/PageController.h"
#include "ui/TabBarScene.h"
#include "ui/UiLayer.h"
#include "ui/WebWaitLayer.h"
#include "ui/WindowManager.h"
#include "view/boss/BossWindows.h"
#include "view/leitai/LeitaiShengliWindow.h"
#include "view/leitai/LeitaiShibaiWindow.h"
#include "view/monvta/MonvSideWindows.h"
#include "view/monvta/MonvtaWindow.h"
#include "xmldata/XMLDataManager.h"

namespace {

template <class W>
std::shared_ptr<W> opened() {
    return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
}

// Whether the network-busy mask is off: the requests a window makes on
// opening have been answered.
bool answeredAll() {
    const auto& waiter = ui::LayerController::instance().webWaiterLayer();
    return !waiter || !waiter->isWaiting();
}

// Whether the tab bar has ended its slide, out of sight or in its place: the
// bars change with each window that opens or closes.
bool tabBarSettled(bool hidden) {
    const auto& layer = ui::LayerController::instance().uiLayer();
    const auto bar = layer ? layer->tab_bar() : nullptr;
    if (!bar) return true;
    return hidden ? bar->y() >= bar->height() - 0.5 : bar->y() <= 0.5;
}

// Every boss page inside the container, in child order.
void collectPages(const rt::DisplayObjectContainer& container,
                  std::vector<std::shared_ptr<view::Base_BossPage>>& out) {
    for (int i = 0; i < container.numChildren(); ++i) {
        const auto& child = container.getChildAt(i);
        if (auto page = std::dynamic_pointer_cast<view::Base_BossPage>(child)) {
            out.push_back(page);
        } else if (auto* inner = dynamic_cast<const rt::DisplayObjectContainer*>(child.get())) {
            collectPages(*inner, out);
        }
    }
}

// The boss list's selected page once the list's data has come (no request
// open): the page itself, so that the picture waits for the pager to rest.
std::shared_ptr<rt::DisplayObject> selectedBossPage(int index) {
    const auto list = opened<view::BossWindow>();
    if (!list || opened<view::BossAtkWindow>() || !answeredAll()) return nullptr;
    if (!tabBarSettled(true)) return nullptr;
    const auto& pager = list->pageScroll();
    if (!pager || pager->_target_index != index) return nullptr;
    std::vector<std::shared_ptr<view::Base_BossPage>> pages;
    collectPages(*list, pages);
    return index < static_cast<int>(pages.size()) ? pages[static_cast<std::size_t>(index)] : nullptr;
}

template <class W>
std::shared_ptr<W> answered() {
    return answeredAll() && tabBarSettled(true) ? opened<W>() : nullptr;
}

// The tower window once its data has come: its floor is named.
std::shared_ptr<view::MonvtaWindow> readyTower() {
    if (!answeredAll() || !tabBarSettled(false)) return nullptr;
    const auto tower = opened<view::MonvtaWindow>();
    if (!tower || !tower->floorName() || tower->floorName()->text().empty()) return nullptr;
    // Not while the floor transition covers it.
    const auto& transition = tower->transitionClip();
    return transition && transition->visible() ? nullptr : tower;
}

std::shared_ptr<rt::DisplayObject> towerResult() {
    if (!opened<view::MonvtaWindow>() || !tabBarSettled(true)) return nullptr;
    if (auto won = opened<view::LeitaiShengliWindow>()) return won;
    return opened<view::LeitaiShibaiWindow>();
}

const char* const kScreens[] = {"tower-result",  "tower-floors", "tower-ranking", "tower-sweep-setup",
                                "tower-next",    "tower-floor2", "tower",         "boss-reward",
                                "boss-heroines", "boss-ranking", "boss-attack",   "boss-page2",
                                "boss-list"};

}  // namespace

std::vector<MainShellWalk::Step> towerBossWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 45;
    // The frames a floor's battle may take to play to its result.
    constexpr int battle = 1500;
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
        {K::Tap, "open the sweep set-up", "btn_saodang", 0},
        {K::WaitShown, "sweep set-up", "tower-sweep-setup", 0},
        {K::WaitFrames, "sweep set-up shown", "", settle},
        {K::Tap, "close the sweep set-up", "btn_close", 0},
        {K::WaitShown, "tower after the set-up", "tower", 0},
        {K::WaitFrames, "tower after the set-up shown", "", 15},
        {K::Tap, "challenge the floor", "mc_tiaozhan", 0},
        {K::WaitShown, "tower battle's result", "tower-result", battle},
        {K::WaitFrames, "tower battle's result shown", "", settle},
        {K::Tap, "close the result", "tower-result", 0},
        {K::WaitShown, "next floor's target", "tower-next", 0},
        {K::WaitFrames, "next floor's target shown", "", settle},
        {K::Tap, "go to the next floor", "mc_xiayiceng", 0},
        {K::WaitShown, "next floor", "tower-floor2", 0},
        {K::WaitFrames, "next floor shown", "", settle},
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

std::shared_ptr<rt::DisplayObject> towerBossScreen(const std::string& screen) {
    if (screen == "tower-result") return towerResult();
    if (screen == "tower-floors") return opened<view::MonvBaoxiangChakanWindow>();
    if (screen == "tower-ranking") return opened<view::MonvPamingWindow>();
    if (screen == "tower-sweep-setup") return opened<view::MonvSaodang>();
    if (screen == "tower" || screen == "tower-next" || screen == "tower-floor2") {
        if (towerResult()) return nullptr;
        const auto tower = readyTower();
        if (!tower) return nullptr;
        const bool target = tower->xiayicengArea() && tower->xiayicengArea()->visible();
        if (screen == "tower-next") return target ? tower : nullptr;
        const auto floor2 = xmldata::XMLDataManager::getMonvtaById(2);
        const bool second = floor2 && tower->floorName()->text() == floor2->name;
        return !target && (screen == "tower-floor2") == second ? tower : nullptr;
    }
    if (screen == "boss-reward") return answered<view::BossRewardWindow>();
    if (screen == "boss-heroines") return answered<view::BossMeirenWindow>();
    if (screen == "boss-ranking") return answered<view::BossShanghaiPaiming>();
    if (screen == "boss-attack") return answered<view::BossAtkWindow>();
    if (screen == "boss-list") return selectedBossPage(0);
    if (screen == "boss-page2") return selectedBossPage(1);
    return nullptr;
}

std::vector<ScreenShots::Screen> towerBossScreens() {
    std::vector<ScreenShots::Screen> screens;
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return towerBossScreen(screen); }});
    return screens;
}
