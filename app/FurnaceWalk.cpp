/*
 * Drives the furnace and its mystery shop through a fixed series of taps and recognises the
 * moments in between. furnaceWalk() supplies the steps, and furnaceScreen() turns a screen name
 * into the window that shows it, passing the shop's names to shopScreen(). The answers come from
 * live state: open windows, the card panel, the shop model and the float layer. Where two moments
 * share the same state, only the name awaited by the walk separates them, so steps and checks have
 * to be changed together.
 */
#include "FurnaceWalk.h"

#include "gamevo/ShenmishangdianVO.h"
#include "lightmvc/Context.h"
#include "models/ShenmiShangdianModel.h"
#include "runtime/DisplayObject.h"
#include "runtime/MovieClip.h"
#include "ui/JinggaoWindow.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "view/common/WindowLinks.h"
#include "view/lianhua/LianhuaMediators.h"
#include "view/lianhua/LianhuaPanels.h"
#include "view/lianhua/LianhuaWindows.h"
#include "view/lianhua/ShenmiShangdian.h"
#include "view/meiren/HuodeKapaiWindow.h"

namespace {

// Specific moments precede the general ones that can answer at the same time: "mystery-shop" also
// holds while goods are bought, and "furnace" also holds while "furnace-souls" does.
// "furnace-card-obtained" is left to furnaceTopScreens().
constexpr const char* kScreens[] = {"mystery-shop-confirm", "mystery-shop-refreshed", "mystery-shop-short",
                                    "mystery-shop-bought",  "mystery-shop",           "furnace-chooser",
                                    "furnace-melting",      "furnace-melted",         "furnace-card-chosen",
                                    "furnace-fragments",    "furnace-souls",          "furnace"};

template <class W>
std::shared_ptr<W> opened() {
    return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
}

// True for a text as well as for a flight, as any child on the float layer counts.
bool floating() {
    const auto& floats = ui::LayerController::instance().floatLayer();
    return floats && floats->scene() && floats->scene()->numChildren() > 0;
}

std::shared_ptr<rt::DisplayObject> shopScreen(const std::string& screen, bool awaited) {
    const auto shop = opened<view::ShenmiShangdianWindow>();
    const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_ShenmiShangdian>();
    auto* model = lightmvc::Context::getInjectInstance<models::ShenmiShangdianModel>();
    // The shop window can be open before its goods are there. Nothing is reported until the fetch
    // has ended and the model holds both its data and at least one item.
    if (!shop || !mediator || !model || !model->shenmiVo || mediator->fetchPending()) return nullptr;
    if (model->getShangdianItemArray().empty()) return nullptr;
    // currentAlert is a plain pointer, so the shared one is taken from the window itself. Another
    // kind of alert fails the cast and leaves alert empty.
    auto* shownAlert = dynamic_cast<ui::JinggaoWindow*>(ui::WindowManager::currentAlert);
    const auto alert = shownAlert ? shownAlert->shared_from_this() : nullptr;
    if (screen == "mystery-shop-confirm") return alert;
    // With the confirm open, the shop beneath it answers to none of its names.
    if (alert) return nullptr;
    if (screen == "mystery-shop") return shop;
    if (!awaited) return nullptr;
    // Item 1 is the goods the walk buys, and its flag dates the later moments. After the buy it is
    // true; the refused second goods leaves it true and adds a text; the refresh brings new goods,
    // so it is false again, with a text.
    const bool bought = model->hasBuyItem(1);
    if (screen == "mystery-shop-bought") return bought ? shop : nullptr;
    if (screen == "mystery-shop-short") return bought && floating() ? shop : nullptr;
    if (screen == "mystery-shop-refreshed") return !bought && floating() ? shop : nullptr;
    return nullptr;
}

}  // namespace

// The melt comes before the shop and the shop before "furnace-souls", which pictures the furnace
// with what the shop left. The fragment tab is last, as composing there ends in the card window
// that the final tap closes.
std::vector<MainShellWalk::Step> furnaceWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    // The furnace and shop screens do not check downloads themselves, so "home-pictures-in" is
    // awaited after steps that bring new pictures. The 60 frames after the buy matter as well:
    // "mystery-shop-short" asks for bought goods and something floating, which the buy's own
    // flight would already satisfy.
    return {
        {K::Tap, "home for the furnace", "btn_dongfu", 0},
        {K::WaitShown, "home before the furnace", "home", 0},
        {K::WaitFrames, "home before the furnace shown", "", settle},
        {K::Tap, "open the furnace", "mc_lianhua", 0},
        {K::WaitShown, "furnace", "furnace", 0},
        {K::WaitFrames, "furnace shown", "", settle},
        {K::Tap, "the card slot", "SceneLianhua.pos_card", 0},
        {K::WaitShown, "card chooser", "furnace-chooser", 0},
        {K::WaitShown, "chooser pictures", "home-pictures-in", 2400},
        {K::WaitFrames, "card chooser shown", "", settle},
        {K::Tap, "choose 小兵娘", "item_lianhua_801.btn_choose", 0},
        {K::WaitShown, "card chosen", "furnace-card-chosen", 0},
        {K::WaitShown, "chosen card's picture", "home-pictures-in", 2400},
        {K::WaitFrames, "card chosen shown", "", settle},
        {K::Tap, "refine", "SceneLianhua.btn_lianhua", 0},
        {K::WaitShown, "melting", "furnace-melting", 0},
        {K::WaitShown, "melted", "furnace-melted", 0},
        {K::WaitFrames, "melted shown", "", 10},
        {K::WaitFrames, "melt's flight gone", "", 60},
        {K::Tap, "the shop door", "SceneLianhua.btn_shenmishangdian", 0},
        {K::WaitShown, "mystery shop", "mystery-shop", 0},
        {K::WaitShown, "goods pictures", "home-pictures-in", 2400},
        {K::WaitFrames, "mystery shop shown", "", settle},
        {K::Tap, "buy the first goods", "item_shenmi_1.btn_goumai", 0},
        {K::WaitShown, "buy asked", "mystery-shop-confirm", 0},
        {K::WaitFrames, "buy asked shown", "", settle},
        {K::Tap, "confirm the buy", "btn_queding", 0},
        {K::WaitShown, "goods bought", "mystery-shop-bought", 0},
        {K::WaitFrames, "goods bought shown", "", 20},
        {K::WaitFrames, "buy's flight gone", "", 60},
        {K::Tap, "a goods beyond the souls", "item_shenmi_2.btn_goumai", 0},
        {K::WaitShown, "souls short", "mystery-shop-short", 0},
        {K::WaitFrames, "souls short shown", "", 10},
        {K::WaitFrames, "souls text gone", "", 90},
        {K::Tap, "refresh the goods", "WindowShenmishangdian.btn_shuaxin", 0},
        {K::WaitShown, "goods refreshed", "mystery-shop-refreshed", 0},
        {K::WaitShown, "new goods pictures", "home-pictures-in", 2400},
        {K::WaitFrames, "goods refreshed shown", "", 10},
        {K::WaitFrames, "refresh text gone", "", 90},
        {K::Tap, "close the shop", "WindowShenmishangdian.btn_close", 0},
        {K::WaitShown, "furnace's souls", "furnace-souls", 0},
        {K::WaitFrames, "furnace's souls shown", "", settle},
        {K::Tap, "the fragment tab", "WindowLianhua.btn_suipian", 0},
        {K::WaitShown, "fragments", "furnace-fragments", 0},
        {K::WaitShown, "fragment pictures", "home-pictures-in", 2400},
        {K::WaitFrames, "fragments shown", "", settle},
        {K::Tap, "compose 3203", "item_suipian_3203.btn_huoqu", 0},
        {K::WaitShown, "card obtained", "furnace-card-obtained", 0},
        {K::WaitShown, "obtained card's picture", "home-pictures-in", 2400},
        {K::WaitFrames, "card obtained shown", "", settle},
        {K::Tap, "close the card", "WindowHuodeKapai.fnt_desc", 0},
    };
}

std::shared_ptr<rt::DisplayObject> furnaceScreen(const std::string& screen) {
    const bool awaited = MainShellWalk::awaited() == screen;
    if (screen.rfind("mystery-shop", 0) == 0) return shopScreen(screen, awaited);
    const auto furnace = opened<view::LianhuaWindow>();
    const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_Lianhua>();
    if (!furnace || !mediator) return nullptr;
    // Answers only with the furnace window open too, so a card obtained elsewhere is not claimed
    // here. This and the chooser are tested before the guard below, which would reject them.
    if (screen == "furnace-card-obtained") return opened<view::HuodeKapaiWindow>();
    if (screen == "furnace-chooser") return opened<view::ChooseLianhuaWindow>();
    // From here on the furnace itself is meant, so a window lying over it means no answer.
    if (opened<view::ChooseLianhuaWindow>() || opened<view::ShenmiShangdianWindow>() ||
        opened<ui::JinggaoWindow>() || view::WindowLinks::isOpen("HuodeKapaiWindow"))
        return nullptr;
    // The tabs are told apart by the panel the mediator holds. The names after this one need the
    // card panel and get nullptr without it.
    if (screen == "furnace-fragments") return mediator->suipianPanel() ? furnace : nullptr;
    const auto& card = mediator->cardPanel();
    if (!card) return nullptr;
    // Nothing chosen and nothing melting is the idle card tab. Choosing a card moves the answer to
    // "furnace-card-chosen" until the melt begins.
    if (screen == "furnace") return !card->chosenCard() && !card->melting() ? furnace : nullptr;
    if (screen == "furnace-card-chosen") return card->chosenCard() && !card->melting() ? furnace : nullptr;
    if (!awaited) return nullptr;
    // The movie once its glow has grown.
    if (screen == "furnace-melting")
        return card->moviePlaying() && card->_mc_dazao && card->_mc_dazao->currentFrame() >= 5 ? furnace
                                                                                               : nullptr;
    // An empty slot alone would look like the idle furnace; the flight still on the float layer
    // marks the melt as just finished.
    if (screen == "furnace-melted")
        return !card->melting() && !card->chosenCard() && floating() ? furnace : nullptr;
    // Nothing in the panel sets this apart from the idle furnace, so the awaited check above is
    // what makes it a moment of its own.
    if (screen == "furnace-souls") return !card->melting() ? furnace : nullptr;
    return nullptr;
}

// A list of its own, so that the caller can place this one screen ahead of others that would
// answer for the same card window.
std::vector<ScreenShots::Screen> furnaceTopScreens() {
    return {{"furnace-card-obtained", [] { return furnaceScreen("furnace-card-obtained"); }}};
}

// The last field is true for "furnace-melting" alone. Each closure copies its name, as the loop's
// string ends with its pass.
std::vector<ScreenShots::Screen> furnaceScreens() {
    std::vector<ScreenShots::Screen> screens;
    // The melting is a moment of its movie.
    for (const std::string name : kScreens)
        screens.push_back({name, [name] { return furnaceScreen(name); }, name == "furnace-melting"});
    return screens;
}
