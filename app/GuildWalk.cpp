/*
 * Plays the home refusal and the guild chapter from the list to the founding, and tells by name
 * which of their screens is up. Each WaitShown step names a state that guildScreen() works out
 * from the open windows, the mediators and the row of guild 11, so steps and checks must agree on
 * names, row and emblem. The hub's own screen is passed on to guildHubScreen(). The cell check
 * serves more than this chapter: the shop and war walks also begin by waiting for home-guild-cell.
 */
#include "GuildWalk.h"

#include "GuildHubWalk.h"

#include <cmath>

#include "lightmvc/Context.h"
#include "runtime/DisplayObject.h"
#include "runtime/MovieClip.h"
#include "ui/Base_Item.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/InputField.h"
#include "ui/LayerController.h"
#include "ui/PageController.h"
#include "ui/Position.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/banghui/GuildHubWindows.h"
#include "view/banghui/GuildJoinMediators.h"
#include "view/banghui/GuildJoinWindows.h"
#include "view/dongfu/Item_Huodong_DongfuScene.h"
#include "view/dongfu/Material_DongfuScene.h"
#include "view/dongfu/Wnd_DongfuScene.h"

namespace {

// Each of these names needs a branch in guildScreen(), or its entry would give null every time.
constexpr const char* kScreens[] = {"guild-hub",          "guild-create",      "guild-details",
                                    "guild-list-applied", "guild-list-search", "guild-list",
                                    "home-guild-refused"};

// The guild the walk applies to and views: the roster's.
constexpr const char* kRow = "guild_11";

template <class W>
std::shared_ptr<W> opened() {
    return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
}

// The floating text over the windows, while one shows.
std::shared_ptr<rt::DisplayObject> floatingText() {
    // The whole layer is returned, not the text, and it counts as showing once its scene has a
    // child, whichever text that is.
    const auto& floats = ui::LayerController::instance().floatLayer();
    if (!floats || !floats->scene() || floats->scene()->numChildren() == 0) return nullptr;
    return floats;
}

// The carousel's guild cell while its page stands in the carousel's place.
std::shared_ptr<rt::DisplayObject> guildCell() {
    using Scenes = ui::WindowManager_New;
    const auto home = std::dynamic_pointer_cast<view::Wnd_DongfuScene>(
        Scenes::getInstance().getCurrentWindowOpened(Scenes::DongfuSceneWindow));
    // With a window open over home the cell counts as not showing, so a chapter that starts on it
    // also waits for earlier windows to close.
    if (!home || !home->windowMaterial() || ui::WindowManager::hasWindowOpen()) return nullptr;
    const auto& pages = home->pageController();
    const auto& cells = home->huodongItems();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The cell is found by its type; its index in the list serves as its page number, checked
        // against the carousel's target below.
        if (!std::dynamic_pointer_cast<view::Item_Huodong5_DongfuScene>(cells[i])) continue;
        if (!pages || pages->_target_index != static_cast<int>(i)) return nullptr;
        const auto& place = home->windowMaterial()->_pos_huodong;
        const double cellX = cells[i]->localToGlobal({0, 0}).x;
        const auto* frame = place->parent();
        // The placeholder's x is relative to its parent, so it is turned into a global one to be
        // comparable with the cell's. Without a parent it is used as it is.
        const double placeX = frame ? frame->localToGlobal({place->rect().x, 0}).x : place->rect().x;
        // Being the target page isn't enough, since the page may still be sliding. With the
        // placeholder at 100, a cell at 100.4 is in place and one at 140 isn't.
        return std::abs(cellX - placeX) < 1 ? cells[i] : nullptr;
    }
    return nullptr;
}

// Puts the row's name before the button's: btn_shenqing becomes guild_11.btn_shenqing, which names
// the button of that one row.
std::string row(const char* button) {
    return std::string(kRow) + "." + button;
}

}  // namespace

std::vector<MainShellWalk::Step> homeGuildRefusedWalk() {
    using K = MainShellWalk::Step::Kind;
    return {
        // The carousel turns a page every 5 s: a whole round at most.
        {K::WaitShown, "the guild cell", "home-guild-cell", 900},
        {K::Tap, "tap the guild cell", "home-guild-cell", 0},
        {K::WaitShown, "guild refused", "home-guild-refused", 0},
        {K::WaitFrames, "guild refusal shown", "", 30},
    };
}

// The search stays on through the application and its withdrawal, so after the withdrawal the walk
// waits for guild-list-search again, not for guild-list. The founding button is tapped once
// guild-create shows, which takes both the typed name and the emblem.
std::vector<MainShellWalk::Step> guildWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    return {
        {K::WaitShown, "the guild cell", "home-guild-cell", 900},
        {K::Tap, "open the guild list", "home-guild-cell", 0},
        {K::WaitShown, "guild list", "guild-list", 0},
        {K::WaitFrames, "guild list shown", "", settle},
        {K::Tap, "the search field", "fnt_shuru", 0},
        {K::Type, "a part of a name", "逍遥", 0},
        {K::Tap, "search", "btn_fasong", 0},
        {K::WaitShown, "guilds found", "guild-list-search", 0},
        {K::WaitFrames, "guilds found shown", "", settle},
        {K::Tap, "apply to the roster's guild", row("btn_shenqing"), 0},
        {K::WaitShown, "applied", "guild-list-applied", 0},
        {K::WaitFrames, "applied shown", "", settle},
        {K::Tap, "withdraw the application", row("btn_quxiao"), 0},
        {K::WaitShown, "application withdrawn", "guild-list-search", 0},
        {K::WaitFrames, "withdrawal shown", "", settle},
        {K::Tap, "view the roster's guild", row("btn_chakan"), 0},
        {K::WaitShown, "guild details", "guild-details", 0},
        {K::WaitFrames, "guild details shown", "", settle},
        {K::Tap, "close the details", "WindowBanghuiShenqing.btn_close", 0},
        {K::WaitFrames, "details closed", "", 15},
        {K::Tap, "found a guild", "btn_chuangjianbanghui", 0},
        {K::WaitFrames, "founding window open", "", 15},
        {K::Tap, "the name field", "fnt_shuru_banghuiming", 0},
        {K::Type, "the guild's name", "天下会", 0},
        {K::Tap, "emblem 3", "mc_icon_3", 0},
        {K::WaitShown, "founding window filled", "guild-create", 0},
        {K::WaitFrames, "founding window shown", "", settle},
        {K::Tap, "found", "btn_chuangjian", 0},
        {K::WaitShown, "guild hub", "guild-hub", 0},
        {K::WaitFrames, "guild hub shown", "", settle},
        // The founding's text goes: the picture is taken again without it.
        {K::WaitFrames, "founding text gone", "", 90},
        {K::Tap, "close the hub", "btn_close", 0},
        {K::WaitFrames, "hub closed", "", 15},
    };
}

std::shared_ptr<rt::DisplayObject> guildScreen(const std::string& screen) {
    if (screen == "home-guild-cell") return guildCell();
    if (screen == "home-guild-refused") {
        // Any floating text would match, so it is taken for the refusal only while the walk is
        // waiting for this very screen.
        return MainShellWalk::awaited() == screen ? floatingText() : nullptr;
    }
    // The hub and the windows over it are the hub chapter's screens.
    if (screen == "guild-hub") return guildHubScreen(screen);
    if (opened<view::BanghuiMainWindow>()) return nullptr;
    // The founding and details windows are tested before the list, which may still be open beneath
    // them. While either is open, the list's names give null.
    if (const auto found = opened<view::BanghuiChuangjianWindow>()) {
        const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_BanghuiChuangjian>();
        // Type 3 is what the mc_icon_3 step picks. An open window with just a name or just the
        // emblem doesn't count yet.
        const bool filled =
            mediator && mediator->iconType() == 3 && found->_fnt_shuru_banghuiming->isInputed();
        return screen == "guild-create" && filled ? found : nullptr;
    }
    if (const auto details = opened<view::BanghuiChakanWindow>()) {
        // The name field holds its default text until a guild's name is put in, so a different
        // text shows that the details have arrived.
        const bool filled = details->_fnt_BanghuiName->text() != details->_fnt_BanghuiName->defaultText();
        return screen == "guild-details" && filled ? details : nullptr;
    }
    const auto list = opened<view::BanghuiShenqingWindow>();
    const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_BanghuiShenqing>();
    if (!list || !mediator) return nullptr;
    // This is the row kRow names, so the two must change together. While the row is missing, none
    // of the three list screens shows.
    const auto guild = list->rowOf(11);
    // The withdraw button's visibility stands for the application's state; no separate flag is
    // read.
    const bool applied = guild && guild->_btn_quxiao->visible();
    // With the row there and no application, the filter alone tells the full list from the search
    // result.
    if (screen == "guild-list") return !mediator->filter() && guild && !applied ? list : nullptr;
    if (screen == "guild-list-search") return mediator->filter() && guild && !applied ? list : nullptr;
    if (screen == "guild-list-applied") return applied ? list : nullptr;
    return nullptr;
}

std::vector<ScreenShots::Screen> guildScreens() {
    std::vector<ScreenShots::Screen> screens;
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return guildScreen(screen); }});
    return screens;
}
