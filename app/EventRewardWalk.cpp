/*
 * Scripts three tours, through the event hub's reward tiers, the travelling merchant's exchanges
 * and the growth plan, and recognises the screens they wait for. Each tour is a list of steps
 * whose WaitShown names are partly defined here and partly elsewhere, such as home or vip.
 * eventRewardScreen() matches a name only while the walk awaits it, then checks the open window,
 * the hub's current page, the reward window or a floating text. A special name waits for pictures:
 * awaitedHere() remembers the screen awaited just before it, so that screen must still be up when
 * its pictures are complete. That memory is shared by all calls.
 */
#include "EventRewardWalk.h"

#include <algorithm>
#include <iterator>

#include "lightmvc/Context.h"
#include "net/ImageCache.h"
#include "runtime/DisplayObject.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/huodong/GrowthPlanWindow.h"
#include "view/huodong/HuodongWindows.h"
#include "view/huodong/IHuodongItem.h"
#include "view/huodong/MDI_HuodongNew.h"
#include "view/huodong/ShoujiDuihuanWindow.h"

namespace {

// The reward, refused, filled and bought screens lie over or extend a plain one, and each stands
// before it here. The name for the pictures is left out on purpose of the lookup in awaitedHere(),
// which must not take it for a screen.
constexpr const char* kScreens[] = {"event-recharge-reward", "event-level-reward", "event-recharge-refused",
                                    "event-recharge",        "event-level",        "merchant-reward",
                                    "merchant-filled",       "merchant",           "growth-plan-reward",
                                    "growth-plan-bought",    "growth-plan"};

// Waited for after a screen of this list, until its pictures have come.
constexpr const char* kPicturesIn = "event-rewards-pictures-in";

// Complete means nothing is downloading and nothing is queued; checking only the downloads would
// miss pictures not yet begun. With no image cache there is nothing to wait for, so the answer is
// true.
bool picturesIn() {
    const auto* images = net::ImageCache::current();
    return !images || (images->downloadsUnderWay() == 0 && images->queuedKeys().empty());
}

bool floatingText() {
    const auto& floats = ui::LayerController::instance().floatLayer();
    return floats && floats->scene() && floats->scene()->numChildren() > 0;
}

template <class W>
std::shared_ptr<W> opened() {
    return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
}

// The hub's page on show when it serves that event type.
std::shared_ptr<rt::DisplayObject> hubPage(const char* type) {
    // The mediator's page list is trusted only while the hub window itself is open.
    if (!opened<view::HuodongNewWindow>()) return nullptr;
    const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_HuodongNew>();
    if (!mediator) return nullptr;
    const int index = mediator->currentIndex();
    // The negative test must come before the cast to size_t below, which would turn -1 into a huge
    // index; an empty page list fails here too, as index 0 is not below size 0.
    if (index < 0 || index >= static_cast<int>(mediator->pages().size())) return nullptr;
    const auto& page = mediator->pages()[static_cast<std::size_t>(index)];
    const auto* item = dynamic_cast<const view::IHuodongItem*>(page.get());
    // A page that is null or does not implement IHuodongItem leaves item null and is never
    // matched.
    return item && item->type() == type ? page : nullptr;
}

}  // namespace

std::vector<MainShellWalk::Step> eventTiersWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    // This wait and the ones for pictures carry their own number in the last field, where the
    // other WaitShown steps pass 0.
    constexpr int carousel = 1800;
    constexpr int pictures = 2400;
    // The wait for pictures always follows directly on the wait for the screen they belong to; a
    // different awaited name in between would clear the memory in awaitedHere(). The refused claim
    // comes after the first reward is closed, since an open reward hides that screen.
    return {
        {K::Tap, "home for the event rewards", "btn_dongfu", 0},
        {K::WaitShown, "home before the event rewards", "home", 0},
        {K::WaitFrames, "home before the event rewards shown", "", settle},
        {K::WaitShown, "the carousel's event cell", "event-cell", carousel},
        {K::Tap, "open the event hub", "event-cell", 0},
        {K::WaitShown, "event hub", "event-hub", 0},
        {K::WaitFrames, "event hub shown", "", settle},
        {K::Tap, "the recharge rewards' icon", "event-icon-chongzhi", 0},
        {K::WaitShown, "recharge rewards", "event-recharge", 0},
        {K::WaitShown, "recharge rewards' pictures in", kPicturesIn, pictures},
        {K::WaitFrames, "recharge rewards shown", "", settle},
        {K::Tap, "claim the 500 tier", "item_chongzhi_2.btn_lingqu", 0},
        {K::WaitShown, "the tier's reward", "event-recharge-reward", 0},
        {K::WaitShown, "the tier's reward pictures in", kPicturesIn, pictures},
        {K::WaitFrames, "the tier's reward shown", "", settle},
        {K::Tap, "close the reward", "btn_close", 0},
        {K::WaitFrames, "reward closed", "", 15},
        {K::Tap, "claim the 1000 tier", "item_chongzhi_3.btn_lingqu", 0},
        {K::WaitShown, "the tier refused", "event-recharge-refused", 0},
        {K::WaitFrames, "the tier refused shown", "", 45},
        {K::Tap, "the level race's icon", "event-icon-chongji", 0},
        {K::WaitShown, "level race", "event-level", 0},
        {K::WaitShown, "level race's pictures in", kPicturesIn, pictures},
        {K::WaitFrames, "level race shown", "", settle},
        {K::Tap, "claim the level 30 tier", "item_chongji_3.btn_lingqu", 0},
        {K::WaitShown, "the level tier's reward", "event-level-reward", 0},
        {K::WaitShown, "the level tier's reward pictures in", kPicturesIn, pictures},
        {K::WaitFrames, "the level tier's reward shown", "", settle},
        {K::Tap, "close the level reward", "btn_close", 0},
        {K::WaitFrames, "level reward closed", "", 15},
        {K::Tap, "close the hub", "WindowHuodongNew.btn_close", 0},
        {K::WaitFrames, "hub closed", "", 15},
    };
}

std::vector<MainShellWalk::Step> merchantWalk() {
    using K = MainShellWalk::Step::Kind;
    // The 60 frames waited on the map are two seconds at 30 frames a second, longer than the one
    // second between its checks.
    constexpr int settle = 30;
    constexpr int pictures = 2400;
    // The reward of the first exchange is closed before the spice is filled up, because
    // merchant-filled cannot match under an open reward window.
    return {
        {K::Tap, "the encounter map for the merchant", "btn_qiyu", 0},
        {K::WaitShown, "encounter map", "encounter", 0},
        // The map checks the merchant once a second.
        {K::WaitFrames, "the merchant in town", "", 60},
        {K::Tap, "the merchant", "mc_xiyufushang", 0},
        {K::WaitShown, "the merchant's window", "merchant", 0},
        {K::WaitShown, "the merchant's pictures in", kPicturesIn, pictures},
        {K::WaitFrames, "the merchant's window shown", "", settle},
        {K::Tap, "exchange the silk", "item_shouji_1.btn_exchange", 0},
        {K::WaitShown, "the exchange's reward", "merchant-reward", 0},
        {K::WaitShown, "the exchange's reward pictures in", kPicturesIn, pictures},
        {K::WaitFrames, "the exchange's reward shown", "", settle},
        {K::Tap, "close the exchange's reward", "btn_close", 0},
        {K::WaitFrames, "the exchange's reward closed", "", 15},
        {K::Tap, "fill up the spice", "item_shouji_2.btn_buqi", 0},
        {K::WaitShown, "the spice filled up", "merchant-filled", 0},
        {K::WaitFrames, "the spice filled up shown", "", 45},
        {K::Tap, "close the merchant", "WindowXiyufushang.btn_close", 0},
        {K::WaitFrames, "the merchant closed", "", 15},
    };
}

std::vector<MainShellWalk::Step> growthPlanWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    constexpr int pictures = 2400;
    // The plan is bought before a row is claimed, and the claim's reward is closed before the
    // plan. The reward here has no wait for pictures, unlike those of the hub and the merchant.
    return {
        {K::Tap, "the VIP icon for the plan", "mc_vip", 0},
        {K::WaitShown, "VIP window", "vip", 0},
        {K::WaitFrames, "VIP window shown", "", settle},
        {K::Tap, "the growth plan", "btn_jihua", 0},
        {K::WaitShown, "the growth plan", "growth-plan", 0},
        {K::WaitShown, "the growth plan's pictures in", kPicturesIn, pictures},
        {K::WaitFrames, "the growth plan shown", "", settle},
        {K::Tap, "buy the plan", "WindowJihua.btn_goumai", 0},
        {K::WaitShown, "the plan bought", "growth-plan-bought", 0},
        {K::WaitFrames, "the plan bought shown", "", 45},
        {K::Tap, "claim the level 30 row", "item_jihua_3.btn_lingqu", 0},
        {K::WaitShown, "the row's cash", "growth-plan-reward", 0},
        {K::WaitFrames, "the row's cash shown", "", settle},
        {K::Tap, "close the row's cash", "btn_close", 0},
        {K::WaitFrames, "the row's cash closed", "", 15},
        {K::Tap, "close the plan", "WindowJihua.btn_close", 0},
        {K::WaitFrames, "the plan closed", "", 15},
    };
}

namespace {

// The screen of this list the walk waits for, kept while it waits for that
// screen's pictures after it.
const std::string& awaitedHere() {
    // Static, so it outlives the call: it is updated only when this function runs, which must
    // therefore happen at least once while the screen itself is awaited.
    static std::string current;
    const std::string& awaited = MainShellWalk::awaited();
    // Example: awaiting merchant stores merchant, awaiting the pictures next leaves it stored, and
    // awaiting home afterwards empties it.
    if (std::find(std::begin(kScreens), std::end(kScreens), awaited) != std::end(kScreens))
        current = awaited;
    else if (awaited != kPicturesIn)
        current.clear();
    return current;
}

}  // namespace

// Gives the display object of the named screen, or nullptr while it is not awaited or not up. For
// the pictures' name it gives the remembered screen, once the image cache is idle.
std::shared_ptr<rt::DisplayObject> eventRewardScreen(const std::string& screen) {
    if (screen == kPicturesIn) {
        // A copy, because the nested call runs awaitedHere() again, which may write the static
        // string. The nesting ends after one level, since a remembered name is always one from
        // kScreens.
        const std::string kept = awaitedHere();
        return !kept.empty() && picturesIn() ? eventRewardScreen(kept) : nullptr;
    }
    // Each only while the walk waits for it: the hub's and the map's own
    // screens name these windows otherwise.
    if (awaitedHere() != screen) return nullptr;
    // One reward window class serves all three tours, so each reward screen also asks for the page
    // or window it was opened from.
    const auto reward = opened<view::CommonRewardWindow>();
    if (screen == "event-recharge-reward") return hubPage("chongzhi") ? reward : nullptr;
    if (screen == "event-level-reward") return hubPage("chongji") ? reward : nullptr;
    // An open reward covers whatever is below, so the plain screens do not match until it is
    // closed.
    if (reward && screen != "merchant-reward" && screen != "growth-plan-reward") return nullptr;
    // The page is returned rather than the text, which serves only as the sign that the claim was
    // answered.
    if (screen == "event-recharge-refused") return floatingText() ? hubPage("chongzhi") : nullptr;
    if (screen == "event-recharge") return hubPage("chongzhi");
    if (screen == "event-level") return hubPage("chongji");
    if (screen == "merchant-reward") return opened<view::ShoujiDuihuanWindow>() ? reward : nullptr;
    // The window looks open both before and after the fill, so the floating text marks the moment;
    // the words are not checked.
    if (screen == "merchant-filled") return floatingText() ? opened<view::ShoujiDuihuanWindow>() : nullptr;
    if (screen == "merchant") return opened<view::ShoujiDuihuanWindow>();
    if (screen == "growth-plan-reward") return opened<view::GrowthPlanWindow>() ? reward : nullptr;
    // The same rule as for the merchant: the open plan alone would already match growth-plan.
    if (screen == "growth-plan-bought") return floatingText() ? opened<view::GrowthPlanWindow>() : nullptr;
    if (screen == "growth-plan") return opened<view::GrowthPlanWindow>();
    return nullptr;
}

std::vector<ScreenShots::Screen> eventRewardScreens() {
    std::vector<ScreenShots::Screen> screens;
    // Entries follow the order of kScreens and test by name at each call, so the result changes
    // with what the walk awaits at that moment.
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return eventRewardScreen(screen); }});
    return screens;
}
