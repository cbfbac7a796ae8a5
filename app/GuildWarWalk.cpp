/*
 * Plays the guild war's three chapters, one per phase, and tells by name which war screen is up.
 * Each chapter is the shared way from home through the hub, from toWar(), with the phase's own
 * steps joined on by then(). The WaitShown steps after the hub use names that guildWarScreen()
 * resolves from the open windows and the row of guild 11. Windows lying over a board or the
 * sign-up hide the names beneath them, so a wait can't end on a covered screen.
 */
#include "GuildWarWalk.h"

#include "net/ImageCache.h"
#include "runtime/DisplayObject.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/LayerController.h"
#include "ui/ScrollController.h"
#include "ui/WebWaitLayer.h"
#include "ui/WindowManager.h"
#include "view/banghui/GuildWar.h"
#include "view/common/CommonRewardWindow.h"

namespace {

// The names of the windows that open over others, such as the rules and the report, stand before
// those of the windows beneath them.
constexpr const char* kScreens[] = {"guild-war-claimed", "guild-war-rules",  "guild-war-report",
                                    "guild-war-signed",  "guild-war-signup", "guild-war-battle",
                                    "guild-war-rewards"};

// A roster guild on every list the chapters show.
constexpr int kListed = 11;

template <class W>
std::shared_ptr<W> opened() {
    return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
}

bool picturesIn() {
    const auto* images = net::ImageCache::current();
    return !images || (images->downloadsUnderWay() == 0 && images->queuedKeys().empty());
}

bool busy() {
    const auto& layer = ui::LayerController::instance().webWaiterLayer();
    return layer && layer->isWaiting();
}

// Applies to every war screen: a running or queued download, or a waiting layer, holds them all
// back, even with the right window open.
bool ready() {
    return picturesIn() && !busy();
}

using K = MainShellWalk::Step::Kind;
// Frame counts shared by the three chapters: kSettle follows a screen's appearance, and kReply is
// added where a tap's result has no screen name to wait for.
constexpr int kSettle = 30;
constexpr int kReply = 40;

// From home to the war's window of the phase.
std::vector<MainShellWalk::Step> toWar() {
    // Ends on the tap itself. The same button leads to a different window in each phase, so the
    // caller's first step has to wait for the window it expects.
    return {
        {K::WaitShown, "the guild cell", "home-guild-cell", 900},
        {K::Tap, "open the hub", "home-guild-cell", 0},
        {K::WaitShown, "guild hub", "guild-hub", 0},
        {K::WaitFrames, "guild hub shown", "", kSettle},
        {K::Tap, "the guild war", "btn_banghuizhan", 0},
    };
}

// Both lists are taken by value, so moving the steps out of the second touches nothing of the
// caller's. The order is kept: the 5 steps of toWar() and the 16 of the sign-up give 21.
std::vector<MainShellWalk::Step> then(std::vector<MainShellWalk::Step> steps,
                                      std::vector<MainShellWalk::Step> more) {
    for (auto& step : more) steps.push_back(std::move(step));
    return steps;
}

}  // namespace

// The sign-up happens within one window: guild-war-signed shows once the fight button is visible,
// which is also the button tapped next. The rules must be closed first, since the sign-up's names
// give null while they are open.
std::vector<MainShellWalk::Step> guildWarSignupWalk() {
    return then(toWar(), {
                             {K::WaitShown, "the signed-up guilds", "guild-war-signup", 2400},
                             {K::WaitFrames, "sign-up shown", "", kSettle},
                             {K::Tap, "the rules", "btn_banghuizhan_guize", 0},
                             {K::WaitShown, "the rules", "guild-war-rules", 0},
                             {K::WaitFrames, "rules shown", "", kSettle},
                             {K::Tap, "close the rules", "Window_banghuizhan_guize.btn_close", 0},
                             {K::WaitFrames, "rules closed", "", 15},
                             {K::Tap, "sign the guild up", "btn_banghuizhan_baoming", 0},
                             {K::WaitShown, "the guild signed up", "guild-war-signed", 2400},
                             {K::WaitFrames, "signed up shown", "", kSettle},
                             {K::Tap, "enter the fight", "btn_banghuizhan_chuzhan", 0},
                             {K::WaitFrames, "in the fight", "", kReply + kSettle},
                             {K::Tap, "close the sign-up", "Window_banghuizhan_baoming.btn_close", 0},
                             {K::WaitFrames, "sign-up closed", "", 15},
                             {K::Tap, "close the hub", "WindowBanghuiMain.btn_close", 0},
                             {K::WaitFrames, "hub closed", "", 15},
                         });
}

// The report is closed before the board, and the board before the hub, so each close button
// belongs to the topmost window.
std::vector<MainShellWalk::Step> guildWarBattleWalk() {
    return then(toWar(), {
                             {K::WaitShown, "the battle's board", "guild-war-battle", 2400},
                             {K::WaitFrames, "board shown", "", kSettle},
                             {K::Tap, "the match report", "btn_banghuizhan_zhanbao", 0},
                             {K::WaitShown, "the match report", "guild-war-report", 0},
                             {K::WaitFrames, "report shown", "", kSettle},
                             {K::Tap, "close the report", "Window_banghuizhan_zhanbao.btn_close", 0},
                             {K::WaitFrames, "report closed", "", 15},
                             {K::Tap, "close the board", "Window_banghuizhan_zhandou.btn_close", 0},
                             {K::WaitFrames, "board closed", "", 15},
                             {K::Tap, "close the hub", "WindowBanghuiMain.btn_close", 0},
                             {K::WaitFrames, "hub closed", "", 15},
                         });
}

// Closing the reward brings the board back to the top, so the second claim taps the same button as
// the first. The refusal has no screen name, so the walk just waits 30 frames.
std::vector<MainShellWalk::Step> guildWarRewardsWalk() {
    return then(toWar(), {
                             {K::WaitShown, "the final board", "guild-war-rewards", 2400},
                             {K::WaitFrames, "board shown", "", kSettle},
                             {K::Tap, "claim the reward", "btn_banghuizhan_lingqujiangli", 0},
                             {K::WaitShown, "the reward", "guild-war-claimed", 2400},
                             {K::WaitFrames, "reward shown", "", kSettle},
                             {K::Tap, "close the reward", "WindowLibao.btn_close", 0},
                             {K::WaitFrames, "reward closed", "", 15},
                             {K::Tap, "claim again", "btn_banghuizhan_lingqujiangli", 0},
                             {K::WaitFrames, "second claim refused", "", kSettle},
                             {K::Tap, "close the board", "Window_banghuizhan_zhandou.btn_close", 0},
                             {K::WaitFrames, "board closed", "", 15},
                             {K::Tap, "close the hub", "WindowBanghuiMain.btn_close", 0},
                             {K::WaitFrames, "hub closed", "", 15},
                         });
}

std::shared_ptr<rt::DisplayObject> guildWarScreen(const std::string& screen) {
    if (!ready()) return nullptr;
    if (screen == "guild-war-claimed") {
        const auto reward = opened<view::CommonRewardWindow>();
        // The reward window is a common one, so it counts as the war's only with the final board
        // open as well.
        return reward && opened<view::BanghuizhanLingjiangWindow>() ? reward : nullptr;
    }
    if (screen == "guild-war-rules") return opened<view::BanghuizhanGuizeWindow>();
    if (screen == "guild-war-report") {
        const auto report = opened<view::BanghuizhanZhanbaoWindow>();
        // An open report with an empty text is still unfilled and gives null.
        return report && report->_fnt_zhanbao && !report->_fnt_zhanbao->text().empty() ? report : nullptr;
    }
    // The sign-up and the boards stay open under these windows, so without this check their names
    // would still match while covered.
    if (opened<view::BanghuizhanGuizeWindow>() || opened<view::BanghuizhanZhanbaoWindow>() ||
        opened<view::CommonRewardWindow>())
        return nullptr;
    if (screen == "guild-war-signup" || screen == "guild-war-signed") {
        const auto signUp = opened<view::BanghuizhanBaomingWindow>();
        // The window alone isn't enough: its list must show the row guild_11, which tells that the
        // guilds have been filled in.
        if (!signUp || !view::shownRow(signUp->_scroll.get(), "guild_" + std::to_string(kListed)))
            return nullptr;
        const bool signed_ = signUp->_btn_banghuizhan_chuzhan->visible();
        // Both names share one window, and the fight button's visibility decides between them.
        // With the button hidden, guild-war-signup gives false == false and matches, while
        // guild-war-signed gives true == false and doesn't.
        return (screen == "guild-war-signed") == signed_ ? signUp : nullptr;
    }
    // Both boards are handled through their common base, which holds the list. A name that fits
    // neither leaves the pointer null, and the result is null too.
    std::shared_ptr<view::BanghuizhanBoardWindow> board;
    if (screen == "guild-war-battle") board = opened<view::BanghuizhanZhandouWindow>();
    if (screen == "guild-war-rewards") board = opened<view::BanghuizhanLingjiangWindow>();
    // The boards' rows are named score_ and the guild's number, here score_11, unlike the
    // sign-up's guild_11.
    return board && view::shownRow(board->_scroll.get(), "score_" + std::to_string(kListed)) ? board
                                                                                             : nullptr;
}

std::vector<ScreenShots::Screen> guildWarScreens() {
    std::vector<ScreenShots::Screen> screens;
    // Each entry copies its name into the lambda and asks guildWarScreen() anew on each call, so
    // no window is kept alive by the list.
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return guildWarScreen(screen); }});
    return screens;
}
