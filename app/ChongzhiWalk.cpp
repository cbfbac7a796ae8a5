/*
 * Drives the recharge chapter, names its windows for waits and pictures, and answers the channel's
 * purchase call with an order notice. The walk's awaited name moves chongzhiScreen from one moment
 * to the next; that function keeps the current and previous moment in static state, because
 * several moments show the same recharge window. Closing the recharge window clears that state.
 * StandInOrders works beside this: a buy tap that reaches the SDK's "pay" function ends in
 * report(), which sends the request.
 */
#include "ChongzhiWalk.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

#include "gamevo/GameVOManager.h"
#include "gamevo/UserVO.h"
#include "login/VSPlat_360_Android.h"
#include "models/RewardModel.h"
#include "net/ImageCache.h"
#include "runtime/ChannelSdk.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/UrlLoader.h"
#include "runtime/UrlRequest.h"
#include "runtime/UrlVariables.h"
#include "ui/Button.h"
#include "ui/LayerController.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "ui/_LayerBase.h"
#include "view/dongfu/LibaoWindow.h"
#include "view/jishi/ChongzhiJiangliWindow.h"
#include "view/jishi/NewChongzhiWindow.h"
#include "view/jishi/VipWindow.h"
#include "xmldata/tables/ItemShopTables.h"

namespace {

// The pictures of a screen arrive as the stand-in's connections free up: a
// screen waits for them up to this many frames before the walk goes on.
constexpr int kPictureFrames = 2400;
// Absent from momentNames() on purpose of its use: waiting for it leaves the current moment as it
// is, and it yields no picture of its own.
constexpr const char* PicturesIn = "recharge-pictures-in";

}  // namespace

// Each window is waited for twice, first by its name and then by PicturesIn. The order matters:
// the name sets the moment in chongzhiScreen, while PicturesIn only asks about downloads and would
// hold for whichever window is open.
std::vector<MainShellWalk::Step> chongzhiWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 45;
    return {
        {K::Tap, "open the recharge window", "btn_chongzhi", 0},
        {K::WaitShown, "recharge window", "recharge", kPictureFrames},
        {K::WaitShown, "recharge window: pictures in", PicturesIn, kPictureFrames},
        {K::WaitFrames, "recharge window shown", "", settle},
        {K::Tap, "buy tier 3", "mc_chongzhi3", 0},
        // The channel stand-in reports the order; the credit rides on the next reply.
        {K::WaitFrames, "order reported", "", 30},
        {K::Tap, "open the VIP levels", "mc_viptequan.btn_vip", 0},
        {K::WaitShown, "VIP levels", "vip-levels", kPictureFrames},
        {K::WaitShown, "VIP levels: pictures in", PicturesIn, kPictureFrames},
        // The bar counts up over 1 s.
        {K::WaitFrames, "VIP levels shown", "", 60},
        {K::Tap, "claim the daily VIP reward", "WindowVip.btn_lingqu", 0},
        {K::WaitShown, "daily VIP reward", "vip-daily-reward", kPictureFrames},
        {K::WaitShown, "daily VIP reward: pictures in", PicturesIn, kPictureFrames},
        {K::WaitFrames, "daily VIP reward shown", "", settle},
        {K::Tap, "close the reward hint", "btn_queding", 0},
        {K::WaitFrames, "reward hint closed", "", 15},
        {K::Tap, "close the VIP levels", "WindowVip.btn_close", 0},
        {K::WaitShown, "recharge window after the reply", "recharge-paid", kPictureFrames},
        {K::WaitShown, "recharge window after the reply: pictures in", PicturesIn, kPictureFrames},
        {K::WaitFrames, "recharge window after the reply shown", "", settle},
        {K::Tap, "buy the cash tree", "mc_tongqianshu", 0},
        {K::WaitFrames, "cash tree reported", "", 30},
        {K::Tap, "open the gift packs", "mc_viptequan.btn_lingjiang", 0},
        {K::WaitShown, "gift packs", "recharge-gift-packs", kPictureFrames},
        {K::WaitShown, "gift packs: pictures in", PicturesIn, kPictureFrames},
        {K::WaitFrames, "gift packs shown", "", settle},
        {K::Tap, "claim pack 2", "recharge-pack-2", 0},
        {K::WaitShown, "claimed pack", "recharge-gift-pack-claimed", kPictureFrames},
        {K::WaitShown, "claimed pack: pictures in", PicturesIn, kPictureFrames},
        {K::WaitFrames, "claimed pack shown", "", settle},
        {K::Tap, "close the claimed pack", "btn_queding", 0},
        {K::WaitFrames, "claimed pack closed", "", 15},
        {K::Tap, "close the gift packs", "WindowChongzhijiangli.btn_close", 0},
        {K::WaitShown, "running cash tree", "recharge-cash-tree", kPictureFrames},
        {K::WaitShown, "running cash tree: pictures in", PicturesIn, kPictureFrames},
        {K::WaitFrames, "running cash tree shown", "", settle},
        {K::Tap, "buy the cash tree again", "mc_tongqianshu", 0},
        {K::WaitShown, "cash tree refused", "recharge-cash-tree-repeat", kPictureFrames},
        {K::WaitShown, "cash tree refused: pictures in", PicturesIn, kPictureFrames},
        {K::WaitFrames, "cash tree refusal shown", "", settle},
        {K::Tap, "close the recharge window", "WindowChongzhinew.btn_close", 0},
        {K::WaitFrames, "recharge window closed", "", 15},
    };
}

namespace {

// Serves both as the list of screens and as the set of names that can become the moment. A name
// awaited by the walk but left out here would never be answered by chongzhiScreen.
std::vector<std::string> momentNames() {
    return {"recharge-cash-tree-repeat",
            "recharge-gift-pack-claimed",
            "vip-daily-reward",
            "recharge-gift-packs",
            "vip-levels",
            "recharge-cash-tree",
            "recharge-paid",
            "recharge"};
}

// No picture is still downloading (the tiers', the packs', the reward icons').
bool picturesIn() {
    // Without an image cache there is nothing to wait for; otherwise both the running downloads
    // and the queue must be empty.
    const auto* images = net::ImageCache::current();
    return !images || (images->downloadsUnderWay() == 0 && images->queuedKeys().empty());
}

template <class W>
std::shared_ptr<W> opened() {
    return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
}

// Finds the row by its pack's id, not its position. The loop has no count of its own: it ends at
// the first index that gives no row of this type. A row whose data is of another type or has no
// node is passed over.
std::shared_ptr<rt::DisplayObject> packButton(int packId) {
    const auto packs = opened<view::ChongzhiJiangliWindow>();
    if (!packs || !packs->_scroll) return nullptr;
    for (int i = 0;; ++i) {
        const auto item =
            std::dynamic_pointer_cast<view::ChongzhiJiangliItem>(packs->_scroll->getRealyItemByIndex(i));
        if (!item) return nullptr;
        const auto* entry = std::any_cast<models::ChongzhiLibaoEntry>(&item->data());
        if (entry && entry->node && entry->node->id == packId) return item->_btn_lingqu;
    }
}

}  // namespace

std::shared_ptr<rt::DisplayObject> chongzhiScreen(const std::string& screen) {
    // The prefix is 14 characters long, so "recharge-pack-2" leaves "2" and asks for pack 2.
    // Returning here keeps a tap's lookup from touching the moments below.
    if (screen.rfind("recharge-pack-", 0) == 0) return packButton(std::atoi(screen.c_str() + 14));
    // The moment is the last of the chapter's screens the walk waited for: the
    // open window on top is named by it, so that no other chapter's name covers
    // the recharge. Until the moment's window has settled (the VIP bar counted
    // up), the moment before keeps its name and picture.
    static std::string moment, previous;
    // Weak pointers, so that remembering a window doesn't keep it alive after it closes.
    static std::map<std::string, std::weak_ptr<rt::DisplayObject>> named;
    const auto names = momentNames();
    const std::string& awaited = MainShellWalk::awaited();
    // Only a new name from the list moves on. Awaiting "vip-levels" after "recharge" makes
    // "recharge" the previous moment; awaiting PicturesIn changes nothing.
    if (awaited != moment && std::find(names.begin(), names.end(), awaited) != names.end()) {
        previous = moment;
        moment = awaited;
    }
    const auto recharge = opened<view::NewChongzhiWindow>();
    // Forgetting everything here lets a later opening start without names left from the last one.
    if (!recharge) {
        moment.clear();
        previous.clear();
        named.clear();
        return nullptr;
    }
    if (screen == PicturesIn) return picturesIn() ? recharge : nullptr;
    std::shared_ptr<rt::DisplayObject> top = recharge;
    const auto vip = opened<view::VipWindow>();
    const auto packs = opened<view::ChongzhiJiangliWindow>();
    const auto hint = opened<view::HuodeTisiWindow>();
    const auto contents = opened<view::LibaoWindow>();
    // The last open window in this fixed order wins: contents over hint, hint over packs, packs
    // over VIP, and the recharge window if none of them is open.
    for (const std::shared_ptr<rt::DisplayObject>& open :
         {std::shared_ptr<rt::DisplayObject>(vip), std::shared_ptr<rt::DisplayObject>(packs),
          std::shared_ptr<rt::DisplayObject>(hint), std::shared_ptr<rt::DisplayObject>(contents)})
        if (open) top = open;
    // The window each moment shows on top.
    std::shared_ptr<rt::DisplayObject> expected = recharge;
    // A window not yet open leaves this null, which can't equal top, so the moment counts as
    // unsettled.
    if (moment == "vip-levels") expected = vip;
    if (moment == "vip-daily-reward") expected = hint;
    if (moment == "recharge-gift-packs") expected = packs;
    if (moment == "recharge-gift-pack-claimed") expected = contents;
    bool settled = top == expected;
    if (settled && moment == "vip-levels") {
        const auto user = gamevo::GameVOManager::getInstance().user();
        const auto& bar = vip->_prg_vip_lv;
        // The bar must have reached the user's VIP experience; with no user or a divider of 0
        // there is no count to wait for.
        settled = !user || bar->devider() == 0 || bar->progress() == user->vipExp();
    }
    if (!settled) {
        // While the VIP bar still counts up for the first time, "vip-levels" gives nullptr and
        // "recharge" still gives its window. Once a moment has been shown and its object lives, it
        // keeps its own name instead.
        if (const auto own = named[moment].lock()) return screen == moment ? own : nullptr;
        return screen == previous ? named[previous].lock() : nullptr;
    }
    if (screen != moment) return nullptr;
    // The refusal is a floating text, so the float layer is returned while it has children, and
    // the recharge window otherwise.
    if (screen == "recharge-cash-tree-repeat" && top == recharge) {
        const auto& floats = ui::LayerController::instance().floatLayer();
        if (floats && floats->scene() && floats->scene()->numChildren() > 0) top = floats;
    }
    named[moment] = top;
    return top;
}

std::vector<ScreenShots::Screen> chongzhiScreens() {
    std::vector<ScreenShots::Screen> screens;
    for (const std::string& name : momentNames())
        screens.push_back({name, [name] { return chongzhiScreen(name); }});
    return screens;
}

// ---- the channel's store on the stand-in

StandInOrders::StandInOrders(std::string channelBase) : base_(std::move(channelBase)) {}

// Defined here, where UrlLoader is a complete type, as destroying the unique_ptrs needs; the
// header only declares that class.
StandInOrders::~StandInOrders() = default;

// The object must already be owned by a shared_ptr, or the weak pointer is empty and no purchase
// is reported. The SDK's function doesn't keep it alive. The platform is held by raw pointer and
// must exist whenever "pay" is called.
void StandInOrders::install(login::VSPlat_360_Android& platform) {
    std::weak_ptr<StandInOrders> weak = weak_from_this();
    login::VSPlat_360_Android* plat = &platform;
    platform.sdk().setFunction("pay", [weak, plat](const std::vector<std::string>& args) {
        // The channel id is read at purchase time, not at install, and is sent empty if there is
        // none.
        if (const auto self = weak.lock(); self && !args.empty())
            self->report(args.front(), plat->openId().value_or(""));
        return std::optional<std::string>();
    });
}

void StandInOrders::report(const std::string& tier, const std::string& channelUid) {
    // all_of holds for an empty string, hence the separate test. "3" passes; "3a" and "-1" are
    // dropped without a request.
    if (tier.empty() ||
        !std::all_of(tier.begin(), tier.end(), [](unsigned char c) { return std::isdigit(c); }))
        return;
    rt::UrlVariables fields;
    fields.set("tier", tier);
    fields.set("uid", channelUid);
    rt::UrlRequest request(base_ + "pay!notify.action?" + fields.toString());
    auto loader = std::make_unique<rt::UrlLoader>();
    loader->load(request);
    // Loaders stay for the object's lifetime, so none is destroyed as report() returns, and sent()
    // counts the requests started.
    loaders_.push_back(std::move(loader));
}
