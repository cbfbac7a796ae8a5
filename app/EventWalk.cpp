/*
 * Lays out the taps and waits that lead through the event hub and its game pages, and turns the
 * names in those steps into live display objects. eventScreen is the way in for the lookups: it
 * settles the carousel cell and the hub's icons first, then needs the hub window and its mediator,
 * asks gameScreen, and last tries the plain pages. A nullptr means "not showing now", so a wait
 * can simply ask again. The lookups keep no state of their own; several read
 * MainShellWalk::awaited() to tell a passing moment from the page that stays behind it. The screen
 * lists wrap the same lookup in closures, so each call sees the display as it is then.
 */
#include "EventWalk.h"

#include <cmath>

#include "lightmvc/Context.h"
#include "models/HuodongControlModel.h"
#include "net/ImageCache.h"
#include "runtime/DisplayObject.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/MovieClip.h"
#include "ui/Base_Item.h"
#include "ui/LayerController.h"
#include "ui/PageController.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/KapaiChouquView.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/Wnd_DongfuScene.h"
#include "view/huodong/HuodongGames.h"
#include "view/huodong/HuodongWindows.h"
#include "view/huodong/IHuodongItem.h"
#include "view/huodong/MDI_HuodongNew.h"
#include "view/meiren/XiangqingWindow.h"
#include "xmldata/tables/EventTables.h"

namespace {

// The order matters to whoever takes the first match: "event-hub" answers for whichever page is
// current, so it stands last, behind the names that ask for a certain page, window or text.
constexpr const char* kScreens[] = {"event-worship-reward", "event-hub-last", "event-worship",
                                    "event-stamina-claimed", "event-hub"};
// What follows the prefix is compared with the type in the event's xml entry, so a new event's
// icon needs no code here, just a step naming its type.
constexpr const char* kIconPrefix = "event-icon-";
// The game pages' screens, each moment before its page's plain screen.
constexpr const char* kGameScreens[] = {
    "event-wheel-reward",  "event-reels-reward",   "event-scratch-reward",    "event-flip-picked",
    "event-wheel-shine",   "event-wheel-spinning", "event-reels-stopped",     "event-reels-rolling",
    "event-flip-gathered", "event-flip-all",       "event-scratch-revealing", "event-flip-dealt",
    "event-wheel",         "event-scratch"};

// The floating text over the windows, while one shows.
bool floatingText() {
    // Any child of the layer's scene counts, whatever it says, so a caller has to tie the text to
    // its cause by other checks.
    const auto& floats = ui::LayerController::instance().floatLayer();
    return floats && floats->scene() && floats->scene()->numChildren() > 0;
}

// The home carousel's event cell while it is the page shown and at rest.
std::shared_ptr<rt::DisplayObject> eventCell() {
    // The cast gives nullptr both when no such window is current and when it is of another class;
    // the one test below covers both.
    auto scene = std::dynamic_pointer_cast<view::Wnd_DongfuScene>(
        ui::WindowManager_New::getInstance().getCurrentWindowOpened(
            ui::WindowManager_New::DongfuSceneWindow));
    // An open window rules the cell out even if the carousel rests on it, because the cell is
    // looked up to be tapped on the bare home.
    if (!scene || !scene->pageController() || ui::WindowManager::hasWindowOpen()) return nullptr;
    const auto& cells = scene->huodongItems();
    // The position in this list is taken as the pager's page index, so both must keep the same
    // order. The first matching cell decides; the search does not go on past it.
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i]->itemClassName() == "ItemHuodong2") {
            const auto& pager = *scene->pageController();
            // The target index can already name this page while the pager still eases towards it,
            // so the cell must also lie within half a unit of the pager's left edge. With the
            // pager at 100, a cell at 100.3 is at rest and one at 101 is not.
            const bool atRest =
                std::abs(cells[i]->localToGlobal({0, 0}).x - pager.localToGlobal({0, 0}).x) < 0.5;
            return pager._target_index == static_cast<int>(i) && atRest ? cells[i] : nullptr;
        }
    return nullptr;
}

// The hub's icon cell of an event type.
std::shared_ptr<rt::DisplayObject> iconOf(const std::string& type) {
    // The hub window holds the icons and the mediator knows which events they stand for, so the
    // lookup needs both and gives up quietly until both exist.
    const auto hub = ui::WindowManager::getCurrentOpenedWindowByClass<view::HuodongNewWindow>();
    const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_HuodongNew>();
    if (!hub || !mediator || !hub->_iconScroll) return nullptr;
    const auto& shown = mediator->shownEntries();
    // The index in shownEntries is used as the index in the icon scroll, so the two must stay in
    // step. An entry without xml never matches, yet still counts as a place.
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i]->xml && shown[i]->xml->type == type)
            return hub->_iconScroll->getRealyItemByIndex(static_cast<int>(i));
    return nullptr;
}

// The page shown in the hub when it is of the class.
template <class Page>
std::shared_ptr<Page> shownPage(const view::MDI_HuodongNew& mediator) {
    // The index is checked as a signed number before the cast to size_t; a negative one would
    // otherwise become a huge offset. A page of another class also ends as nullptr, which is how
    // gameScreen learns which game is up.
    const int index = mediator.currentIndex();
    if (index < 0 || index >= static_cast<int>(mediator.pages().size())) return nullptr;
    return std::dynamic_pointer_cast<Page>(mediator.pages()[static_cast<std::size_t>(index)]);
}

// No picture is downloading or waiting to.
bool picturesIn() {
    // Both counts are needed, since a queued picture is not yet under way. Without a cache there
    // is nothing to wait for, so the answer is true.
    const auto* images = net::ImageCache::current();
    return !images || (images->downloadsUnderWay() == 0 && images->queuedKeys().empty());
}

// Eased positions and widths rarely land on exact numbers. The bound itself is out: 100.4 is near
// 100, 100.5 is not.
bool near(double a, double b) {
    return std::abs(a - b) < 0.5;
}

// The event games' moments, each while the walk awaits it.
std::shared_ptr<rt::DisplayObject> gameScreen(const std::string& screen,
                                              const view::MDI_HuodongNew& mediator) {
    using Laba = view::Item_Huodong_Laba_HuodongWindow;
    // Past the check below, the name asked for is the one the walk awaits. At other times a game
    // name gets nullptr here, so a page left on show does not keep answering for a moment that is
    // over.
    const bool awaited = MainShellWalk::awaited() == screen;
    // Each moment waits for its pictures (the prize icons, the cards).
    if (!awaited || !picturesIn()) return nullptr;
    // The three games share one reward window class, so the window alone cannot tell whose reward
    // it is; the page under it does.
    const auto reward = ui::WindowManager::getCurrentOpenedWindowByClass<view::CommonRewardWindow>();
    const auto wheel = shownPage<view::Item_Huodong_Zhuanpan>(mediator);
    const auto reels = shownPage<Laba>(mediator);
    const auto flip = shownPage<view::Item_Huodong_Chouka>(mediator);
    const auto scratch = shownPage<view::Item_Huodong_Guaguale>(mediator);
    if (screen == "event-wheel-reward") return awaited && wheel ? reward : nullptr;
    if (screen == "event-reels-reward") return awaited && reels ? reward : nullptr;
    if (screen == "event-scratch-reward") return awaited && scratch ? reward : nullptr;
    // The reward names are settled above, so from here an open reward means the page is covered
    // and none of its own screens may answer.
    if (reward) return nullptr;
    // This has to come before the check that turns away everything while the details window is
    // open, because that window is the screen wanted here.
    if (screen == "event-flip-picked")
        return awaited && flip ? ui::WindowManager::getCurrentOpenedWindowByClass<view::XiangqingWindow>()
                               : nullptr;
    if (view::WindowLinks::isOpen("XiangqingWindow")) return nullptr;
    if (wheel) {
        if (screen == "event-wheel-shine") return awaited && wheel->shine()->visible() ? wheel : nullptr;
        // The angle bounds keep out the start and the end of the turn: 500 is still too early, 501
        // counts, and 1300 is too late. Widening them lets the screen match nearer to a standing
        // wheel.
        if (screen == "event-wheel-spinning")
            return awaited && wheel->spinning() && wheel->angle() > 500 && wheel->angle() < 1300 ? wheel
                                                                                                 : nullptr;
        if (screen == "event-wheel") return wheel->spinning() ? nullptr : wheel;
    }
    if (reels) {
        // The Stopped state alone is not enough: the page must also still have its children shut
        // off from the mouse. Once they take input again this moment is over.
        if (screen == "event-reels-stopped")
            return awaited && reels->state() == Laba::ReelState::Stopped && !reels->mouseChildren() ? reels
                                                                                                    : nullptr;
        if (screen == "event-reels-rolling")
            return awaited && reels->state() == Laba::ReelState::SlowingDown ? reels : nullptr;
    }
    if (flip) {
        // Card 1 stands for the whole set: it is gathered when its x has come to that of place 5
        // while the shuffle still runs. The shuffling test keeps a resting layout from matching.
        if (screen == "event-flip-gathered")
            return awaited && flip->shuffling() && flip->card(1) &&
                           near(flip->card(1)->x(), flip->place(5)->rect().x)
                       ? flip
                       : nullptr;
        if (screen == "event-flip-all") {
            // Every card turned up: the front in place of the back, at the full width of the first.
            if (flip->shuffling() || flip->buttonState() != 10 || !flip->card(1)) return nullptr;
            // The first card's front gives the width the others are measured by, so a front still
            // narrower by half a unit or more holds the screen back.
            const double full = flip->card(1)->front()->width();
            // Slots are numbered from 1 up to and including Slots. A slot without a card is passed
            // over, while one card not yet fully turned is enough to refuse.
            for (int n = 1; n <= view::Item_Huodong_Chouka::Slots; ++n) {
                const auto card = flip->card(n);
                if (card && (!card->front()->parent() || card->back()->parent() ||
                             !near(card->front()->width(), full)))
                    return nullptr;
            }
            return flip;
        }
        if (screen == "event-flip-dealt")
            return flip->shuffledState() == 1 && !flip->shuffling() ? flip : nullptr;
    }
    if (scratch) {
        // Revealing begins before this screen does: the coating must also have gone from view, so
        // the prize beneath is what shows.
        if (screen == "event-scratch-revealing")
            return awaited && scratch->revealing() && !scratch->coating()->visible() ? scratch : nullptr;
        if (screen == "event-scratch") return scratch->revealing() ? nullptr : scratch;
    }
    // Reached for names that are not a game's, and for a game's name while another page is up;
    // eventScreen then goes on with its own names.
    return nullptr;
}

}  // namespace

// The games are played in the order wheel, reels, flip, scratch card. Within a game the waits
// follow its motion, as with spinning, then shine, then reward, because gameScreen answers just
// the awaited name: swap two of them and the earlier moment has passed by the time it is awaited.
std::vector<MainShellWalk::Step> eventGamesWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 45;
    // The cell answers only while its page is the one at rest, so this wait must outlast a round
    // of the carousel: 1800 frames are a minute at thirty a second.
    constexpr int carousel = 1800;
    // The icons' pictures come from the image downloads.
    constexpr int pictures = 2400;
    // The pager eases onto a page for a while.
    constexpr int turn = 90;
    // Each reward or details window is closed, and given 15 frames, before the next tap on the
    // page; while one is open gameScreen refuses the page's own screens and the following wait
    // would not be met.
    return {
        {K::Tap, "home for the event games", "btn_dongfu", 0},
        {K::WaitShown, "home before the event games", "home", 0},
        {K::WaitFrames, "home before the event games shown", "", 30},
        {K::WaitShown, "the carousel's event cell for the games", "event-cell", carousel},
        {K::Tap, "open the event hub for the games", "event-cell", 0},
        {K::WaitShown, "the hub's icons in", "home-pictures-in", pictures},
        {K::WaitFrames, "the hub's icons shown", "", settle},
        {K::Tap, "the wheel by its icon", "event-icon-zhuanpan", 0},
        {K::WaitShown, "wheel page", "event-wheel", pictures},
        {K::WaitFrames, "wheel page shown", "", turn},
        {K::Tap, "spin the wheel", "Scene_Huodong_Zhuanpan.btn_start", 0},
        {K::WaitShown, "the wheel mid-turn", "event-wheel-spinning", 0},
        {K::WaitShown, "the wheel's shine", "event-wheel-shine", 0},
        {K::WaitShown, "the wheel's reward", "event-wheel-reward", pictures},
        {K::WaitFrames, "the wheel's reward shown", "", 90},
        {K::Tap, "close the wheel's reward", "WindowLibao.btn_close", 0},
        {K::WaitFrames, "the wheel's reward closed", "", 15},
        {K::Tap, "the reels by their icon", "event-icon-laba", 0},
        {K::WaitFrames, "reels page shown", "", turn},
        {K::Tap, "bet", "Scene_Huodong_Caishen.btn_xiazhu", 0},
        {K::WaitShown, "the reels rolling", "event-reels-rolling", 0},
        {K::WaitShown, "the reels stopped", "event-reels-stopped", 0},
        {K::WaitShown, "the reels' reward", "event-reels-reward", pictures},
        {K::WaitFrames, "the reels' reward shown", "", settle},
        {K::Tap, "close the reels' reward", "WindowLibao.btn_close", 0},
        {K::WaitFrames, "the reels' reward closed", "", 15},
        {K::Tap, "the flip by its icon", "event-icon-fanpai", 0},
        {K::WaitShown, "the cards' pictures in", "home-pictures-in", pictures},
        {K::WaitShown, "flip page dealt", "event-flip-dealt", pictures},
        {K::WaitFrames, "flip page dealt shown", "", turn},
        {K::Tap, "shuffle", "Scene_Huodong_Chouka.btn_chouqu", 0},
        {K::WaitShown, "the cards gathered", "event-flip-gathered", 0},
        {K::WaitFrames, "the cards home again", "", 75},
        {K::Tap, "pick slot 2", "Scene_Huodong_Chouka.2", 0},
        {K::WaitShown, "the picked card's details", "event-flip-picked", pictures},
        {K::WaitFrames, "the picked card's details shown", "", settle},
        {K::Tap, "close the details", "WindowXiangqing.fnt_desc", 0},
        {K::WaitFrames, "details closed", "", 15},
        {K::Tap, "draw the rest", "Scene_Huodong_Chouka.btn_yijianchouka", 0},
        {K::WaitShown, "every card drawn", "event-flip-all", 0},
        {K::WaitFrames, "every card drawn shown", "", settle},
        // The scratch card is the last page: its icon comes into view with it.
        {K::Tap, "the scratch card by the arrow", "WindowHuodongNew.btn_right", 0},
        {K::WaitShown, "scratch page", "event-scratch", pictures},
        {K::WaitFrames, "scratch page shown", "", turn},
        {K::Tap, "scratch", "Scene_Huodong_Guaguale.btn_guayigua", 0},
        {K::WaitShown, "the scratch revealing", "event-scratch-revealing", 0},
        {K::WaitShown, "the scratch's reward", "event-scratch-reward", pictures},
        {K::WaitFrames, "the scratch's reward shown", "", settle},
        {K::Tap, "close the scratch's reward", "WindowLibao.btn_close", 0},
        {K::WaitFrames, "the scratch's reward closed", "", 15},
        {K::Tap, "close the hub after the games", "WindowHuodongNew.btn_close", 0},
        {K::WaitFrames, "hub closed after the games", "", 15},
    };
}

// Starts from home and leaves the hub closed, so another walk can follow. The claim's text is
// awaited straight after the tap, with no settling frames between, as the text may be gone after
// them.
std::vector<MainShellWalk::Step> eventWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    // The carousel turns a page every few seconds: the event cell comes round within a minute.
    constexpr int carousel = 1800;
    // "event-hub" is met by any page, so the stamina claim relies on the hub opening on that page.
    // The single tap on the right arrow must end on index MaxItemNum - 1, or the wait for the last
    // page is not met.
    return {
        {K::Tap, "home for the events", "btn_dongfu", 0},
        {K::WaitShown, "home before the events", "home", 0},
        {K::WaitFrames, "home before the events shown", "", settle},
        {K::WaitShown, "the carousel's event cell", "event-cell", carousel},
        {K::Tap, "open the event hub", "event-cell", 0},
        {K::WaitShown, "event hub", "event-hub", 0},
        {K::WaitFrames, "event hub shown", "", settle},
        {K::Tap, "claim stamina", "ItemHuodongTili.btn_lingqu1", 0},
        {K::WaitShown, "stamina claimed", "event-stamina-claimed", 0},
        {K::WaitFrames, "stamina claimed shown", "", 45},
        {K::Tap, "the worship's icon", "event-icon-canbai", 0},
        {K::WaitShown, "worship page", "event-worship", 0},
        {K::WaitFrames, "worship page shown", "", settle},
        {K::Tap, "worship", "ItemHuodongCanbai.btn_chongxing", 0},
        {K::WaitShown, "worship reward", "event-worship-reward", 0},
        {K::WaitFrames, "worship reward shown", "", settle},
        {K::Tap, "close the reward", "btn_close", 0},
        {K::WaitFrames, "reward closed", "", 15},
        {K::Tap, "back to the stamina page", "event-icon-tili", 0},
        {K::WaitFrames, "stamina page again", "", settle},
        {K::Tap, "to the last page", "WindowHuodongNew.btn_right", 0},
        {K::WaitShown, "the last page", "event-hub-last", 0},
        {K::WaitFrames, "the last page shown", "", settle},
        {K::Tap, "close the hub", "WindowHuodongNew.btn_close", 0},
        {K::WaitFrames, "hub closed", "", 15},
    };
}

// The checks run from what needs least to what needs most, and a name that fits nothing falls
// through to nullptr.
std::shared_ptr<rt::DisplayObject> eventScreen(const std::string& screen) {
    // The cell is wanted before the hub exists, and eventCell even refuses while a window is open,
    // so it cannot wait for the hub check below.
    if (screen == "event-cell") return eventCell();
    // rfind from position 0 tests for a leading prefix without searching further.
    // "event-icon-tili" loses its first 11 characters and iconOf is asked for "tili".
    if (screen.rfind(kIconPrefix, 0) == 0) return iconOf(screen.substr(std::string(kIconPrefix).size()));
    const auto hub = ui::WindowManager::getCurrentOpenedWindowByClass<view::HuodongNewWindow>();
    const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_HuodongNew>();
    if (!hub || !mediator || mediator->pages().empty()) return nullptr;
    // A nullptr here is no final answer: it also comes back for names that are not a game's, so
    // the lookup carries on.
    if (auto game = gameScreen(screen, *mediator)) return game;
    const int index = mediator->currentIndex();
    if (index < 0 || index >= static_cast<int>(mediator->pages().size())) return nullptr;
    const auto& page = mediator->pages()[static_cast<std::size_t>(index)];
    // A page that is not an IHuodongItem is no error: the names that ask for a type just fail to
    // match, while "event-hub" and "event-hub-last" go by the page alone.
    const auto* item = dynamic_cast<const view::IHuodongItem*>(page.get());
    const std::string type = item ? item->type() : std::string();
    const auto reward = ui::WindowManager::getCurrentOpenedWindowByClass<view::CommonRewardWindow>();
    // Must stand before the general refusal below, since here the reward window is itself the
    // screen, provided the worship page lies under it.
    if (screen == "event-worship-reward")
        return type == models::HuodongControlModel::HuodongType_Canbai ? reward : nullptr;
    if (reward) return nullptr;
    const bool awaited = MainShellWalk::awaited() == screen;
    // The walk's two moments, while awaited; then the page shown.
    if (screen == "event-hub-last") return awaited && index == mediator->MaxItemNum - 1 ? page : nullptr;
    // floatingText cannot tell one message from another; the awaited name and the stamina page
    // together tie it to the claim just tapped.
    if (screen == "event-stamina-claimed")
        return awaited && type == models::HuodongControlModel::HuodongType_Tili && floatingText() ? page
                                                                                                  : nullptr;
    if (screen == "event-worship")
        return type == models::HuodongControlModel::HuodongType_Canbai ? page : nullptr;
    if (screen == "event-hub") return page;
    return nullptr;
}

// The closures go through eventScreen, not gameScreen, so the hub and mediator are checked first.
// The third value is true for four names caught in motion: "event-wheel-spinning" gets true,
// "event-reels-stopped" false.
std::vector<ScreenShots::Screen> eventGameScreens() {
    std::vector<ScreenShots::Screen> screens;
    // The wheel mid-turn and its shine, the reels rolling and the coating coming off are moments of their
    // motion.
    for (const std::string name : kGameScreens)
        screens.push_back({name, [name] { return eventScreen(name); },
                           name == "event-wheel-spinning" || name == "event-wheel-shine" ||
                               name == "event-reels-rolling" || name == "event-scratch-revealing"});
    return screens;
}

std::vector<ScreenShots::Screen> eventScreens() {
    std::vector<ScreenShots::Screen> screens;
    // The closure owns its own string, and the lookup runs when the closure is called, not while
    // the list is built.
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return eventScreen(screen); }});
    return screens;
}
