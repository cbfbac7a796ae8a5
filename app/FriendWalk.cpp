/*
 * Scripts the walk's stretches through the friend list and the recruitment, and tells which of
 * their moments is on the screen. friendWalk() and recruitWalk() return plain lists of taps, typed
 * texts and waits. A WaitShown step names a screen, and friendScreen() answers that name with the
 * window it stands for, or nullptr. Names starting with "recruit" go on to recruitScreen(); the
 * others are settled from the friend windows. Moments that look alike are told apart by the
 * models, by the window on top and by the name the walk is waiting for, so several answers rely on
 * the steps running in their listed order.
 */
#include "FriendWalk.h"

#include "lightmvc/Context.h"
#include "models/FriendModel.h"
#include "models/UserModel.h"
#include "models/ZhanyouModel.h"
#include "net/ImageCache.h"
#include "runtime/DisplayObject.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/JinggaoWindow.h"
#include "ui/LabelSwitch.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/_LayerBase.h"
#include "view/common/CommonRewardWindow.h"
#include "view/dongfu/HaoyouWindow.h"
#include "view/dongfu/MDI_Zhanyouzhaomu.h"
#include "view/dongfu/ZhanyouzhaomuWindow.h"

namespace {

// "friends-add" and "friends-delete-ask" name the add window and the
// delete's confirm between the named moments.
constexpr const char* kRecruitScreens[] = {"recruit-bound",
                                           "recruit-claimed",
                                           "recruit-copied",
                                           "recruit-wrong-code",
                                           "recruit-rewards-recharge",
                                           "recruit-rewards-level",
                                           "recruit-reward-shown",
                                           "recruit"};

// "friends" answers whenever the bare list shows with its portraits in, even under a floating
// text, so it stands after the text moments. For the same reason "friends-add-empty" stands before
// "friends-add", which answers for the add window in either state.
constexpr const char* kScreens[] = {"friends-add-empty", "friends-add",  "friends-delete-ask",
                                    "friends-gift-done", "friends-gift", "friends-added",
                                    "friends-deleted",   "friends"};

template <class W>
std::shared_ptr<W> opened() {
    return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
}

// Anything on the float layer counts, whatever put it there. Callers therefore pair this with the
// awaited name, and the walk waits for an old text to go before it provokes the next one.
bool floatingText() {
    const auto& floats = ui::LayerController::instance().floatLayer();
    return floats && floats->scene() && floats->scene()->numChildren() > 0;
}

bool hasFriend(const std::string& name) {
    auto* friends = lightmvc::Context::getInjectInstance<models::FriendModel>();
    return friends && friends->checkIfisFriend(name);
}

// No portrait is still downloading.
bool picturesIn() {
    const auto* images = net::ImageCache::current();
    // A key still queued counts as missing just like a running download. Without a cache there is
    // nothing to wait for, so the pictures count as in.
    return !images || (images->downloadsUnderWay() == 0 && images->queuedKeys().empty());
}

// While the walk is at this chapter's friend moments: the last screen it
// waited for is one of them (the home's walk opens the same window for its
// friend entrance).
bool friendsMoment() {
    // Kept between calls because the awaited name can be empty, and the list should still answer
    // then. After a wait for "friends-gift" the following empty name leaves last unchanged and the
    // result stays true; a wait for a name outside the chapter, such as "home", turns it false.
    static std::string last;
    const std::string& awaited = MainShellWalk::awaited();
    if (!awaited.empty()) last = awaited;
    return last == "friends" || last.rfind("friends-", 0) == 0;
}

bool giftCollected() {
    auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
    return user && user->hasSendFriendYongqi(kWalkGiftFriend);
}

// Gives the tap target of a button in a friend's row: 20002 with "btn_fuli" becomes
// "item_haoyou_20002.btn_fuli".
std::string row(int uid, const char* button) {
    return "item_haoyou_" + std::to_string(uid) + "." + button;
}

}  // namespace

// The gift is tapped twice on the same row, first to collect it and then to meet the refusal. The
// add comes before the delete, and the window is closed last so that the next stretch can start
// from home.
std::vector<MainShellWalk::Step> friendWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    const std::string add = "WindowTianjiahaoyou.";
    // A short wait of 10 frames follows a text moment while the text is still up, then 75 frames
    // let it go. The second wait matters: "friends-gift" and "friends-gift-done" test the same
    // conditions, so a leftover gift text would pass for the refusal.
    return {
        {K::Tap, "home for the friends", "btn_dongfu", 0},
        {K::WaitShown, "home before the friends", "home", 0},
        {K::WaitFrames, "home before the friends shown", "", settle},
        {K::Tap, "open the friends", "btn_haoyou", 0},
        {K::WaitShown, "friends with their portraits", "friends", 2400},
        {K::WaitFrames, "friends shown", "", settle},
        {K::Tap, "collect a friend's gift", row(kWalkGiftFriend, "btn_fuli"), 0},
        {K::WaitShown, "gift collected", "friends-gift", 0},
        {K::WaitFrames, "gift collected shown", "", 10},
        {K::WaitFrames, "gift's text gone", "", 75},
        {K::Tap, "the collected row's gift again", row(kWalkGiftFriend, "btn_fuli"), 0},
        {K::WaitShown, "gift already collected", "friends-gift-done", 0},
        {K::WaitFrames, "gift refusal shown", "", 10},
        {K::WaitFrames, "gift refusal gone", "", 75},
        {K::Tap, "open the add window", "WindowHaoyou.btn_tianjiahaoyou", 0},
        {K::WaitFrames, "add window open", "", settle},
        {K::Tap, "confirm nothing typed", add + "btn_queding", 0},
        {K::WaitShown, "nothing typed refused", "friends-add-empty", 0},
        {K::WaitFrames, "refusal shown", "", 10},
        {K::Tap, "a random name", add + "btn_suiji", 0},
        {K::WaitFrames, "random name in", "", settle},
        {K::Tap, "add the random name", add + "btn_queding", 0},
        {K::WaitShown, "friend added", "friends-added", 0},
        {K::WaitFrames, "friend added shown", "", 10},
        {K::WaitFrames, "added text gone", "", 75},
        {K::Tap, "delete a friend", row(kWalkDeletedFriend, "btn_shanchu"), 0},
        {K::WaitFrames, "delete asked", "", settle},
        {K::Tap, "confirm the delete", "WindowJinggao.btn_queding", 0},
        {K::WaitShown, "friend deleted", "friends-deleted", 0},
        {K::WaitFrames, "friend deleted shown", "", 10},
        {K::Tap, "close the friends", "WindowHaoyou.btn_close", 0},
        {K::WaitFrames, "friends closed", "", 15},
    };
}

// The wrong code has to come before the right one, because "recruit-wrong-code" shows only while
// the model still needs a code. The claim likewise comes before the recharge tab, since it is made
// in a row of the level rewards.
std::vector<MainShellWalk::Step> recruitWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    const std::string recruit = "WindowZhanyouzhaomu.";
    const std::string entry = "Mc_Zhaomu_Zhiqian.";
    // With the header's constants this is "item_zhaomu_20015_4.btn_lingqu": the comrade's id, then
    // the row.
    const std::string claimed = "item_zhaomu_" + std::to_string(kWalkClaimedComrade) + "_" +
                                std::to_string(kWalkClaimedRow) + ".btn_lingqu";
    // The 7 at the right code is the length of the wrong code left in the field, so the two have
    // to change together. As with the friends, the 75 frame waits keep one text from being taken
    // for the next.
    return {
        {K::Tap, "home for the recruitment", "btn_dongfu", 0},
        {K::WaitShown, "home before the recruitment", "home", 0},
        {K::WaitFrames, "home before the recruitment shown", "", settle},
        {K::Tap, "open the menu", "btn_shezhi", 0},
        {K::WaitFrames, "menu open with the recruitment data", "", settle},
        {K::Tap, "open the recruitment", "btn_zhanyouzhaomu", 0},
        {K::WaitShown, "recruitment", "recruit", 0},
        {K::WaitFrames, "recruitment shown", "", settle},
        {K::Tap, "copy the own code", recruit + "Btn_cdkey_copy", 0},
        {K::WaitShown, "code copied", "recruit-copied", 0},
        {K::WaitFrames, "code copied shown", "", 10},
        {K::WaitFrames, "copy's text gone", "", 75},
        {K::Tap, "the code field", entry + "fnt_shuru_cdkey", 0},
        {K::Type, "type a wrong code", "VS99999", 0},
        {K::Tap, "confirm the wrong code", entry + "Btn_queding", 0},
        {K::WaitShown, "wrong code refused", "recruit-wrong-code", 0},
        {K::WaitFrames, "wrong code refusal shown", "", 10},
        {K::WaitFrames, "wrong code refusal gone", "", 75},
        {K::Tap, "the code field again", entry + "fnt_shuru_cdkey", 0},
        {K::Type, "type the right code over the wrong one", "VS20001", 7},
        {K::Tap, "confirm the right code", entry + "Btn_queding", 0},
        {K::WaitShown, "recruiter bound", "recruit-bound", 2400},
        {K::WaitFrames, "recruiter bound shown", "", settle},
        {K::Tap, "close the gift", "btn_close", 0},
        {K::WaitFrames, "gift closed", "", 15},
        {K::Tap, "open the rewards", recruit + "Btn_zhaomu_lingjiang", 0},
        {K::WaitShown, "level rewards", "recruit-rewards-level", 2400},
        {K::WaitFrames, "level rewards shown", "", settle},
        {K::Tap, "claim a comrade's reward", claimed, 0},
        {K::WaitShown, "reward claimed", "recruit-claimed", 2400},
        {K::WaitFrames, "reward claimed shown", "", settle},
        {K::Tap, "close the claimed reward", "btn_close", 0},
        {K::WaitFrames, "claimed reward closed", "", 15},
        {K::Tap, "the recharge tab", "WindowZhaomuReward.Tab_btn_chongzhii_reward", 0},
        {K::WaitShown, "recharge rewards", "recruit-rewards-recharge", 2400},
        {K::WaitFrames, "recharge rewards shown", "", settle},
        {K::Tap, "close the rewards", "WindowZhaomuReward.btn_close", 0},
        {K::WaitFrames, "rewards closed", "", 15},
        {K::Tap, "close the recruitment", recruit + "btn_close", 0},
        {K::WaitFrames, "recruitment closed", "", 15},
    };
}

namespace {

// Needs both the mediator and the window before it reads the tab button. recruitScreen() takes the
// recharge tab to be the case where this is false.
bool levelTabShown() {
    const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_ZhanyouReward>();
    const auto window = opened<view::ZhaomuRewardWindow>();
    return mediator && window && window->_Tab_btn_dengji_reward->isSelected();
}

// Looks from the topmost window down: the gift, then the rewards, then the recruitment itself.
// Each of the upper two settles the answer for any name while it is open, so a covered window is
// not reported.
std::shared_ptr<rt::DisplayObject> recruitScreen(const std::string& screen) {
    const auto recruit = opened<view::ZhanyouzhaomuWindow>();
    if (!recruit) return nullptr;
    const bool awaited = MainShellWalk::awaited() == screen;
    const auto gift = opened<view::CommonRewardWindow>();
    const auto rewards = opened<view::ZhaomuRewardWindow>();
    if (gift) {
        // Both gifts use the same window, and what lies beneath tells them apart: the gift for a
        // bound code opens without the rewards window, a claimed reward opens over it. The two
        // also have to be awaited and have their pictures in.
        if (screen == "recruit-bound") return awaited && !rewards && picturesIn() ? gift : nullptr;
        if (screen == "recruit-claimed") return awaited && rewards && picturesIn() ? gift : nullptr;
        // Between the named moments.
        return screen == "recruit-reward-shown" ? gift : nullptr;
    }
    if (rewards) {
        // The reward tabs wait for their pictures, which is why their steps allow 2400.
        if (!picturesIn()) return nullptr;
        const bool level = levelTabShown();
        if (screen == "recruit-rewards-level") return level ? rewards : nullptr;
        if (screen == "recruit-rewards-recharge") return !level ? rewards : nullptr;
        return nullptr;
    }
    // Answered before the text checks, so the plain window also shows under a floating text; its
    // name therefore comes last in kRecruitScreens.
    if (screen == "recruit") return recruit;
    if (!awaited || !floatingText()) return nullptr;
    if (screen == "recruit-copied") return recruit;
    auto* model = lightmvc::Context::getInjectInstance<models::ZhanyouModel>();
    // A floating text alone could be any message. That the model still needs a code shows that the
    // typed one was not accepted.
    if (screen == "recruit-wrong-code") return model && model->needInputYaoqingCode() ? recruit : nullptr;
    return nullptr;
}

}  // namespace

std::shared_ptr<rt::DisplayObject> friendScreen(const std::string& screen) {
    if (screen.rfind("recruit", 0) == 0) return recruitScreen(screen);
    const auto list = opened<view::HaoyouWindow>();
    // The list window alone is not enough, since another part of the walk opens it too.
    // friendsMoment() runs only with the list open, so its memory is updated only then.
    if (!list || !friendsMoment()) return nullptr;
    const bool awaited = MainShellWalk::awaited() == screen;
    // The confirm and the add window each return for any name while open. "friends-added" and
    // "friends-deleted" can thus show only after these windows have closed.
    if (const auto ask = opened<ui::JinggaoWindow>()) return screen == "friends-delete-ask" ? ask : nullptr;
    if (const auto add = opened<view::TianjiaHaoyouWindow>()) {
        if (screen == "friends-add-empty") return awaited && floatingText() ? add : nullptr;
        return screen == "friends-add" ? add : nullptr;
    }
    // The list between the named moments too, once its portraits are in.
    if (screen == "friends") return picturesIn() ? list : nullptr;
    if (!awaited || !floatingText()) return nullptr;
    if (screen == "friends-gift" || screen == "friends-gift-done") return giftCollected() ? list : nullptr;
    // The walk adds whatever name the random button puts in, yet this checks a fixed one, so the
    // moment depends on that name being drawn.
    if (screen == "friends-added") return hasFriend("东方不败") ? list : nullptr;
    // The walk deletes by the id kWalkDeletedFriend while this looks up a name. Both must stand
    // for the same friend, so change them together.
    if (screen == "friends-deleted") return !hasFriend("蓝凤凰") ? list : nullptr;
    return nullptr;
}

// Puts the recruitment's names before the friends' and keeps the order inside each table. The
// closures hold their own copy of the name and work out the answer anew at each call.
std::vector<ScreenShots::Screen> friendScreens() {
    std::vector<ScreenShots::Screen> screens;
    for (const char* name : kRecruitScreens)
        screens.push_back({name, [screen = std::string(name)] { return friendScreen(screen); }});
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return friendScreen(screen); }});
    return screens;
}
