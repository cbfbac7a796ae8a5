/*
 * Scripts a new player's way from the welcome page through server choice, queue, naming and first
 * card into the game, and finds the login screens it passes. The lookup searches the wait layer by
 * window class and then, for some names, goes on to a part inside the window or to its state. The
 * names "newest-server" and "front-card" give such parts, which the steps use as targets for a tap
 * and a drag.
 */
#include "NewPlayerWalk.h"

#include "login/Item_Xuanqu_Login.h"
#include "login/MC_Name_Login.h"
#include "login/MC_Server.h"
#include "login/MC_XuanquWindow.h"
#include "login/Mc_ChooseKapai_Login_New2.h"
#include "login/PaiduiWindow.h"
#include "runtime/MovieClip.h"
#include "ui/GridView.h"
#include "ui/LayerController.h"
#include "ui/ScrollController.h"
#include "ui/WaitLayer.h"
#include "view/common/KapaiMc.h"

namespace {

// The topmost screen of that class on the wait layer.
template <class T>
std::shared_ptr<T> onWaitLayer() {
    const auto& layer = ui::LayerController::instance().waitLayer();
    if (!layer) return nullptr;
    // Children with a higher index are drawn later and so lie on top; going downwards finds the
    // uppermost match first.
    for (int i = layer->numChildren() - 1; i >= 0; --i)
        if (auto found = std::dynamic_pointer_cast<T>(layer->getChildAt(i))) return found;
    return nullptr;
}

}  // namespace

std::shared_ptr<rt::DisplayObject> newPlayerScreen(const std::string& screen) {
    if (screen == "queue") return onWaitLayer<login::PaiduiWindow>();
    if (screen == "server-choice") return onWaitLayer<login::MC_XuanquWindow>();
    if (screen == "newest-server") {
        const auto window = onWaitLayer<login::MC_XuanquWindow>();
        // The scroller and its grid may not exist yet when the window is already open, so each
        // link is tested before row 0 is asked for.
        if (!window || !window->scroller() || !window->scroller()->gridView()) return nullptr;
        const auto row = std::dynamic_pointer_cast<login::Item_Xuanqu_Login>(
            window->scroller()->gridView()->getItemByIndex(0));
        return row ? row->left() : nullptr;
    }
    if (screen == "naming") return onWaitLayer<login::MC_Name_Login>();
    const auto scene = onWaitLayer<login::Mc_ChooseKapai_Login_New2>();
    if (!scene) return nullptr;
    if (screen == "first-card") return scene;
    // Turned away from the first card, and settled once the turn's tweens
    // are done and the effect plays again.
    if (screen == "first-card-settled")
        return scene->currentIndex() != 0 && scene->effect() && scene->effect()->visible() ? scene : nullptr;
    // The current index counts from 0 and card() from 1, so index 0 asks for card 1.
    if (screen == "front-card") return scene->card(scene->currentIndex() + 1);
    return nullptr;
}

std::vector<std::string> newPlayerScreenNames() {
    // "first-card" matches whenever the scene is there, even when it has settled, so the narrower
    // name must come before it.
    return {"queue", "server-choice", "naming", "first-card-settled", "first-card"};
}

std::vector<MainShellWalk::Step> newPlayerWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    // The longer limit for the two waits that span loading: up to the naming and, after start, up
    // to home.
    constexpr int kEnterFrames = 2400;
    // The server stand-in answers "full" twice with a wait of 2 s each.
    constexpr int kQueueFrames = 600;
    // Two queue waits of 2 s make 4 s, or 96 frames at 24 a second, well inside the limit of 600.
    // After the drag, frames are counted first and the settled state is awaited next, so that
    // start is not pressed while the carousel still turns.
    return {
        {K::WaitShown, "welcome page", "welcome", 0},
        {K::WaitFrames, "welcome page shown", "", settle},
        {K::Tap, "close the welcome page", "btn_queding", 0},
        {K::WaitShown, "account panel", "account", 0},
        {K::WaitFrames, "account panel shown", "", settle},
        {K::Tap, "open the server choice", "btn_xuanqu", 0},
        {K::WaitShown, "server choice", "server-choice", 0},
        {K::WaitFrames, "server choice shown", "", settle},
        {K::Tap, "choose the newest server", "newest-server", 0},
        {K::WaitShown, "account panel again", "account", 0},
        {K::Tap, "press enter", "btn_jinru", 0},
        {K::WaitShown, "queue", "queue", 0},
        {K::WaitFrames, "queue shown", "", settle},
        {K::WaitShown, "loading panel", "loading", kQueueFrames},
        {K::WaitShown, "naming", "naming", kEnterFrames},
        {K::WaitFrames, "naming shown", "", settle},
        {K::Tap, "draw a random name", "btn_suiji", 0},
        {K::WaitFrames, "random name shown", "", 10},
        {K::Tap, "give the name", "btn_jinru", 0},
        {K::WaitShown, "first card", "first-card", 0},
        {K::WaitFrames, "first card shown", "", settle},
        {K::Drag, "turn the carousel", "front-card", -60},
        {K::WaitFrames, "carousel turned", "", 45},
        {K::WaitShown, "first card settled", "first-card-settled", 0},
        {K::Tap, "press start", "btn_kaishi", 0},
        {K::WaitShown, "game entered", "home", kEnterFrames},
    };
}
