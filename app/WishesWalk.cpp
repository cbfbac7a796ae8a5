/*
 * Scripts the walk through the wish window and the element conversion, and answers which of their
 * named screens is showing. wishesWalk lists the taps and waits; wishesScreen resolves the names
 * they use, passing conversion names on to conversionScreen and comparing the others with
 * wishState or finding the button to tap. wishState and conversionState work out a name from the
 * open windows, the mediators and, for the wishes, the model. Both remember the last name in a
 * static, so an answer can depend on what earlier calls saw. The names are plain strings that must
 * agree between the steps, the state functions and the picture lists.
 */
#include "WishesWalk.h"

#include "lightmvc/Context.h"
#include "models/AttrChangeModel.h"
#include "models/CardData.h"
#include "models/ItemData.h"
#include "models/QiyuanData.h"
#include "models/QiyuanModel.h"
#include "runtime/DisplayObject.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/CommonChooseKapaiWindow.h"
#include "ui/GrideViewMax.h"
#include "ui/LayerController.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/BaoguoItem.h"
#include "view/dongfu/BaoguoWindow.h"
#include "view/lianhua/QiyuanMediators.h"
#include "view/lianhua/QiyuanWindows.h"
#include "view/lianhua/ShuxinMediators.h"
#include "view/meiren/XiangqingWindow.h"

namespace {

// Each name here is one that wishState can return; a name it never returns would give a screen
// that never shows.
constexpr const char* kScreens[] = {"wish-chooser", "wish-five-result", "wish-result", "wish-blink",
                                    "wish-marquee", "wish-placed",      "wishes"};

// Each name must begin with "conversion": wishesScreen picks the conversion's lookup by that
// prefix.
constexpr const char* kConversionScreens[] = {
    "conversion-success", "conversion-failed",       "conversion-odds", "conversion-minor-chooser",
    "conversion-main",    "conversion-main-chooser", "conversion"};

// The wish stone of the bag.
constexpr int kWishStone = 1006;

template <class W>
std::shared_ptr<W> opened() {
    return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
}

// Any child of the float layer's scene counts, whatever it says, so the callers combine this with
// their own state to tell what the text is about.
bool floating() {
    const auto& floats = ui::LayerController::instance().floatLayer();
    return floats && floats->scene() && floats->scene()->numChildren() > 0;
}

// The use button of the stone's row while the row shows in the bag.
std::shared_ptr<rt::DisplayObject> stoneUseButton() {
    const auto bag = opened<view::BaoguoWindow>();
    if (!bag || !bag->scroller() || !bag->scroller()->gridView()) return nullptr;
    // The row is found by its item id and not by its position, so the lookup still works when the
    // bag's order changes. An index without a BaoguoItem, or a row without data, is passed over.
    for (int i = 0; i < bag->scroller()->gridView()->length(); ++i) {
        const auto row = std::dynamic_pointer_cast<view::BaoguoItem>(bag->scroller()->getRealyItemByIndex(i));
        if (row && row->itemData() && row->itemData()->xid == kWishStone)
            return row->useButton()->container();
    }
    return nullptr;
}

// The wish screen shown now. A state between two named ones (a reply on its
// way, the light's first laps) keeps the screen before it, so the wish window
// over the bag makes one picture per step.
std::string wishState() {
    // Kept between calls. A call that finds the window, mediator or model missing, or the mediator
    // not loaded yet, empties it, and the empty name matches no screen.
    static std::string last;
    const auto window = opened<view::QiyuanWindow>();
    const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_Qiyuan>();
    auto* model = lightmvc::Context::getInjectInstance<models::QiyuanModel>();
    if (!window || !mediator || !model || !mediator->loaded()) {
        last.clear();
        return last;
    }
    const std::size_t hits = model->getQiyuanResult_Posid().size();
    // Index 1 is slot 2, the one the walk opens and fills; a card id above 0 means that a card is
    // placed in it.
    const auto& slot2 = mediator->slots()[1].data();
    const bool placed = slot2 && slot2->kapaiXid > 0;
    std::string now;
    // The first branch that applies decides, so an open chooser names the screen even while the
    // light runs or a text floats.
    if (opened<view::ChooseQiyuanKapaiWindow>()) {
        now = "wish-chooser";
    } else if (mediator->movieFlag()) {
        // The bounds are exclusive: a distance of 21 or 49 names the marquee, 20 or 50 names
        // nothing. Before the range is reached the screen is still "wish-placed"; once named, the
        // marquee stays the answer until the result shows.
        if (hits == 1 && mediator->dist() > 20 && mediator->dist() < 50) now = "wish-marquee";
        // Rounds 3, 5 and 7 name the blink. Round 4 names nothing, but the kept name still answers
        // "wish-blink".
        if (hits == 5 && mediator->round() >= 3 && mediator->round() % 2 == 1) now = "wish-blink";
    } else if (opened<view::CommonRewardWindow>() || floating()) {
        // The number of hits tells the results apart: 1 for a single wish, 5 for five. With 0 hits
        // and slot 2 filled, the floating text is taken for the placement's.
        if (hits == 1) now = "wish-result";
        if (hits == 5) now = "wish-five-result";
        if (hits == 0 && placed) now = "wish-placed";
    } else if (last.empty()) {
        // Reached only while no name is kept, so "wishes" stands for the freshly opened window.
        // After a placement or a result the idle window keeps that later name.
        now = "wishes";
    }
    // An empty name here means a state between two screens, and the previous answer stands.
    if (!now.empty()) last = now;
    return last;
}

// The conversion screen shown now. A state between two named ones (a reply
// on its way, the marquee's laps, the verdict's light before its text) keeps
// the screen before it. The failure shows until the window resets, so its
// picture keeps its text.
std::string conversionState() {
    // Separate from the wishes' kept name, and emptied when the conversion window or its mediator
    // is missing.
    static std::string last;
    const auto window = opened<view::ShuxinZhuanhuanWindow>();
    const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_Shuxinzhuanhuan>();
    if (!window || !mediator) {
        last.clear();
        return last;
    }
    const auto& main = mediator->mainCard();
    std::string now;
    // The details are tested first because they open over the conversion. Further down, the
    // marquee's branch is empty: it names nothing, yet keeps the branches after it from running,
    // so the screen before the marquee stays the answer.
    if (view::WindowLinks::isOpen("XiangqingWindow")) {
        now = "conversion-success";
    } else if (opened<ui::CommonChooseKapaiWindow>()) {
        // Both choosers are the same window class. Without a main card the choice is for the main
        // one; with it, for a minor one.
        now = main ? "conversion-minor-chooser" : "conversion-main-chooser";
    } else if (mediator->marqueeRunning()) {
    } else if (mediator->resetPending()) {
        // The card keeps the element it was sent with.
        if (main && models::AttrChangeModel::elementOf(*main) == mediator->slots()[0].attr() && floating())
            now = "conversion-failed";
    } else if (!main) {
        now = "conversion";
    } else {
        // A card in slot 2 besides the main card brings up the odds; the main card alone is
        // "conversion-main".
        now = mediator->slots()[1].cardData() ? "conversion-odds" : "conversion-main";
    }
    if (!now.empty()) last = now;
    return last;
}

// The conversion screen of the name while it shows: the details or the
// chooser where they are open over the window, so their opening counts.
std::shared_ptr<rt::DisplayObject> conversionScreen(const std::string& screen) {
    // The state is worked out on every call, also for a name that does not match, so asking for
    // any conversion screen moves the kept name on.
    if (conversionState() != screen) return nullptr;
    if (const auto details = opened<view::XiangqingWindow>()) return details;
    if (const auto chooser = opened<ui::CommonChooseKapaiWindow>()) return chooser;
    return opened<view::ShuxinZhuanhuanWindow>();
}

}  // namespace

std::vector<MainShellWalk::Step> wishesWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    // Each step relies on the state the one before it left. The wish stone has to be in view
    // before its tap, slot 2 filled before the first wish, and the first rewards closed before the
    // five wishes. Home has to show again before the furnace, and the main card is chosen before
    // the minor one, since that is how conversionState tells the choosers apart. The two
    // conversions are expected to fail first and succeed second.
    return {
        {K::Tap, "home for the wishes", "btn_dongfu", 0},
        {K::WaitShown, "home before the wishes", "home", 0},
        {K::WaitFrames, "home before the wishes shown", "", settle},
        {K::Tap, "open the bag", "btn_baoguo", 0},
        {K::WaitShown, "bag", "home-bag", 0},
        {K::WaitFrames, "bag shown", "", settle},
        // The stone's row is the fifth: up into the list's view.
        {K::DragUp, "scroll the bag down", "bag-list", 60},
        {K::WaitFrames, "bag scrolled", "", 60},
        {K::WaitShown, "the bag's wish stone", "wish-stone-use", 0},
        {K::Tap, "use the wish stone", "wish-stone-use", 0},
        {K::WaitShown, "wishes", "wishes", 0},
        {K::WaitFrames, "wishes shown", "", 60},
        {K::Tap, "open slot 2", "WindowQiyuan.mc_2", 0},
        {K::WaitShown, "the fragment chooser", "wish-chooser", 0},
        {K::WaitFrames, "chooser shown", "", 60},
        {K::Tap, "choose 小乔·觉醒", "item_qiyuan_7003.btn_choose", 0},
        {K::WaitShown, "fragment placed", "wish-placed", 0},
        {K::WaitFrames, "placement shown", "", 30},
        {K::Tap, "wish once", "WindowQiyuan.btn_qiyuan", 0},
        {K::WaitShown, "the marquee", "wish-marquee", 0},
        {K::WaitShown, "one wish's result", "wish-result", 0},
        {K::WaitFrames, "result shown", "", 45},
        {K::Tap, "close the rewards", "wish-reward-close", 0},
        {K::WaitFrames, "rewards closed", "", 60},
        {K::Tap, "wish five times", "WindowQiyuan.btn_qiyuan_wuci", 0},
        {K::WaitShown, "the blink", "wish-blink", 0},
        {K::WaitShown, "five wishes' result", "wish-five-result", 0},
        {K::WaitFrames, "five results shown", "", 45},
        {K::Tap, "close the five rewards", "wish-reward-close", 0},
        {K::WaitFrames, "five rewards closed", "", 15},
        {K::Tap, "close the wishes", "WindowQiyuan.btn_close", 0},
        {K::WaitFrames, "wishes closed", "", 15},
        {K::Tap, "close the bag", "wish-bag-close", 0},
        {K::WaitFrames, "bag closed", "", 15},
        {K::WaitShown, "home before the conversion", "home", 0},
        {K::Tap, "open the furnace", "mc_lianhua", 0},
        {K::WaitShown, "furnace", "furnace", 0},
        {K::WaitFrames, "furnace shown", "", settle},
        {K::Tap, "the conversion door", "SceneLianhua.btn_zhuanhuan", 0},
        {K::WaitShown, "conversion", "conversion", 0},
        {K::WaitFrames, "conversion shown", "", settle},
        {K::Tap, "the main card's frame", "WindowShuxingzhuanhuan.mc_kapai", 0},
        {K::WaitShown, "the main chooser", "conversion-main-chooser", 0},
        {K::WaitShown, "main chooser's pictures", "home-pictures-in", 2400},
        {K::WaitFrames, "main chooser shown", "", settle},
        {K::Tap, "choose 蔡文姬", "item_zhuanhuan_7001.btn_choose", 0},
        {K::WaitShown, "main card chosen", "conversion-main", 0},
        {K::WaitShown, "main card's picture", "home-pictures-in", 2400},
        {K::WaitFrames, "main card shown", "", settle},
        {K::Tap, "slot 2's frame", "WindowShuxingzhuanhuan.pos_2", 0},
        {K::WaitShown, "slot 2's chooser", "conversion-minor-chooser", 0},
        {K::WaitShown, "slot 2's chooser's pictures", "home-pictures-in", 2400},
        {K::WaitFrames, "slot 2's chooser shown", "", settle},
        {K::Tap, "choose 黄月英", "item_shuxin_7002.btn_choose", 0},
        {K::WaitShown, "the odds", "conversion-odds", 0},
        {K::WaitFrames, "odds shown", "", settle},
        {K::Tap, "convert", "WindowShuxingzhuanhuan.btn_zhuanhuan", 0},
        {K::WaitShown, "conversion failed", "conversion-failed", 0},
        {K::WaitFrames, "failure shown", "", 10},
        {K::WaitFrames, "failure reset", "", 60},
        {K::Tap, "convert again", "WindowShuxingzhuanhuan.btn_zhuanhuan", 0},
        {K::WaitShown, "conversion succeeded", "conversion-success", 0},
        {K::WaitFrames, "details shown", "", settle},
        {K::Tap, "close the details", "WindowXiangqing.fnt_desc", 0},
        {K::WaitFrames, "details closed", "", 15},
        {K::Tap, "close the conversion", "WindowShuxingzhuanhuan.btn_close", 0},
        {K::WaitFrames, "conversion closed", "", 15},
        {K::Tap, "close the furnace", "WindowLianhua.btn_close", 0},
        {K::WaitFrames, "furnace closed", "", 15},
    };
}

std::shared_ptr<rt::DisplayObject> wishesScreen(const std::string& screen) {
    // rfind with position 0 tests only the start of the name: "conversion" and "conversion-odds"
    // both pass.
    if (screen.rfind("conversion", 0) == 0) return conversionScreen(screen);
    // This name and the two close names below stand for tap targets, not for states. wishState
    // never returns them, so they have to be handled before the comparison with it.
    if (screen == "wish-stone-use") return stoneUseButton();
    if (screen == "wish-bag-close") {
        const auto bag = opened<view::BaoguoWindow>();
        return bag ? bag->closeButton()->container() : nullptr;
    }
    if (screen == "wish-reward-close") {
        // A wish that won nothing has no rewards to close: the stone count takes the tap.
        if (const auto rewards = opened<view::CommonRewardWindow>())
            return rewards->closeButton()->container();
        const auto window = opened<view::QiyuanWindow>();
        return window ? std::static_pointer_cast<rt::DisplayObject>(window->_fnt_num) : nullptr;
    }
    const auto window = opened<view::QiyuanWindow>();
    if (!window || wishState() != screen) return nullptr;
    // The chooser or the rewards once their window has opened over the wishes.
    if (const auto chooser = opened<view::ChooseQiyuanKapaiWindow>()) return chooser;
    if (const auto rewards = opened<view::CommonRewardWindow>()) return rewards;
    // A placement, or a result known only by its floating text, has no window of its own, so the
    // wish window stands for it.
    return window;
}

std::vector<ScreenShots::Screen> wishesScreens() {
    // Each lookup holds its own copy of the name, because it is called long after the loop's
    // variable is gone.
    std::vector<ScreenShots::Screen> screens;
    // The marquee and the blink are moments of their light's run.
    for (const std::string name : kScreens)
        screens.push_back(
            {name, [name] { return wishesScreen(name); }, name == "wish-marquee" || name == "wish-blink"});
    return screens;
}

std::vector<ScreenShots::Screen> conversionScreens() {
    std::vector<ScreenShots::Screen> screens;
    // These go straight to conversionScreen. The string is made once, when the lookup is created,
    // and not again at each call.
    for (const char* name : kConversionScreens)
        screens.push_back({name, [screen = std::string(name)] { return conversionScreen(screen); }});
    return screens;
}
