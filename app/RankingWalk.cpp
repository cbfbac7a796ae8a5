/*
 * Scripts the rankings and prestige exchange stretch of the walk and answers, by screen name,
 * whether a screen is showing. Steps and answers meet only through strings: apart from "arena",
 * each name a wait step gives must be one that rankingScreen compares, so both change together. An
 * answer is worked out afresh on each call from the open windows, the ranking mediator, the rank
 * model and the image cache; nothing is stored here between calls. Two names also depend on what
 * the walk is waiting for at that moment. The pictured screens go through the same lookup, so a
 * picture and a wait agree on when a screen counts as shown.
 */
#include "RankingWalk.h"

#include "gamevo/RankoptVO.h"
#include "lightmvc/Context.h"
#include "models/RankModel.h"
#include "net/ImageCache.h"
#include "runtime/DisplayObject.h"
#include "runtime/DisplayObjectContainer.h"
#include "ui/Button.h"
#include "ui/LayerController.h"
#include "ui/ScrollController.h"
#include "ui/WebWaitLayer.h"
#include "ui/WindowLayer.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/leitai/ShengwangDuihuanWindow.h"
#include "view/paihangbang/RankingPanels.h"
#include "view/paihangbang/RankingWindow.h"

namespace {

// A condition rather than a screen: rankingScreen answers it, but it stays out of kScreens, so no
// picture is taken under it.
constexpr const char* PicturesIn = "ranking-pictures-in";

template <class W>
std::shared_ptr<W> opened() {
    return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
}

// With no waiter layer there is nothing to wait for, which counts as answered. While the layer
// waits, the boards and the exchange are held back, so rows from before a reply don't pass for its
// result.
bool answeredAll() {
    const auto& waiter = ui::LayerController::instance().webWaiterLayer();
    return !waiter || !waiter->isWaiting();
}

// No picture is still downloading (card heads, trophies, VIP badges, goods).
bool picturesIn() {
    // Queued keys count too: a queue can still hold pictures at a moment when no download is under
    // way. Without a cache the answer is yes.
    const auto* images = net::ImageCache::current();
    return !images || (images->downloadsUnderWay() == 0 && images->queuedKeys().empty());
}

// The ranking window once its board's rows are in, showing the tab asked.
std::shared_ptr<rt::DisplayObject> board(int tab) {
    const auto window = opened<view::RankingWindow>();
    const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_Ranking>();
    // The tab must match, or the board left behind would satisfy the wait for the next one right
    // after the tap.
    if (!window || !mediator || mediator->currentTab() != tab || !answeredAll()) return nullptr;
    const auto& panel = mediator->panel();
    // An empty list reads as not yet filled, so a board without rows is never reported as showing.
    if (!panel || !panel->list() || panel->list()->getItemLength() == 0) return nullptr;
    return window;
}

// Until the model and its option data are there the player counts as not hidden.
bool hidden() {
    const auto* model = lightmvc::Context::getInjectInstance<models::RankModel>();
    return model && model->rankOptVo && model->rankOptVo->isHide() == 1;
}

// The order decides which name comes first when two hold at once: "prestige-limit" stands before
// "prestige", and "ranking-done" before the boards it appears over.
const char* const kScreens[] = {"prestige-reward", "prestige-limit", "prestige",      "ranking-reward",
                                "ranking-done",    "ranking-hidden", "ranking-tuhao", "ranking-liansheng",
                                "ranking-arena",   "ranking-level"};

}  // namespace

// The steps build on one another. The refusal needs the first worship of the same row,
// "prestige-limit" needs both purchases, and the rankings must be left before the exchange opens,
// since an open exchange hides every ranking name from the lookup. A board's name holds before its
// pictures are in, hence the separate picture wait after it.
std::vector<MainShellWalk::Step> rankingWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 45;
    constexpr int pictures = 2400;
    return {
        {K::Tap, "tap the arena tab", "btn_leitai", 0},
        {K::WaitShown, "arena", "arena", 0},
        {K::WaitFrames, "arena shown", "", settle},
        {K::Tap, "open the rankings", "SceneLeitai.btn_paihangbang", 0},
        {K::WaitShown, "level board", "ranking-level", 0},
        {K::WaitShown, "level board's pictures in", PicturesIn, pictures},
        {K::WaitFrames, "level board shown", "", settle},
        {K::Tap, "worship a player of the level board", "item_rank_20001.btn_chongbai", 0},
        {K::WaitShown, "worship's reward", "ranking-reward", 0},
        {K::WaitShown, "worship's reward: pictures in", PicturesIn, pictures},
        {K::WaitFrames, "worship's reward shown", "", settle},
        {K::Tap, "close the reward", "WindowLibao.btn_queding", 0},
        {K::WaitFrames, "reward closed", "", 20},
        {K::Tap, "worship that player again", "item_rank_20001.btn_chongbai", 0},
        {K::WaitShown, "worship refused", "ranking-done", 0},
        {K::WaitFrames, "worship refused shown", "", 10},
        {K::Tap, "the arena board", "WindowPaihangbang.btn_xiongbabang", 0},
        {K::WaitShown, "arena board", "ranking-arena", 0},
        {K::WaitShown, "arena board's pictures in", PicturesIn, pictures},
        {K::WaitFrames, "arena board shown", "", settle},
        {K::Tap, "the win-streak board", "WindowPaihangbang.btn_lianshengbang", 0},
        {K::WaitShown, "win-streak board", "ranking-liansheng", 0},
        {K::WaitShown, "win-streak board's pictures in", PicturesIn, pictures},
        {K::WaitFrames, "win-streak board shown", "", settle},
        {K::Tap, "the recharge board", "WindowPaihangbang.btn_tuhaobang", 0},
        {K::WaitShown, "recharge board", "ranking-tuhao", 0},
        {K::WaitShown, "recharge board's pictures in", PicturesIn, pictures},
        {K::WaitFrames, "recharge board shown", "", settle},
        {K::Tap, "hide oneself", "item_rank_10001.btn_yincang", 0},
        {K::WaitShown, "hidden on the recharge board", "ranking-hidden", 0},
        {K::WaitFrames, "hidden shown", "", settle},
        {K::Tap, "close the rankings", "WindowPaihangbang.btn_close", 0},
        {K::WaitFrames, "rankings closed", "", 20},

        {K::Tap, "open the prestige exchange", "SceneLeitai.btn_shengwang", 0},
        {K::WaitShown, "prestige exchange", "prestige", 0},
        {K::WaitShown, "prestige exchange's pictures in", PicturesIn, pictures},
        {K::WaitFrames, "prestige exchange shown", "", settle},
        {K::Tap, "buy the limited good", "item_shengwang_2.btn_goumai", 0},
        {K::WaitShown, "first purchase's reward", "prestige-reward", 0},
        {K::WaitFrames, "first purchase's reward shown", "", settle},
        {K::Tap, "close the first reward", "WindowLibao.btn_queding", 0},
        {K::WaitFrames, "first reward closed", "", 20},
        {K::Tap, "buy it again", "item_shengwang_2.btn_goumai", 0},
        {K::WaitShown, "second purchase's reward", "prestige-reward", 0},
        {K::WaitShown, "second purchase's reward: pictures in", PicturesIn, pictures},
        {K::WaitFrames, "second purchase's reward shown", "", settle},
        {K::Tap, "close the second reward", "WindowLibao.btn_queding", 0},
        {K::WaitShown, "the good at its limit, last", "prestige-limit", 0},
        {K::WaitFrames, "the list after the purchases shown", "", settle},
        {K::Tap, "close the exchange", "WindowShengwang.btn_close", 0},
        {K::WaitFrames, "exchange closed", "", 20},
    };
}

// The same reward window serves a worship and a purchase; the window open beside it decides the
// name. With the exchange open it is "prestige-reward", with the rankings open "ranking-reward".
std::shared_ptr<rt::DisplayObject> rankingScreen(const std::string& screen) {
    const auto reward = opened<view::CommonRewardWindow>();
    if (const auto exchange = opened<view::ShengwangDuihuanWindow>()) {
        // Answered ahead of the reward check, so the pictures can also be waited for while a
        // reward lies over the exchange.
        if (screen == PicturesIn) return picturesIn() ? exchange : nullptr;
        if (screen == "prestige-reward") return reward;
        if (reward || !answeredAll()) return nullptr;
        // The list after the purchases is named so only while the walk waits for it.
        if (screen == "prestige-limit") return MainShellWalk::awaited() == screen ? exchange : nullptr;
        // Holds for the list after the purchases as well; nothing here looks at how many were
        // bought.
        if (screen == "prestige") return exchange;
        return nullptr;
    }
    const auto window = opened<view::RankingWindow>();
    if (!window) return nullptr;
    if (screen == PicturesIn) return picturesIn() ? window : nullptr;
    if (screen == "ranking-reward") return reward;
    if (reward) return nullptr;
    if (screen == "ranking-done") {
        // Whatever the float layer carries would pass the test below, so it counts as the refusal
        // only while the walk waits for that.
        if (MainShellWalk::awaited() != screen) return nullptr;
        const auto& floats = ui::LayerController::instance().floatLayer();
        if (!floats || !floats->scene() || floats->scene()->numChildren() == 0) return nullptr;
        return floats;
    }
    if (screen == "ranking-level") return board(view::MDI_Ranking::Label_Dengji);
    if (screen == "ranking-arena") return board(view::MDI_Ranking::Label_Xiongba);
    if (screen == "ranking-liansheng") return board(view::MDI_Ranking::Label_Liansheng);
    // One board under two names, split by the model's flag: before the hide tap isHide is not 1
    // and "ranking-tuhao" answers; once it is 1, that name gives null and "ranking-hidden"
    // answers. The walk therefore needs a player who is not hidden when it arrives.
    if (screen == "ranking-tuhao") return hidden() ? nullptr : board(view::MDI_Ranking::Label_Tuhao);
    if (screen == "ranking-hidden") return hidden() ? board(view::MDI_Ranking::Label_Tuhao) : nullptr;
    return nullptr;
}

std::vector<ScreenShots::Screen> rankingScreens() {
    std::vector<ScreenShots::Screen> screens;
    // Each closure owns its name as a string and looks the screen up when called, not when the
    // list is built.
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return rankingScreen(screen); }});
    return screens;
}
