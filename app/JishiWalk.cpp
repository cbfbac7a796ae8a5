/*
 * Walks the market's shops and the treasure chests as two separate chapters and recognises their
 * screens. setJishiChapter() chooses which chapter's names are answered, so it has to be called
 * before those screens are looked up. jishiScreen() sends a name to the market's or the chests'
 * lookup by its prefix, and jishiScreens() wraps that same lookup for the pictures. Short-lived
 * moments, such as a bought item's flight, count only while the walk awaits them.
 */
#include "JishiWalk.h"

#include "gamevo/GameVOManager.h"
#include "gamevo/ItemVO.h"
#include "models/ItemModel.h"
#include "net/ImageCache.h"
#include "runtime/DisplayObject.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/LayerController.h"
#include "ui/Material_Base.h"
#include "ui/Panel_Base.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/common/CommonRewardWindow.h"
#include "view/dongfu/BaoxiangWindows.h"
#include "view/jishi/JishiPanels.h"
#include "view/jishi/Wnd_JishiScene.h"

namespace {

// The order matters where two names fit at once: during a flight "market-bought" and
// "market-items" both find the market, so the passing one comes first. In the same way a window
// laid over another precedes the one beneath it.
constexpr const char* kScreens[] = {"market-buy-confirm",
                                    "market-bought",
                                    "market-vip-pack-confirm",
                                    "market-vip-pack",
                                    "market-gift-packs",
                                    "market-group-buy-confirm",
                                    "market-group-bought",
                                    "market-group-buy",
                                    "market-points-exchanged",
                                    "market-points",
                                    "market-items",
                                    "chests-reward",
                                    "chests-no-chest",
                                    "chests-bought",
                                    "chests-buy",
                                    "chests-contents",
                                    "chests"};

// Shared by the setter and the lookup. Until a chapter is set it matches neither, and the market's
// and chests' names give nullptr.
std::string& chapter() {
    static std::string name;
    return name;
}

template <class W>
std::shared_ptr<W> opened() {
    return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
}

// Waited for, never pictured: no picture is still downloading while a market or chest screen shows.
constexpr const char* PicturesIn = "jishi-pictures-in";

// A missing cache counts as done. Otherwise nothing may be running or queued, since a queued
// picture would still arrive later.
bool picturesIn() {
    const auto* images = net::ImageCache::current();
    return !images || (images->downloadsUnderWay() == 0 && images->queuedKeys().empty());
}

// A flight goes on the float layer itself, beside the floating texts' scene.
bool flying() {
    const auto& floats = ui::LayerController::instance().floatLayer();
    if (!floats) return false;
    // The texts' scene is one child of the layer if it is attached there, so it is taken off the
    // count. With the scene and one icon there are 2 children against 1, a flight; with the scene
    // alone it is 1 against 1, none. If the scene isn't attached, a single child is already a
    // flight.
    const int texts = floats->scene() && floats->scene()->parent() == floats.get() ? 1 : 0;
    return floats->numChildren() > texts;
}

// Looks inside the texts' scene, where flying() looks beside it, so an icon in flight doesn't
// count as a text.
bool floating() {
    const auto& floats = ui::LayerController::instance().floatLayer();
    return floats && floats->scene() && floats->scene()->numChildren() > 0;
}

// Works from the top layer down: first the names of alerts and rewards, then the bare tabs. The
// current tab tells apart screens that use the same window classes, such as the confirms of a pill
// and of a group offer.
std::shared_ptr<rt::DisplayObject> marketScreen(const std::string& screen, bool awaited) {
    using Scenes = ui::WindowManager_New;
    const auto scene = std::dynamic_pointer_cast<view::Wnd_JishiScene>(
        Scenes::getInstance().getCurrentWindowOpened(Scenes::JishiSceneWindow));
    if (!scene || !scene->material()) return nullptr;
    const auto panel = scene->currentPanel();
    std::shared_ptr<rt::DisplayObject> shown = scene->material();
    const auto alert = opened<ui::JinggaoWindow>();
    const auto reward = opened<view::CommonRewardWindow>();
    const int tab = scene->currentPage();
    // A confirm or the rewards over the shop's tab.
    if (screen == "market-buy-confirm") return tab == view::Wnd_JishiScene::DaojuLabel ? alert : nullptr;
    if (screen == "market-vip-pack") return tab == view::Wnd_JishiScene::LibaoLabel ? reward : nullptr;
    // When the rewards are open they win over an alert, so this name and "market-vip-pack" are
    // never answered together.
    if (screen == "market-vip-pack-confirm")
        return !reward && tab == view::Wnd_JishiScene::LibaoLabel ? alert : nullptr;
    if (screen == "market-group-buy-confirm")
        return tab == view::Wnd_JishiScene::TuangouLabel ? alert : nullptr;
    // From here on the names mean a tab with nothing over it. The names of alerts and rewards had
    // to be settled above, as this line would turn them away.
    if (alert || reward || !panel) return nullptr;
    if (screen == "market-items") return tab == view::Wnd_JishiScene::DaojuLabel ? shown : nullptr;
    // The flight alone doesn't tell what was bought; the tab and the awaited name supply that.
    if (screen == "market-bought")
        return awaited && tab == view::Wnd_JishiScene::DaojuLabel && flying() ? shown : nullptr;
    if (screen == "market-gift-packs") return tab == view::Wnd_JishiScene::LibaoLabel ? shown : nullptr;
    if (screen == "market-group-buy" || screen == "market-group-bought") {
        // The cast takes the place of a tab check: on another kind of panel it gives null, and
        // then neither group name is answered.
        const auto group = std::dynamic_pointer_cast<view::Panel_Tuangou_JishiScene>(panel);
        // The panel can be there before its offer is. It counts as drawn only when no refresh is
        // under way and the offer's name has text.
        const bool drawn =
            group && !group->isInRefresh() && group->_fnt_name && !group->_fnt_name->text().empty();
        // The bought offer's icon in flight to the tab bar.
        if (screen == "market-group-bought") return drawn && awaited && flying() ? shown : nullptr;
        // This name needs no flight, so it also holds while the bought icon is in the air.
        return drawn ? shown : nullptr;
    }
    if (screen == "market-points-exchanged")
        return awaited && tab == view::Wnd_JishiScene::JifenLabel && flying() ? shown : nullptr;
    if (screen == "market-points") return tab == view::Wnd_JishiScene::JifenLabel ? shown : nullptr;
    return nullptr;
}

// The chests window has to stay open beneath the others, or none of these names is answered. The
// checks go from the reward and the alert down to the bare chests, and an upper window hides the
// names below it.
std::shared_ptr<rt::DisplayObject> chestScreen(const std::string& screen, bool awaited) {
    const auto chests = opened<view::BaibaoxiangWindow>();
    if (!chests) return nullptr;
    const auto buy = opened<view::GoumaibaoxiangWindow>();
    const auto contents = opened<view::BaoxiangChakanWindow>();
    const auto alert = opened<ui::JinggaoWindow>();
    const auto reward = opened<view::CommonRewardWindow>();
    if (screen == "chests-reward") return reward;
    // An alert over the buy window is not this one, so the name is answered only while the buy
    // window is closed.
    if (screen == "chests-no-chest") return !buy ? alert : nullptr;
    if (alert || reward) return nullptr;
    if (screen == "chests-contents") return contents;
    // The contents window covers both the buy window and the chests, so neither is reported under
    // it.
    if (contents) return nullptr;
    // The bought text is only the sign; the object returned is the buy window it floats over.
    if (screen == "chests-bought") return buy && awaited && floating() ? buy : nullptr;
    if (screen == "chests-buy") return buy;
    // The chests show bare only without the buy window, so "chests" and "chests-buy" never hold
    // together.
    if (screen == "chests") return buy ? nullptr : chests;
    return nullptr;
}

}  // namespace

// Affects lookups from now on, also those made through functions that jishiScreens() handed out
// earlier, because they read the chapter when they are called.
void setJishiChapter(const std::string& name) {
    chapter() = name;
}

// Only builds the steps; it doesn't set the chapter, without which the waits for "market-" names
// would find nothing.
std::vector<MainShellWalk::Step> marketWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    // After a purchase the walk pauses 10 frames with the icon still in flight, then 90 more for
    // it to leave. The second pause matters because flying() can't tell one icon from another: a
    // leftover flight could answer the wait of the next purchase. The shops' pictures are awaited
    // before settling, so that icons aren't missing from what is shown.
    return {
        {K::Tap, "tap market for the shops", "btn_jishi", 0},
        {K::WaitShown, "market's item shop", "market-items", 0},
        {K::WaitShown, "item pictures", PicturesIn, 2400},
        {K::WaitFrames, "item shop shown", "", settle},
        {K::Tap, "buy a pill", "item_jishi_1001.btn_goumai", 0},
        {K::WaitShown, "pill's confirm", "market-buy-confirm", 0},
        {K::WaitFrames, "pill's confirm shown", "", settle},
        {K::Tap, "confirm the pill", "btn_queding", 0},
        {K::WaitShown, "pill bought", "market-bought", 0},
        {K::WaitFrames, "pill bought shown", "", 10},
        {K::WaitFrames, "pill's flight gone", "", 90},
        {K::Tap, "the gift-pack tab", "SceneJishi.btn_libao", 0},
        {K::WaitShown, "gift packs", "market-gift-packs", 0},
        {K::WaitShown, "gift-pack pictures", PicturesIn, 2400},
        {K::WaitFrames, "gift packs shown", "", settle},
        {K::Tap, "buy the VIP 1 pack", "item_jishi_1102.btn_goumai", 0},
        {K::WaitShown, "VIP pack's confirm", "market-vip-pack-confirm", 0},
        {K::WaitFrames, "VIP pack's confirm shown", "", settle},
        {K::Tap, "confirm the VIP pack", "btn_queding", 0},
        {K::WaitShown, "VIP pack used", "market-vip-pack", 0},
        {K::WaitShown, "VIP pack's pictures", PicturesIn, 2400},
        {K::WaitFrames, "VIP pack's rewards shown", "", settle},
        {K::Tap, "close the rewards", "btn_queding", 0},
        {K::WaitFrames, "rewards closed", "", 90},
        {K::Tap, "the group-buy tab", "SceneJishi.btn_tuangou", 0},
        {K::WaitShown, "group buy", "market-group-buy", 0},
        {K::WaitShown, "group-buy picture", PicturesIn, 2400},
        {K::WaitFrames, "group buy shown", "", settle},
        {K::Tap, "buy the group offer", "btn_lijiqianggou", 0},
        {K::WaitShown, "group offer's confirm", "market-group-buy-confirm", 0},
        {K::WaitFrames, "group offer's confirm shown", "", settle},
        {K::Tap, "confirm the group offer", "btn_queding", 0},
        {K::WaitShown, "group offer bought", "market-group-bought", 0},
        {K::WaitFrames, "group offer bought shown", "", 10},
        {K::WaitFrames, "group offer's flight gone", "", 90},
        {K::Tap, "the points tab", "SceneJishi.btn_jifenshangcheng", 0},
        {K::WaitShown, "points shop", "market-points", 0},
        {K::WaitShown, "points pictures", PicturesIn, 2400},
        {K::WaitFrames, "points shop shown", "", settle},
        {K::Tap, "exchange points for a pill", "item_jifen_1.btn_goumai", 0},
        {K::WaitShown, "pill exchanged", "market-points-exchanged", 0},
        {K::WaitFrames, "pill exchanged shown", "", 10},
        {K::WaitFrames, "exchanged pill's flight gone", "", 90},
        {K::Tap, "home after the market", "btn_dongfu", 0},
        {K::WaitShown, "home after the market", "home", 0},
    };
}

// Like marketWalk(), it leaves the chapter to the caller. It starts from the home, where the
// chests' control is tapped, and ends by waiting for the home again.
std::vector<MainShellWalk::Step> chestsWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    // One opening has to use up the gold chests: the second tap must bring the alert, not another
    // reward, and the alert's confirm leads to the buy window. Controls carry their window's name
    // because the chests window stays open under the buy and contents windows and all three have a
    // "btn_close".
    return {
        {K::Tap, "open the chests", "mc_baibaoxiang", 0},
        {K::WaitShown, "chests", "chests", 0},
        {K::WaitFrames, "chests shown", "", settle},
        {K::Tap, "open gold", "WindowBaibaoxiang.btn_kaiqi1", 0},
        {K::WaitShown, "gold's reward", "chests-reward", 0},
        {K::WaitShown, "reward's pictures", PicturesIn, 2400},
        {K::WaitFrames, "gold's reward shown", "", settle},
        {K::Tap, "close the reward", "btn_queding", 0},
        {K::WaitFrames, "reward closed", "", settle},
        {K::Tap, "open gold again", "WindowBaibaoxiang.btn_kaiqi1", 0},
        {K::WaitShown, "no gold chest", "chests-no-chest", 0},
        {K::WaitFrames, "no gold chest shown", "", settle},
        {K::Tap, "go buy", "btn_queding", 0},
        {K::WaitShown, "buy window", "chests-buy", 0},
        {K::WaitShown, "buy window's pictures", PicturesIn, 2400},
        {K::WaitFrames, "buy window shown", "", settle},
        {K::Tap, "buy a gold chest", "WindowGoumaiBaoxiang.btn_goumai1", 0},
        {K::WaitShown, "gold chest bought", "chests-bought", 0},
        {K::WaitFrames, "gold chest bought shown", "", 10},
        {K::WaitFrames, "bought text gone", "", 90},
        {K::Tap, "close the buy window", "WindowGoumaiBaoxiang.btn_close", 0},
        {K::WaitFrames, "buy window closed", "", settle},
        {K::Tap, "view gold", "WindowBaibaoxiang.btn_chakan1", 0},
        {K::WaitShown, "gold's contents", "chests-contents", 0},
        {K::WaitShown, "contents' pictures", PicturesIn, 2400},
        {K::WaitFrames, "gold's contents shown", "", settle},
        {K::Tap, "close the contents", "WindowChakanBaibaoxiang.btn_close", 0},
        {K::WaitFrames, "contents closed", "", settle},
        {K::Tap, "close the chests", "WindowBaibaoxiang.btn_close", 0},
        {K::WaitShown, "home after the chests", "home", 0},
    };
}

std::shared_ptr<rt::DisplayObject> jishiScreen(const std::string& screen) {
    // Compared with the full name, so "market-bought" isn't taken as awaited while the walk waits
    // for "market-items".
    const bool awaited = MainShellWalk::awaited() == screen;
    if (screen == PicturesIn) {
        // This name is answered whatever the chapter is, as both walks use it.
        if (!picturesIn()) return nullptr;
        // The chests window is tried first, then the market scene's material. With neither open
        // the wait goes on, even if no download is left.
        if (auto chests = opened<view::BaibaoxiangWindow>()) return chests;
        using Scenes = ui::WindowManager_New;
        const auto scene = Scenes::getInstance().getCurrentWindowOpened(Scenes::JishiSceneWindow);
        return scene ? std::shared_ptr<rt::DisplayObject>(scene->material()) : nullptr;
    }
    // rfind with position 0 can match only at the start, which makes it a test for the prefix.
    if (screen.rfind("market-", 0) == 0)
        return chapter() == "market" ? marketScreen(screen, awaited) : nullptr;
    // The prefix has no hyphen, since "chests" is itself a screen name beside "chests-buy" and the
    // rest.
    if (screen.rfind("chests", 0) == 0) return chapter() == "chests" ? chestScreen(screen, awaited) : nullptr;
    return nullptr;
}

std::vector<ScreenShots::Screen> jishiScreens() {
    std::vector<ScreenShots::Screen> screens;
    // Each function keeps its own copy of the name and looks the screen up when it is called, so
    // the list can be made before any window opens. The pictures' wait isn't in the table and so
    // gets no entry.
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return jishiScreen(screen); }});
    return screens;
}
