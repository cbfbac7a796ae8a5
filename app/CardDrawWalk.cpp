/*
 * Scripts the card draws, from the heroines' draw button through the six-card pick, the ten-draw
 * and the premium draw, and finds the object for each draw- name. Much of the care goes into
 * timing, as cards turn and travel after a window is already open: settled judges whether they
 * stand still, and onceSettled keeps a window's name from then on. That latch is the one state
 * kept between calls, shared by the pick and the ten-draw. Several names match even while another
 * window lies on top, so the order in cardDrawScreens is part of the logic.
 */
#include "CardDrawWalk.h"

#include <cstdlib>

#include "core/AnimateManager.h"
#include "runtime/DisplayObject.h"
#include "ui/LayerController.h"
#include "ui/Position.h"
#include "ui/WaitLayer.h"
#include "ui/WebWaitLayer.h"
#include "ui/WindowManager.h"
#include "view/common/ChongzhiTishiWindow.h"
#include "view/common/KapaiChouquView.h"
#include "view/meiren/HuodeKapaiWindow.h"
#include "view/xuanxiu/XuanxiuWindows.h"

std::vector<MainShellWalk::Step> cardDrawWalk() {
    using K = MainShellWalk::Step::Kind;
    // Pause after a window that merely opens; the card animations below have longer waits of their
    // own.
    constexpr int settle = 45;
    // Frame counts leave room beyond the animation: at 24 frames a second the 1.5 s reveal takes
    // 36 of its 60 frames, and the 2.5 s shuffle 60 of its 90. After a pick or a new batch the
    // frames come before the wait for the name, because settled sees just the present moment and
    // could pass before the cards begin to turn. The player needs a free premium draw and too
    // little cash for the premium ten-draw, or the recharge prompt does not come.
    return {
        {K::Tap, "heroines for the card draw", "btn_meiren", 0},
        {K::WaitShown, "heroines before the card draw", "heroines", 0},
        {K::WaitFrames, "heroines before the card draw shown", "", settle},
        {K::Tap, "open the card draw", "btn_xuanxiu", 0},
        {K::WaitShown, "draw hub", "draw-hub", 0},
        {K::WaitFrames, "draw hub shown", "", settle},
        {K::Tap, "open the six-card pick", "mc_haixuan", 0},
        {K::WaitShown, "six-card pick", "draw-pick", 0},
        // The six cards turn face up over 1.5 s.
        {K::WaitFrames, "six cards revealed", "", 60},
        {K::Tap, "draw: shuffle the six", "WindowHaixuan.btn_chouqu", 0},
        // Turn, gather, hold and spread: 2.5 s.
        {K::WaitFrames, "six cards spread", "", 90},
        {K::Tap, "pick the second card", "draw-card-2", 0},
        {K::WaitShown, "picked card obtained", "draw-pick-card", 0},
        {K::WaitFrames, "picked card shown", "", settle},
        {K::Tap, "close the picked card", "WindowHuodeKapai.fnt_desc", 0},
        // The other five turn face up 1.3 s after the pick's answer.
        {K::WaitFrames, "the other cards revealed", "", 45},
        {K::WaitShown, "picked batch", "draw-pick-picked", 0},
        {K::WaitFrames, "picked batch shown", "", settle},
        {K::Tap, "change the batch", "WindowHaixuan.btn_huanyipi", 0},
        // Turn down, hold, and the new six face up over 1.5 s.
        {K::WaitFrames, "new batch revealed", "", 75},
        {K::WaitShown, "new batch", "draw-pick-new-batch", 0},
        {K::WaitFrames, "new batch shown", "", settle},
        {K::Tap, "close the pick", "WindowHaixuan.btn_close", 0},
        {K::WaitFrames, "pick closed", "", 15},
        {K::Tap, "open-audition ten-draw", "mc_haixuanshilianchou", 0},
        {K::WaitShown, "ten-draw", "draw-ten", 0},
        // The tenth card is face up 2.02 s after the answer.
        {K::WaitFrames, "ten cards revealed", "", 75},
        {K::Tap, "close the ten-draw", "WindowShilianchou.btn_close", 0},
        {K::WaitFrames, "ten-draw closed", "", 15},
        {K::Tap, "open the premium draw", "mc_jingxuan", 0},
        {K::WaitShown, "premium draw", "draw-premium", 0},
        {K::WaitFrames, "premium draw shown", "", settle},
        {K::Tap, "the free premium draw", "mc_chouyici", 0},
        {K::WaitShown, "premium card obtained", "draw-premium-card", 0},
        {K::WaitFrames, "premium card shown", "", settle},
        {K::Tap, "close the premium card", "WindowHuodeKapai.fnt_desc", 0},
        {K::WaitFrames, "premium card closed", "", 15},
        {K::Tap, "premium ten-draw short of cash", "mc_choushici", 0},
        {K::WaitShown, "recharge prompt", "draw-premium-ten-prompt", 0},
        {K::WaitFrames, "recharge prompt shown", "", settle},
        {K::Tap, "close the recharge prompt", "WindowChongzhiTishi.btn_close", 0},
        {K::WaitFrames, "recharge prompt closed", "", 15},
        {K::Tap, "close the premium draw", "WindowXuanxiu2.btn_close", 0},
        {K::WaitFrames, "premium draw closed", "", 15},
        {K::Tap, "close the hub", "WindowXuanxiu.btn_close", 0},
        {K::WaitFrames, "hub closed", "", 15},
    };
}

namespace {

// The card views stand still: no frame animation runs, no request or download is out, and an open ten-draw
// has its cards in place and face up.
bool settled() {
    const auto& layers = ui::LayerController::instance();
    const auto& busy = layers.webWaiterLayer();
    const auto& downloads = layers.waitLayer();
    // A missing layer counts as idle. This general test comes first and is enough when no ten-draw
    // is open.
    if (core::AnimateManager::activeCount() != 0 || (busy && busy->isWaiting()) ||
        (downloads && downloads->isLoading()))
        return false;
    const auto ten = ui::WindowManager::getCurrentOpenedWindowByClass<view::NewShilianchouWindow>();
    if (!ten) return true;
    bool shown = false;
    // Places are numbered from 1, with the last one included.
    for (int k = 1; k <= view::NewShilianchouWindow::Places; ++k) {
        const auto place = ten->getPosByIndex(k);
        const auto card = place ? std::dynamic_pointer_cast<view::KapaiChouquView>(place->child()) : nullptr;
        if (!card) continue;
        // A card still turning has an angle, and one still travelling has not reached the x of its
        // place; either one makes the whole window unsettled. Both comparisons are exact.
        if (card->angle() != 0 || card->x() != place->rect().x) return false;
        shown = true;
    }
    // False while no place holds a card, so a ten-draw that has just opened empty is not mistaken
    // for a finished one.
    return shown;
}

// A window named once its cards have first stood still, and from then on while it stays open,
// so that the hub beneath keeps its name while they first move.
std::shared_ptr<rt::DisplayObject> onceSettled(const std::shared_ptr<rt::DisplayObject>& window) {
    // A weak pointer, so a closed window is not kept alive; a new window object has to settle
    // before it gets its name.
    static std::weak_ptr<rt::DisplayObject> latched;
    if (!window) return nullptr;
    // Skips the settled test on purpose: later movement in the same window does not take its name
    // away again.
    if (latched.lock() == window) return window;
    if (!settled()) return nullptr;
    // There is room for one window, so latching the ten-draw forgets the pick, which would have to
    // settle again.
    latched = window;
    return window;
}

}  // namespace

std::shared_ptr<rt::DisplayObject> cardDrawScreen(const std::string& screen) {
    using ui::WindowManager;
    const auto pick = WindowManager::getCurrentOpenedWindowByClass<view::NewXuanxiuWindow>();
    const auto premium = WindowManager::getCurrentOpenedWindowByClass<view::JingxuanWindow>();
    if (screen.rfind("draw-card-", 0) == 0) {
        // The prefix is ten characters long, so the number is read from there: draw-card-2 gives
        // place 2, whose child is the card to tap. Without an open pick there is no place and the
        // answer is nullptr.
        const auto place = pick ? pick->getPosByIndex(std::atoi(screen.c_str() + 10)) : nullptr;
        return place ? place->child() : nullptr;
    }
    if (screen == "draw-premium-ten-prompt")
        return premium ? WindowManager::getCurrentOpenedWindowByClass<view::ChongzhiTishiWindow>() : nullptr;
    // Both draws show their card in the same window, and the draw window open beneath it decides
    // which name fits.
    if (screen == "draw-pick-card" || screen == "draw-premium-card")
        return (screen == "draw-pick-card" ? pick != nullptr : premium != nullptr)
                   ? WindowManager::getCurrentOpenedWindowByClass<view::HuodeKapaiWindow>()
                   : nullptr;
    // Also matches under the prompt or the obtained card, which therefore stand earlier in
    // cardDrawScreens.
    if (screen == "draw-premium") return premium;
    if (screen == "draw-ten")
        return onceSettled(WindowManager::getCurrentOpenedWindowByClass<view::NewShilianchouWindow>());
    // The pick's later moments are named only while the walk waits for them.
    if (screen == "draw-pick-picked" || screen == "draw-pick-new-batch")
        return MainShellWalk::awaited() == screen && settled() ? pick : nullptr;
    if (screen == "draw-pick") return onceSettled(pick);
    // The hub matches while the other draw windows are open over it, which is why it is last in
    // the list.
    if (screen == "draw-hub")
        return WindowManager::getCurrentOpenedWindowByClass<view::NewXuanxiuxuanzeWindow>();
    return nullptr;
}

std::vector<ScreenShots::Screen> cardDrawScreens() {
    std::vector<ScreenShots::Screen> screens;
    // The two later moments of the pick come before draw-pick, which the latch keeps matching for
    // as long as the window is open.
    for (const char* name : {"draw-premium-ten-prompt", "draw-premium-card", "draw-pick-card", "draw-premium",
                             "draw-ten", "draw-pick-new-batch", "draw-pick-picked", "draw-pick", "draw-hub"})
        screens.push_back({name, [screen = std::string(name)] { return cardDrawScreen(screen); }});
    return screens;
}
