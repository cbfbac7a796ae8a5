/*
 * Scripts a tour of the bag, the stamina window and the maid, and tells the walk when each stop is
 * reached. homeServiceWalk() builds the steps; homeServiceScreen() turns the names they use into
 * display objects, judging by the windows open at the moment of the call and keeping nothing
 * between calls. The order of the steps matters: the pills have to bring the level-up before the
 * guide offer can be declined, and the bag is closed before the help is opened.
 */
#include "HomeServiceWalk.h"

#include "lightmvc/Context.h"
#include "models/ItemData.h"
#include "models/ItemModel.h"
#include "runtime/DisplayObject.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/GrideViewMax.h"
#include "ui/JinggaoWindow.h"
#include "ui/LayerController.h"
#include "ui/ScrollController.h"
#include "ui/ScrollControllerMax.h"
#include "ui/UiLayer.h"
#include "ui/WindowManager.h"
#include "view/dongfu/BaoguoItem.h"
#include "view/dongfu/BaoguoWindow.h"
#include "view/dongfu/HelpWindow.h"
#include "view/dongfu/MDI_UserShengji.h"
#include "view/dongfu/NvpuWindow.h"
#include "view/dongfu/ShengjiWindow.h"
#include "view/dongfu/TiliWindow.h"

namespace {

using ui::WindowManager;

// The experience pill of the walk's bag.
constexpr int kExpPill = 1001;

template <class W>
std::shared_ptr<W> opened() {
    return WindowManager::getCurrentOpenedWindowByClass<W>();
}

// The use button of the pill's row while the row shows in the list.
std::shared_ptr<rt::DisplayObject> pillUseButton() {
    const auto bag = opened<view::BaoguoWindow>();
    if (!bag || !bag->scroller() || !bag->scroller()->gridView()) return nullptr;
    // An index can lack a row object, or hold one of another type. The cast then gives null and
    // the search moves on, so the result stays nullptr until the pill's row is there.
    for (int i = 0; i < bag->scroller()->gridView()->length(); ++i) {
        const auto row = std::dynamic_pointer_cast<view::BaoguoItem>(bag->scroller()->getRealyItemByIndex(i));
        if (row && row->itemData() && row->itemData()->xid == kExpPill) return row->useButton();
    }
    return nullptr;
}

// The floating text over a window, while one shows.
std::shared_ptr<rt::DisplayObject> floatingText() {
    const auto& floats = ui::LayerController::instance().floatLayer();
    // The result is the whole float layer, not the single text. An existing but empty scene counts
    // as no text, since the scene can outlast the texts in it.
    if (!floats || !floats->scene() || floats->scene()->numChildren() == 0) return nullptr;
    return floats;
}

}  // namespace

std::vector<MainShellWalk::Step> homeServiceWalk() {
    using K = MainShellWalk::Step::Kind;
    // In frames. Going by the home walk's notice wait, which takes 1800 frames for a minute, 30
    // frames are about one second.
    constexpr int settle = 30;
    // A step relies on what the earlier ones left behind. The second favour is asked only to raise
    // the cooldown dialog, so the first has to have been granted; the dialog is then cancelled, so
    // that the maid's own close button can be tapped.
    return {
        // The bag: the pill's row at the list's end, used whole.
        {K::Tap, "open the bag", "btn_baoguo", 0},
        {K::WaitShown, "bag", "home-bag", 0},
        {K::WaitFrames, "bag shown", "", settle},
        {K::DragUp, "scroll the bag down", "bag-list", 900},
        {K::WaitFrames, "bag scrolled", "", 60},
        {K::WaitShown, "the pill's row", "bag-pill-use", 0},
        {K::Tap, "use the pills", "bag-pill-use", 0},
        {K::WaitShown, "the pills' text", "home-bag-pills", 0},
        {K::WaitShown, "level-up", "home-levelup", 0},
        {K::WaitFrames, "level-up shown", "", settle},
        {K::Tap, "close the level-up", "home-levelup", 0},
        {K::WaitShown, "the new level's guide offer", "guide-offer", 0},
        {K::WaitFrames, "guide offer shown", "", 10},
        {K::Tap, "decline the guide", "btn_quxiao", 0},
        {K::WaitFrames, "guide declined", "", 10},
        {K::Tap, "close the bag", "bag-close", 0},
        {K::WaitFrames, "bag closed", "", 10},
        // The stamina window through the help window's potion entry.
        {K::Tap, "open the help", "btn_help", 0},
        {K::WaitShown, "help for the potions", "help-page", 0},
        {K::WaitFrames, "help shown", "", settle},
        {K::DragUp, "scroll the help", "help-page", 300},
        {K::WaitFrames, "help scrolled", "", 60},
        {K::Tap, "the potions", "btn_yaoji2", 0},
        {K::WaitShown, "stamina", "home-stamina", 0},
        {K::WaitFrames, "stamina shown", "", settle},
        {K::Tap, "close the stamina", "btn_close", 0},
        {K::WaitFrames, "stamina closed", "", 10},
        // The maid: flowers, a favour, then a favour in its cooldown.
        {K::Tap, "open the maid", "mc_nvpu", 0},
        {K::WaitShown, "maid", "home-maid", 0},
        {K::WaitFrames, "maid shown", "", settle},
        {K::Tap, "give flowers", "btn_songhua", 0},
        {K::WaitShown, "flowers given", "home-maid-flowers", 0},
        {K::WaitFrames, "petals fallen", "", 10},
        {K::Tap, "ask her favour", "btn_chanmian", 0},
        {K::WaitFrames, "favour given", "", 60},
        {K::Tap, "ask her favour again", "btn_chanmian", 0},
        {K::WaitShown, "favour cooling", "home-maid-cooldown", 0},
        {K::WaitFrames, "cooldown dialog shown", "", settle},
        {K::Tap, "cancel the skip", "btn_quxiao", 0},
        {K::WaitFrames, "dialog closed", "", 10},
        {K::Tap, "close the maid", "btn_close", 0},
        {K::WaitFrames, "maid closed", "", 10},
    };
}

// The cooldown dialog lies over the maid window, so its name stands before the flowers'. Names
// that serve only as waits or as targets, such as "bag-list" and "guide-offer", are left out. The
// list is built once and the reference stays valid.
const std::vector<std::string>& homeServiceScreenNames() {
    // The bag and the maid window themselves are the home walk's "home-bag"
    // and "home-maid"; the pills' text rises over the level-up window, whose
    // picture shows it.
    static const std::vector<std::string> names = {"home-maid-cooldown", "home-maid-flowers", "home-stamina",
                                                   "home-levelup"};
    return names;
}

// A nullptr means "not now" as well as "not one of these names"; the caller can't tell the two
// apart.
std::shared_ptr<rt::DisplayObject> homeServiceScreen(const std::string& screen) {
    const auto bag = opened<view::BaoguoWindow>();
    const auto maid = opened<view::NvpuWindow>();
    if (screen == "bag-list") return bag ? bag->scroller() : nullptr;
    if (screen == "bag-pill-use") return pillUseButton();
    if (screen == "bag-close") return bag ? bag->closeButton()->container() : nullptr;
    // Three things must hold together: the bag is open, no pill is left and a text is floating.
    // With 5 pills of which 1 was used the count is 4, and the name stays unanswered even while a
    // text shows.
    if (screen == "home-bag-pills")
        return bag && models::ItemModel::getItemNumByItemId(kExpPill) == 0 ? floatingText() : nullptr;
    if (screen == "home-levelup") {
        // The level-up window is this walk's only while it waits for it.
        if (MainShellWalk::awaited() != screen) return nullptr;
        // Once the rows have slid in.
        const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_UserShengji>();
        // A timeline still held by the mediator means the rows are moving. Without a mediator the
        // window isn't reported either.
        return mediator && !mediator->timeline() ? opened<view::ShengjiWindow>() : nullptr;
    }
    if (screen == "help-page") {
        const auto help = opened<view::HelpWindow>();
        return help ? help->scroller() : nullptr;
    }
    if (screen == "home-stamina") return opened<view::TiliWindow>();
    // The alert is only the sign that the offer has come; the object handed back is the bag
    // beneath it. With the bag closed the answer is nullptr even if an alert is up.
    if (screen == "guide-offer")
        return dynamic_cast<ui::JinggaoWindow*>(WindowManager::currentAlert) ? bag : nullptr;
    // True only while the petals' clip plays, so the name stops matching by itself when the clip
    // ends.
    if (screen == "home-maid-flowers") return maid && maid->_mc_huaban->isPlaying() ? maid : nullptr;
    if (screen == "home-maid-cooldown") {
        auto* alert = dynamic_cast<ui::JinggaoWindow*>(WindowManager::currentAlert);
        // The alert is held as a raw pointer, so shared_from_this() joins its existing ownership
        // instead of starting a second one.
        return maid && alert ? alert->shared_from_this() : nullptr;
    }
    return nullptr;
}
