#include "WishesWalk.h"

#include "lightmvc/Context.h"
#include "models/ItemData.h"
#include "models/QiyuanData.h"
#include "models/QiyuanModel.h"
#include "runtime/DisplayObject.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/GrideViewMax.h"
#include "ui/LayerController.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/dongfu/BaoguoItem.h"
#include "view/dongfu/BaoguoWindow.h"
#include "view/lianhua/QiyuanMediators.h"
#include "view/lianhua/QiyuanWindows.h"

namespace {

constexpr const char* kScreens[] = {"wish-chooser", "wish-five-result", "wish-result", "wish-blink",
                                    "wish-marquee", "wish-placed",      "wishes"};

// The wish stone of the bag.
constexpr int kWishStone = 1006;

template <class W>
std::shared_ptr<W> opened() {
    return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
}

bool floating() {
    const auto& floats = ui::LayerController::instance().floatLayer();
    return floats && floats->scene() && floats->scene()->numChildren() > 0;
}

// The use button of the stone's row while the row shows in the bag.
std::shared_ptr<rt::DisplayObject> stoneUseButton() {
    const auto bag = opened<view::BaoguoWindow>();
    if (!bag || !bag->scroller() || !bag->scroller()->gridView()) return nullptr;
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
    static std::string last;
    const auto window = opened<view::QiyuanWindow>();
    const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_Qiyuan>();
    auto* model = lightmvc::Context::getInjectInstance<models::QiyuanModel>();
    if (!window || !mediator || !model || !mediator->loaded()) {
        last.clear();
        return last;
    }
    const std::size_t hits = model->getQiyuanResult_Posid().size();
    const auto& slot2 = mediator->slots()[1].data();
    const bool placed = slot2 && slot2->kapaiXid > 0;
    std::string now;
    if (opened<view::ChooseQiyuanKapaiWindow>()) {
        now = "wish-chooser";
    } else if (mediator->movieFlag()) {
        if (hits == 1 && mediator->dist() > 20 && mediator->dist() < 50) now = "wish-marquee";
        if (hits == 5 && mediator->round() >= 3 && mediator->round() % 2 == 1) now = "wish-blink";
    } else if (opened<view::CommonRewardWindow>() || floating()) {
        if (hits == 1) now = "wish-result";
        if (hits == 5) now = "wish-five-result";
        if (hits == 0 && placed) now = "wish-placed";
    } else if (last.empty()) {
        now = "wishes";
    }
    if (!now.empty()) last = now;
    return last;
}

}  // namespace

std::vector<MainShellWalk::Step> wishesWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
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
    };
}

std::shared_ptr<rt::DisplayObject> wishesScreen(const std::string& screen) {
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
    // The rewards once their window has opened over the wishes.
    if (const auto rewards = opened<view::CommonRewardWindow>()) return rewards;
    return window;
}

std::vector<ScreenShots::Screen> wishesScreens() {
    std::vector<ScreenShots::Screen> screens;
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return wishesScreen(screen); }});
    return screens;
}
