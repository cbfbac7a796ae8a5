#include "FriendWalk.h"

#include "lightmvc/Context.h"
#include "models/FriendModel.h"
#include "models/UserModel.h"
#include "net/ImageCache.h"
#include "runtime/DisplayObject.h"
#include "ui/InputField.h"
#include "ui/JinggaoWindow.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/_LayerBase.h"
#include "view/dongfu/HaoyouWindow.h"

namespace {

// "friends-add" and "friends-delete-ask" name the add window and the
// delete's confirm between the named moments.
constexpr const char* kScreens[] = {"friends-add-empty", "friends-add",  "friends-delete-ask",
                                    "friends-gift-done", "friends-gift", "friends-added",
                                    "friends-deleted",   "friends"};

template <class W>
std::shared_ptr<W> opened() {
    return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
}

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
    return !images || (images->downloadsUnderWay() == 0 && images->queuedKeys().empty());
}

// Not while the home's walk waits for its friend entrance (the same window).
bool friendsMoment() {
    return MainShellWalk::awaited() != "home-friends";
}

bool giftCollected() {
    auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
    return user && user->hasSendFriendYongqi(kWalkGiftFriend);
}

std::string row(int uid, const char* button) {
    return "item_haoyou_" + std::to_string(uid) + "." + button;
}

}  // namespace

std::vector<MainShellWalk::Step> friendWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    const std::string add = "WindowTianjiahaoyou.";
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

std::shared_ptr<rt::DisplayObject> friendScreen(const std::string& screen) {
    const auto list = opened<view::HaoyouWindow>();
    if (!list || !friendsMoment()) return nullptr;
    const bool awaited = MainShellWalk::awaited() == screen;
    if (const auto ask = opened<ui::JinggaoWindow>()) return screen == "friends-delete-ask" ? ask : nullptr;
    if (const auto add = opened<view::TianjiaHaoyouWindow>()) {
        if (screen == "friends-add-empty") return awaited && floatingText() ? add : nullptr;
        return screen == "friends-add" ? add : nullptr;
    }
    // The list between the named moments too, once its portraits are in.
    if (screen == "friends") return picturesIn() ? list : nullptr;
    if (!awaited || !floatingText()) return nullptr;
    if (screen == "friends-gift" || screen == "friends-gift-done") return giftCollected() ? list : nullptr;
    if (screen == "friends-added") return hasFriend("东方不败") ? list : nullptr;
    if (screen == "friends-deleted") return !hasFriend("<b>蓝凤凰</b>") ? list : nullptr;
    return nullptr;
}

std::vector<ScreenShots::Screen> friendScreens() {
    std::vector<ScreenShots::Screen> screens;
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return friendScreen(screen); }});
    return screens;
}
