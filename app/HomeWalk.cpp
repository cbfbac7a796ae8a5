/*
 * Walks the home scene: its passing moments first, then a round of its entrances, and last the
 * steps of the refused guild. The table in entrances() drives the round, the list of names and the
 * lookup of windows alike, so a new row there reaches all three. homeWalk() makes the steps, and
 * homeScreen() answers whether a named screen shows at the moment of the call. Passing moments
 * count only over a home without popups and only while the walk awaits them by name.
 */
#include "HomeWalk.h"

#include <functional>
#include <utility>

#include "GuildWalk.h"
#include "net/ImageCache.h"
#include "runtime/DisplayObject.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/Base_Item.h"
#include "ui/LayerController.h"
#include "ui/PageController.h"
#include "ui/SliderMC.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "ui/_LayerBase.h"
#include "view/dongfu/BaoguoWindow.h"
#include "view/dongfu/BaoxiangWindows.h"
#include "view/dongfu/BianqiangWindow.h"
#include "view/dongfu/BroadCastView.h"
#include "view/dongfu/CaidanWindow.h"
#include "view/dongfu/HaoyouWindow.h"
#include "view/dongfu/HelpWindow.h"
#include "view/dongfu/Material_DongfuScene.h"
#include "view/dongfu/NvpuWindow.h"
#include "view/dongfu/Wnd_DongfuScene.h"
#include "view/jineng/SkillWindows.h"
#include "view/jishi/NewChongzhiWindow.h"
#include "view/lianhua/LianhuaWindows.h"
#include "view/meiren/GrowthWindows.h"
#include "view/tujian/TujianWindow.h"
#include "view/zuoqi/ZuoqiWindows.h"

namespace {

struct Entrance {
    const char* screen;
    // The control tapped, a dotted path for a drawer's button.
    const char* control;
    // Called anew for each lookup, since the table outlives the windows it finds.
    std::function<std::shared_ptr<rt::DisplayObject>()> window;
    // The drawer to open first, if any.
    const char* drawer = nullptr;
};

// The lambda captures nothing and asks the window manager when it runs, so it can be stored before
// any such window exists.
template <class W>
std::function<std::shared_ptr<rt::DisplayObject>()> windowOf() {
    return [] { return ui::WindowManager::getCurrentOpenedWindowByClass<W>(); };
}

// A window that a chapter of its own walks too: named the entrance's screen
// only while the walk waits for that screen or for its pictures.
template <class W>
std::function<std::shared_ptr<rt::DisplayObject>()> awaitedWindowOf(const char* screen) {
    // Only the pointer to the name is captured, so it has to point at text that lasts as long as
    // the table, as a string literal does.
    return [screen]() -> std::shared_ptr<rt::DisplayObject> {
        const std::string& awaited = MainShellWalk::awaited();
        // The pictures' wait is let through because it follows the screen's own wait: while
        // "home-pictures-in" is awaited, "home-friends" still finds its window. Both comparisons
        // are of text, not of pointers.
        if (awaited != screen && awaited != "home-pictures-in") return nullptr;
        return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
    };
}

const std::vector<Entrance>& entrances() {
    // The order of the rows is the order of the visits. The last two rows name a drawer as well,
    // because their buttons are reached through it; the other rows leave that field null.
    static const std::vector<Entrance> list = {
        {"home-bag", "btn_baoguo", windowOf<view::BaoguoWindow>()},
        {"home-menu", "btn_shezhi", windowOf<view::CaidanWindow>()},
        {"home-friends", "btn_haoyou", awaitedWindowOf<view::HaoyouWindow>("home-friends")},
        {"home-help", "btn_help", windowOf<view::HelpWindow>()},
        {"home-stronger", "btn_bianqiang", windowOf<view::BianqiangWindow>()},
        {"home-recharge", "btn_chongzhi", windowOf<view::NewChongzhiWindow>()},
        {"home-codex", "btn_tujian", windowOf<view::TujianWindow>()},
        {"home-maid", "mc_nvpu", windowOf<view::NvpuWindow>()},
        {"home-chests", "mc_baibaoxiang", windowOf<view::BaibaoxiangWindow>()},
        {"home-furnace", "mc_lianhua", windowOf<view::LianhuaWindow>()},
        {"home-stable", "mc_zuoqi.btn_2", windowOf<view::ShoulanWindow>(), "mc_zuoqi.btn_1"},
        {"home-skills", "mc_dazao.btn_3", windowOf<view::SkillChakanWindow>(), "mc_dazao.btn_1"},
    };
    return list;
}

// Gives nullptr when another scene is current, or none, as the cast of a null pointer is null.
std::shared_ptr<view::Wnd_DongfuScene> openHome() {
    using Scenes = ui::WindowManager_New;
    return std::dynamic_pointer_cast<view::Wnd_DongfuScene>(
        Scenes::getInstance().getCurrentWindowOpened(Scenes::DongfuSceneWindow));
}

// The home itself while no popup is over it.
std::shared_ptr<view::Wnd_DongfuScene> bareHome() {
    auto home = openHome();
    // The material is checked here so that callers can dereference it without a check of their
    // own.
    if (!home || !home->windowMaterial() || ui::WindowManager::hasWindowOpen()) return nullptr;
    return home;
}

// No picture is still downloading: a window's icons arrive as the stand-in's
// connections free up, and its picture waits for them.
bool picturesIn() {
    // Without an image cache there is nothing to wait for, so that counts as done. Otherwise both
    // the running and the queued downloads must be gone: 0 running with 3 queued is still a wait.
    const auto* images = net::ImageCache::current();
    return !images || (images->downloadsUnderWay() == 0 && images->queuedKeys().empty());
}

bool floatingText() {
    const auto& floats = ui::LayerController::instance().floatLayer();
    return floats && floats->scene() && floats->scene()->numChildren() > 0;
}

}  // namespace

std::vector<MainShellWalk::Step> homeWalk() {
    using K = MainShellWalk::Step::Kind;
    // In frames, about one second at the rate of the notice wait below, which takes 1800 frames
    // for a minute.
    constexpr int settle = 30;
    // The ticker's notices cross its strip one after another, about ten
    // seconds each: the server's comes within a minute.
    constexpr int kNoticeFrames = 1800;
    std::vector<MainShellWalk::Step> steps = {
        {K::Tap, "tap home", "btn_dongfu", 0},
        {K::WaitShown, "home again", "home", 0},
        {K::WaitFrames, "home again shown", "", settle},
        // One carousel period ("huadong_time", 5 s) turns the page.
        {K::WaitShown, "carousel's next page", "home-next-page", 0},
        {K::WaitFrames, "next page shown", "", settle},
        // The notice ticker brings the server's notice across its strip.
        {K::WaitShown, "the server's notice", "home-notice", kNoticeFrames},
        {K::WaitFrames, "the server's notice shown", "", settle},
        {K::Tap, "tap the money tree", "mc_yaoqianshu", 0},
        {K::WaitShown, "harvest", "home-harvest", 0},
        {K::WaitFrames, "harvest shown", "", 50},
        {K::Tap, "open the skill drawer", "mc_dazao.btn_1", 0},
        {K::WaitShown, "skill drawer open", "home-skill-drawer", 0},
        {K::WaitFrames, "skill drawer shown", "", settle},
        {K::Tap, "tap the gold mines", "mc_jinkuang", 0},
        {K::WaitShown, "gold mines refused", "home-mines-refused", 0},
        {K::WaitFrames, "gold mines refusal shown", "", settle},
    };
    // A plain row gives six steps and a row with a drawer eight. For "home-stable" they are: tap
    // "mc_zuoqi.btn_1", wait 20 frames, tap "mc_zuoqi.btn_2", wait for the window, wait for its
    // pictures, settle for 30 frames, tap "btn_close", wait 5 frames. The window is closed before
    // the next row because the next control belongs to the home beneath it.
    for (const Entrance& e : entrances()) {
        const std::string name = e.screen;
        if (e.drawer) {
            steps.push_back({K::Tap, "open the drawer for " + name, e.drawer, 0});
            steps.push_back({K::WaitFrames, "drawer open for " + name, "", 20});
        }
        steps.push_back({K::Tap, "tap for " + name, e.control, 0});
        steps.push_back({K::WaitShown, name, name, 0});
        steps.push_back({K::WaitShown, name + " pictures in", "home-pictures-in", 2400});
        steps.push_back({K::WaitFrames, name + " shown", "", settle});
        steps.push_back({K::Tap, "close " + name, "btn_close", 0});
        steps.push_back({K::WaitFrames, name + " closed", "", 5});
    }
    // The returned vector is a temporary that lives until the loop ends, so its steps can be moved
    // out.
    for (auto& step : homeGuildRefusedWalk()) steps.push_back(std::move(step));
    return steps;
}

const std::vector<std::string>& homeScreenNames() {
    // The entrances' windows lie over the home and so come before its own moments.
    // "home-pictures-in" is missing on purpose: it is a condition to wait for, not a screen.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Entrance& e : entrances()) out.push_back(e.screen);
        for (const char* n :
             {"home-notice", "home-harvest", "home-skill-drawer", "home-mines-refused", "home-next-page"})
            out.push_back(n);
        return out;
    }();
    return names;
}

std::shared_ptr<rt::DisplayObject> homeScreen(const std::string& screen) {
    // Nothing here answers while another scene is current, not even for a window that is open
    // there.
    if (!openHome()) return nullptr;
    if (screen == "home-pictures-in") {
        const auto home = openHome();
        // The home's material merely stands for "yes"; the window whose pictures were awaited
        // isn't looked at.
        return picturesIn() && home ? std::shared_ptr<rt::DisplayObject>(home->windowMaterial()) : nullptr;
    }
    // A matching row decides the answer alone. If its window is closed the result is nullptr, and
    // the checks further down aren't tried.
    for (const Entrance& e : entrances())
        if (screen == e.screen) return e.window();
    const auto home = bareHome();
    if (!home) return nullptr;
    const auto& art = *home->windowMaterial();
    // The home's passing moments, named so only while the walk waits for them.
    if (MainShellWalk::awaited() != screen) return nullptr;
    // The copper drop is preferred, the other one is the fallback, and with neither the result is
    // null.
    if (screen == "home-harvest") return home->tongqianDrop() ? home->tongqianDrop() : home->yuanbaoDrop();
    if (screen == "home-notice") {
        // The server's notice (of the player 任盈盈) once its start has reached the strip's left edge.
        const auto* ticker = home->broadCast();
        const auto field = ticker ? ticker->field() : nullptr;
        auto* strip = field ? field->parent() : nullptr;
        if (!strip || field->text().find("任盈盈") == std::string::npos) return nullptr;
        // Both ends of the range count: at 20 or -120 the notice is accepted, at 21 it is still on
        // its way and at -121 it has gone too far.
        if (field->x() < -120 || field->x() > 20) return nullptr;
        return strip->shared_from_this();
    }
    if (screen == "home-skill-drawer") {
        const auto& skill = home->drawers()[1];
        // The comparison is exact, so a drawer that is still sliding doesn't match; only its
        // resting place does.
        if (skill && art._mc_dazao->x() == skill->shownX()) return art._mc_dazao;
        return nullptr;
    }
    // The refusal is known only by some text floating; its words aren't read. The mines themselves
    // are returned.
    if (screen == "home-mines-refused") return floatingText() ? art._mc_jinkuang : nullptr;
    if (screen == "home-next-page") {
        const auto& pages = home->pageController();
        if (pages && pages->_target_index == 1 && !home->huodongItems().empty())
            return home->huodongItems()[1];
        return nullptr;
    }
    return nullptr;
}
