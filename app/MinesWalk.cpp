/*
 * Scripts a run through the gold mines, from the area list to the field, its mines, the log and
 * back home, and names the mine screen that shows. strictScreen decides from the open windows, the
 * web waiter and the name the walk is waiting for; it gives nothing in the gaps between screens.
 * minesScreen puts a memory on top of it, so that the last screen found keeps its name through
 * such a gap. That memory is shared by the callers of minesScreen, and a successful lookup
 * rewrites it.
 */
#include "MinesWalk.h"

#include "runtime/DisplayObjectContainer.h"
#include "runtime/MovieClip.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/LayerController.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WebWaitLayer.h"
#include "ui/WindowLayer.h"
#include "ui/WindowManager.h"
#include "ui/_LayerBase.h"
#include "view/common/CommonRewardWindow.h"
#include "view/jinkuang/JinkuangWindows.h"

namespace {

template <class W>
std::shared_ptr<W> opened() {
    return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
}

// A missing waiter layer counts as answered, since then nothing can be waiting.
bool answeredAll() {
    const auto& waiter = ui::LayerController::instance().webWaiterLayer();
    return !waiter || !waiter->isWaiting();
}

bool floatingText() {
    const auto& floats = ui::LayerController::instance().floatLayer();
    return floats && floats->scene() && floats->scene()->numChildren() > 0;
}

// The confirm dialog, opened on its own rather than through the window
// registry: looked for in the window layer's tree.
std::shared_ptr<ui::JinggaoWindow> alertIn(const rt::DisplayObjectContainer& container) {
    // Depth first: a child is tested before its own descendants, and the first dialog met wins.
    // The result shares ownership with the tree, so it stays valid for the caller even if the
    // dialog is removed meanwhile.
    for (const auto& child : container.children()) {
        if (auto alert = std::dynamic_pointer_cast<ui::JinggaoWindow>(child)) return alert;
        if (const auto* inner = dynamic_cast<const rt::DisplayObjectContainer*>(child.get()))
            if (auto alert = alertIn(*inner)) return alert;
    }
    return nullptr;
}

std::shared_ptr<ui::JinggaoWindow> alert() {
    const auto& layer = ui::LayerController::instance().windowLayer();
    return layer ? alertIn(*layer) : nullptr;
}

// A window over the field or the area list.
bool mineWindowOver() {
    return opened<view::JinkuangGuizeWindow>() || opened<view::JinkuangNoOccupiedWindow>() ||
           opened<view::ZhanlingWindow>() || opened<view::JinkuangLogWindow>() ||
           opened<view::CommonRewardWindow>() || alert();
}

// The area list once its reply is in.
std::shared_ptr<view::JinkuangRukouWindow> readyAreas() {
    const auto areas = opened<view::JinkuangRukouWindow>();
    // An open window is not enough: the reply must be in and the rank text filled. The line below
    // also asks for a first row, because the next step taps an item of this list.
    if (!areas || !answeredAll() || areas->rankText()->text().empty()) return nullptr;
    return areas->scroller()->getRealyItemByIndex(0) ? areas : nullptr;
}

// The field once its cells are drawn.
std::shared_ptr<view::JinkuangWindow> readyField() {
    const auto field = opened<view::JinkuangWindow>();
    if (!field || !answeredAll() || !field->place(1)->child()) return nullptr;
    return field;
}

// Tells the player's own mine from another's, which share one window class, by whether the harvest
// part is visible. With own true the window is returned only if that part shows, with own false
// only if it does not, so one window never answers to both names.
std::shared_ptr<view::ZhanlingWindow> heldMine(bool own) {
    const auto window = opened<view::ZhanlingWindow>();
    // Opened by the detail's reply: its content is there from the start.
    if (!window || alert()) return nullptr;
    return window->_mc_shouhuo->visible() == own ? window : nullptr;
}

// "mine-area-refused" stands before "mine-areas" because both match while the refusal's text
// floats and the walk awaits it; a search from the front then finds the narrower name.
const char* const kScreens[] = {
    "mine-log-collect",  "mine-plunder-reward", "mine-harvest", "mine-occupy-confirm", "mine-free",
    "mine-own",          "mine-other",          "mine-log",     "mine-rules",          "mine-field",
    "mine-area-refused", "mine-areas"};

}  // namespace

std::vector<MainShellWalk::Step> minesWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 45;
    // The frames a battle may take to play to its result: the stand-in fights
    // it out, up to four minutes of play at 24 frames a second.
    constexpr int battle = 6000;
    // The limit for a reward's or a mine's pictures to arrive, 100 seconds at 24 frames a second.
    // By the same rate four minutes of battle are 4 * 60 * 24 = 5760 frames, so the limit above
    // leaves 240 to spare.
    constexpr int pictures = 2400;
    // Several mine windows lie open over one another and have buttons of the same name, so the
    // close buttons are given with their window's name in front. The windows are closed from the
    // top down: log, field, area list. The dialog before the plunder is passed by counting frames,
    // because "mine-occupy-confirm" is recognised only over the free mine's window.
    return {
        {K::Tap, "open the gold mines", "mc_jinkuang", 0},
        {K::WaitShown, "mine areas", "mine-areas", 0},
        {K::WaitFrames, "mine areas shown", "", settle},
        {K::Tap, "tap the closed area", "item_rukou_1", 0},
        {K::WaitShown, "closed area refused", "mine-area-refused", 0},
        {K::WaitFrames, "closed area refused shown", "", settle},
        {K::Tap, "open the rules", "WindowJinkuangRukou.btn_chakanguize", 0},
        {K::WaitShown, "mine rules", "mine-rules", 0},
        {K::WaitFrames, "mine rules shown", "", settle},
        {K::Tap, "close the rules", "WindowJinkuangguize.btn_close", 0},
        {K::WaitFrames, "rules closed", "", 15},
        {K::Tap, "enter the open area", "item_rukou_2", 0},
        {K::WaitShown, "mine field", "mine-field", 0},
        {K::WaitFrames, "mine field shown", "", settle},
        {K::Tap, "the player's mine", "mine_9", 0},
        {K::WaitShown, "the player's mine", "mine-own", 0},
        {K::WaitFrames, "the player's mine shown", "", settle},
        {K::Tap, "harvest", "mc_shouhuo.btn_shouhuo", 0},
        {K::WaitShown, "harvest's reward", "mine-harvest", 0},
        {K::WaitShown, "harvest's reward: pictures in", "home-pictures-in", pictures},
        {K::WaitFrames, "harvest's reward shown", "", settle},
        {K::Tap, "close the harvest's reward", "WindowLibao.btn_queding", 0},
        {K::WaitFrames, "harvest's reward closed", "", 15},
        {K::Tap, "a free mine", "mine_10", 0},
        {K::WaitShown, "the free mine", "mine-free", 0},
        {K::WaitFrames, "the free mine shown", "", settle},
        {K::Tap, "occupy it", "WindowShouhuo.btn_zhanling", 0},
        {K::WaitShown, "the already-own dialog", "mine-occupy-confirm", 0},
        {K::WaitFrames, "the already-own dialog shown", "", settle},
        {K::Tap, "confirm the occupation", "WindowJinggao.btn_queding", 0},
        {K::WaitShown, "the field after the occupation", "mine-field", 0},
        {K::WaitFrames, "occupied", "", settle},
        {K::Tap, "another's mine", "mine_11", 0},
        {K::WaitShown, "another's mine", "mine-other", 0},
        {K::WaitShown, "another's mine: pictures in", "home-pictures-in", pictures},
        {K::WaitFrames, "another's mine shown", "", settle},
        {K::Tap, "plunder it", "mc_luvduo.btn_lveduo", 0},
        {K::WaitFrames, "the already-own dialog for the plunder", "", 20},
        {K::Tap, "confirm the plunder", "WindowJinggao.btn_queding", 0},
        {K::WaitShown, "the plunder's reward", "mine-plunder-reward", battle},
        {K::WaitShown, "the plunder's reward: pictures in", "home-pictures-in", pictures},
        {K::WaitFrames, "the plunder's reward shown", "", settle},
        {K::Tap, "close the plunder's reward", "WindowLibao.btn_queding", 0},
        {K::WaitFrames, "the plunder's reward closed", "", 15},
        {K::Tap, "open the log", "WindowJinkuang.btn_lingqu", 0},
        {K::WaitShown, "mine log", "mine-log", 0},
        {K::WaitFrames, "mine log shown", "", settle},
        {K::Tap, "collect an entry", "item_log_7.btn_shouhuo", 0},
        {K::WaitShown, "collection's reward", "mine-log-collect", 0},
        {K::WaitShown, "collection's reward: pictures in", "home-pictures-in", pictures},
        {K::WaitFrames, "collection's reward shown", "", settle},
        {K::Tap, "close the collection's reward", "WindowLibao.btn_queding", 0},
        {K::WaitFrames, "collection's reward closed", "", 15},
        {K::Tap, "close the log", "WindowJinkuangLog.btn_close", 0},
        {K::WaitFrames, "log closed", "", 15},
        {K::Tap, "close the field", "WindowJinkuang.btn_close", 0},
        {K::WaitFrames, "field closed", "", 15},
        {K::Tap, "close the area list", "WindowJinkuangRukou.btn_close", 0},
        {K::WaitShown, "home after the mines", "home", 0},
    };
}

namespace {

// The mine screen named last, so that the moments between two screens (a
// request under way, a window closing) keep its name instead of the home's.
struct Shown {
    std::string name;
    // Weak, so that remembering a screen does not keep a closed window alive.
    std::weak_ptr<rt::DisplayObject> object;
};

Shown& lastShown() {
    static Shown shown;
    return shown;
}

std::shared_ptr<rt::DisplayObject> strictScreen(const std::string& screen) {
    // The three rewards use the same window class; the awaited name, together with the windows
    // open beneath, tells which one is meant.
    const bool awaited = MainShellWalk::awaited() == screen;
    const auto reward = opened<view::CommonRewardWindow>();
    // The rewards are passing moments, named only while the walk waits for them.
    if (screen == "mine-log-collect") return awaited && opened<view::JinkuangLogWindow>() ? reward : nullptr;
    if (screen == "mine-plunder-reward")
        return awaited && readyField() && opened<view::JinkuangRukouWindow>() ? reward : nullptr;
    // Once the walk goes on to wait for the pictures, the awaited name is no longer this one and
    // this test fails. The reward still keeps its name, because minesScreen falls back on its
    // memory and the reward is still on the stage.
    if (screen == "mine-harvest") return awaited && readyField() ? reward : nullptr;
    // A reward covers the rest, so no lower screen may be named under it. This also keeps the
    // remembered name from being overwritten while the reward shows.
    if (reward) return nullptr;
    // Tested before the general check for a dialog below, which would otherwise turn this name
    // away as well.
    if (screen == "mine-occupy-confirm") return opened<view::JinkuangNoOccupiedWindow>() ? alert() : nullptr;
    if (alert()) return nullptr;
    if (screen == "mine-free") return opened<view::JinkuangNoOccupiedWindow>();
    if (screen == "mine-own") return heldMine(true);
    if (screen == "mine-other") return heldMine(false);
    if (screen == "mine-log") {
        const auto log = opened<view::JinkuangLogWindow>();
        // A log without entries is not reported, even when its reply is in: the walk goes on to
        // tap a button inside an entry.
        return log && answeredAll() && log->scroller()->getItemLength() > 0 ? log : nullptr;
    }
    if (screen == "mine-rules") return opened<view::JinkuangGuizeWindow>();
    if (mineWindowOver()) return nullptr;
    if (screen == "mine-field") return readyField();
    // The area list stays open beneath the field, so its names count only once the field is gone.
    if (opened<view::JinkuangWindow>()) return nullptr;
    if (screen == "mine-area-refused") return awaited && floatingText() ? readyAreas() : nullptr;
    if (screen == "mine-areas") return readyAreas();
    return nullptr;
}

}  // namespace

std::shared_ptr<rt::DisplayObject> minesScreen(const std::string& screen) {
    if (auto found = strictScreen(screen)) {
        lastShown() = {screen, found};
        return found;
    }
    // Only the last name found can be held over. If "mine-own" was last and its window is closing,
    // asking for "mine-field" here gives nullptr until the strict test accepts the field.
    if (lastShown().name != screen) return nullptr;
    const bool minesOpen = opened<view::JinkuangRukouWindow>() || opened<view::JinkuangWindow>();
    auto held = lastShown().object.lock();
    // The held screen must still be on a stage and a mine window must still be open; otherwise the
    // old name would live on after the walk has returned home.
    return minesOpen && held && held->stage() ? held : nullptr;
}

std::vector<ScreenShots::Screen> minesScreens() {
    std::vector<ScreenShots::Screen> screens;
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return minesScreen(screen); }});
    return screens;
}
