/*
 * Walks the reward window and the daily tasks, and finds the screens and buttons those steps name.
 * The steps hold strings; rewardsScreen turns a string into the object on show or null, for the
 * waits, for two taps whose button sits in a list row, and for the pictures. Answers come from the
 * windows open at the time of the call, with no state kept here. Most screens are reported only
 * once their pictures are in, so the steps need no separate picture wait.
 */
#include "RewardsWalk.h"

#include "models/DailyquestModel.h"
#include "net/ImageCache.h"
#include "runtime/DisplayObject.h"
#include "ui/Button.h"
#include "ui/Material_Base.h"
#include "ui/ScrollController.h"
#include "ui/ScrollControllerMax.h"
#include "ui/TabController.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/YijianRewardWindow.h"
#include "view/dongfu/DailyTaskWindow.h"
#include "view/dongfu/LibaoWindow.h"
#include "view/dongfu/RewardWindow.h"
#include "view/qiyu/Item_Copy_QiyuScene.h"
#include "view/qiyu/Wnd_QiyuScene.h"
#include "xmldata/tables/RewardTables.h"

namespace {

// "rewards-claim-first" and the "daily-go-" names are missing on purpose of the lookup: they give
// buttons to tap, not screens to picture.
constexpr const char* kScreens[] = {"daily-jump",   "daily-chest-reward", "daily-tasks",  "rewards-onekey",
                                    "rewards-pack", "rewards-level",      "rewards-login"};
constexpr int kPictureFrames = 2400;

template <class W>
std::shared_ptr<W> opened() {
    return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
}

// No picture is still downloading (the reward icons').
bool picturesIn() {
    const auto* images = net::ImageCache::current();
    return !images || (images->downloadsUnderWay() == 0 && images->queuedKeys().empty());
}

// Serves whichever of the two tabs has the focus; the walk uses it on the login days. The page is
// a borrowed pointer, valid because the window is held for the whole call. No window, no list or
// no first row gives null.
std::shared_ptr<rt::DisplayObject> firstClaim() {
    const auto window = opened<view::RewardWindow>();
    if (!window || !window->tabController) return nullptr;
    const auto focused = window->tabController->focused();
    const view::RewardListScene* page = nullptr;
    if (focused == window->_btn_denglu) page = window->dengluScene.get();
    if (focused == window->_btn_shengji) page = window->shengjiScene.get();
    if (!page || !page->scroller()) return nullptr;
    const auto row =
        std::dynamic_pointer_cast<view::RewardItem_New>(page->scroller()->getRealyItemByIndex(0));
    return row ? row->_btn_lingqu : nullptr;
}

std::shared_ptr<rt::DisplayObject> goButton(const std::string& keyword) {
    const auto window = opened<view::DailyTaskWindow>();
    if (!window || !window->_scroll_task) return nullptr;
    // The loop has no bound of its own: it ends at the first index that yields no task row, so
    // rows are expected without gaps from 0 on.
    for (int i = 0;; ++i) {
        const auto row =
            std::dynamic_pointer_cast<view::Item_DailyTask>(window->_scroll_task->getRealyItemByIndex(i));
        if (!row) return nullptr;
        // The pointer form of any_cast gives null for another type instead of throwing, so a row
        // with other data is passed over.
        const auto* quest = std::any_cast<std::shared_ptr<models::DailyQuestData>>(&row->data());
        if (quest && *quest && (*quest)->questNode->guide_type == keyword) return row->_btn_qianwang;
    }
}

// The reward window on the tab of that button, with nothing over it.
std::shared_ptr<rt::DisplayObject> rewardTab(bool denglu) {
    const auto window = opened<view::RewardWindow>();
    // The tab keeps its focus under a gift pack or the one-key rewards, so both must be ruled out,
    // or the tab would be reported while covered.
    if (!window || !window->tabController || opened<view::LibaoWindow>() ||
        opened<view::YijianRewardWindow>())
        return nullptr;
    const auto tab = denglu ? window->_btn_denglu : window->_btn_shengji;
    return window->tabController->focused() == tab && picturesIn() ? window : nullptr;
}

}  // namespace

// The first claim has to come while the login tab has the focus, because the button is looked up
// on the focused page. Each window is closed before the next part begins, except the daily tasks,
// which the go button leaves. No step closes the encounter map, so the chapter ends on it.
std::vector<MainShellWalk::Step> rewardsWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 45;
    return {
        {K::Tap, "open the rewards", "mc_jiangli", 0},
        {K::WaitShown, "login-day rewards", "rewards-login", kPictureFrames},
        {K::WaitFrames, "login-day rewards shown", "", settle},
        {K::Tap, "claim the first day", "rewards-claim-first", 0},
        {K::WaitShown, "the day's gift pack", "rewards-pack", kPictureFrames},
        {K::WaitFrames, "the day's gift pack shown", "", settle},
        {K::Tap, "close the gift pack", "WindowLibao.btn_queding", 0},
        {K::WaitFrames, "gift pack closed", "", 15},
        {K::Tap, "the level tab", "WindowReward.btn_shengji", 0},
        {K::WaitShown, "level-up rewards", "rewards-level", kPictureFrames},
        {K::WaitFrames, "level-up rewards shown", "", settle},
        {K::Tap, "claim every level", "SceneShengjiReward.BtnYijian", 0},
        {K::WaitShown, "the one-key rewards", "rewards-onekey", kPictureFrames},
        {K::WaitFrames, "the one-key rewards shown", "", settle},
        {K::Tap, "close the one-key rewards", "WindowYijian_reward.btn_close", 0},
        {K::WaitFrames, "one-key rewards closed", "", 15},
        {K::Tap, "close the rewards", "WindowReward.btn_close", 0},
        {K::WaitFrames, "rewards closed", "", 15},
        {K::Tap, "open the daily tasks", "mc_meirirenwu", 0},
        {K::WaitShown, "daily tasks", "daily-tasks", kPictureFrames},
        {K::WaitFrames, "daily tasks shown", "", settle},
        {K::Tap, "claim the first chest", "WindowDailyTask.btn_baoxiang1", 0},
        {K::WaitShown, "the chest's reward", "daily-chest-reward", kPictureFrames},
        {K::WaitFrames, "the chest's reward shown", "", settle},
        {K::Tap, "close the chest's reward", "WindowLibao.btn_queding", 0},
        {K::WaitFrames, "chest's reward closed", "", 15},
        {K::Tap, "go to the encounters", "daily-go-qiyu", 0},
        {K::WaitShown, "the encounter map", "daily-jump", kPictureFrames},
        {K::WaitFrames, "the encounter map shown", "", settle},
    };
}

std::shared_ptr<rt::DisplayObject> rewardsScreen(const std::string& screen) {
    if (screen == "rewards-claim-first") return firstClaim();
    // The prefix is 9 characters long, so "daily-go-qiyu" leaves "qiyu", which goButton compares
    // with each quest's guide_type.
    if (screen.rfind("daily-go-", 0) == 0) return goButton(screen.substr(9));
    const bool awaited = MainShellWalk::awaited() == screen;
    if (screen == "rewards-login") return rewardTab(true);
    if (screen == "rewards-level") return rewardTab(false);
    if (screen == "rewards-pack") {
        const auto pack = opened<view::LibaoWindow>();
        // The reward window must be open too, so a gift pack opened from elsewhere is not taken
        // for the day's.
        return pack && opened<view::RewardWindow>() && picturesIn() ? pack : nullptr;
    }
    if (screen == "rewards-onekey") {
        const auto all = opened<view::YijianRewardWindow>();
        return all && picturesIn() ? all : nullptr;
    }
    const auto daily = opened<view::DailyTaskWindow>();
    // Null while the chest's reward is open, and true again once it closes. Pictures are not
    // checked for this one.
    if (screen == "daily-tasks") return daily && !opened<view::CommonRewardWindow>() ? daily : nullptr;
    if (screen == "daily-chest-reward") {
        const auto reward = opened<view::CommonRewardWindow>();
        return reward && daily && picturesIn() ? reward : nullptr;
    }
    if (screen == "daily-jump") {
        // The map is not proof of a jump by itself, so it answers only while the walk waits for it
        // and after the daily task window has gone.
        if (!awaited || daily) return nullptr;
        auto* scene = view::Wnd_QiyuScene::openScene();
        // Another window still open would cover the map, so that counts as not arrived.
        if (!scene || ui::WindowManager::hasWindowOpen()) return nullptr;
        // The map's rows once slid in: the last, which slides longest, stands still.
        const auto& rows = scene->guanqiaItems();
        if (!rows.empty()) return rows.back();
        // A map without rows has nothing sliding in to wait for, so the scene's own material
        // stands for it.
        return scene->material();
    }
    return nullptr;
}

std::vector<ScreenShots::Screen> rewardsScreens() {
    std::vector<ScreenShots::Screen> screens;
    // The name is copied into each closure, and the lookup runs anew at every call.
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return rewardsScreen(screen); }});
    return screens;
}
