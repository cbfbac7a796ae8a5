/*
 * Turns a forge press into a request, and the reply into a closing sequence of clip, icon flight
 * and window close. The reply handler receives only a name, so the recipe is cached on the item
 * model at the press and read back in onMovieEnd() to choose the icon. While movie_ is set, a
 * further reply cannot start the sequence again. If the window goes before the clip ends,
 * destroy() stops the clip and the flight does not happen.
 */
#include "view/dongfu/MDI_Dazao.h"

#include <array>
#include <utility>

#include "core/AnimateManager.h"
#include "core/McAnimate.h"
#include "core/QorEvent.h"
#include "global/Util.h"
#include "models/ItemModel.h"
#include "models/JudgeResult.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/TabController.h"
#include "view/common/ItemMc.h"
#include "view/common/Util.h"
#include "view/dongfu/DazaoWindow.h"
#include "view/dongfu/GrowthFlights.h"
#include "view/dongfu/Wnd_DongfuScene.h"
#include "xmldata/XMLDataManager.h"

namespace view {

void MDI_Dazao::declareInjections(lightmvc::InjectDecl<MDI_Dazao>& d) {
    d.field("winodw", &MDI_Dazao::winodw).field("model", &MDI_Dazao::model);
}

void MDI_Dazao::initialize(const std::any& data) {
    Mediator::initialize(data);
    auto* window = winodw;
    if (!window) return;
    // Comes first because the table below copies the window's button and scene pointers as they
    // are at that moment.
    window->init();
    struct Tab {
        std::shared_ptr<ui::Button> button;
        std::shared_ptr<DazaoScene> scene;
    };
    // The order of the first choice: weapon, clothing, accessory.
    const std::array<Tab, 3> tabs = {Tab{window->_btn_wuqi, window->_wuqiScene},
                                     Tab{window->_btn_yishan, window->_yishanScene},
                                     Tab{window->_btn_shoushi, window->_shoushiScene}};
    // Points into the local array, so it must not outlive this function.
    const Tab* first = nullptr;
    for (const Tab& tab : tabs) {
        // Without a model no tab counts as listed, and all three are disabled.
        const bool listed = model && !model->getDazhaData(tab.scene->type).empty();
        tab.button->setIsEnabled(listed);
        addViewListener(*tab.button->container(), core::QorEvent::BUTTON_CLICK_DISABLE,
                        &MDI_Dazao::onDisabledTab);
        // The three scenes share one handler, which finds the pressed one through currentScene().
        addViewListener(*tab.scene->_btn_dazao->container(), core::QorEvent::BUTTON_CLICK,
                        &MDI_Dazao::onDazao);
        // Keeps the earliest listed tab: with no weapon recipes but some for clothing and
        // accessories, clothing is chosen.
        if (listed && !first) first = &tab;
    }
    // With no recipes at all, no tab is selected here.
    if (first) window->_tabController->selectTab(*first->button);
    addViewListener(*window->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_Dazao::onClose);
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_Dazao::onMessage);
}

void MDI_Dazao::destroy() {
    stopMovie();
    Mediator::destroy();
}

void MDI_Dazao::onClose(rt::Event&) {
    if (winodw) winodw->close();
}

void MDI_Dazao::onDisabledTab(rt::Event&) {
    global::Util::flow(NoMaterialTip);
}

void MDI_Dazao::onDazao(rt::Event&) {
    DazaoScene* scene = winodw ? winodw->currentScene() : nullptr;
    // Nothing is sent until the shown scene has a recipe chosen.
    if (!scene || !scene->currentData || !model) return;
    const models::JudgeResult check = models::ItemModel::couldDazhao(*scene->currentData);
    // A refusal without a text ends the press silently.
    if (!check.success) {
        if (check.desc && !check.desc->empty()) global::Util::flow(*check.desc);
        return;
    }
    // Cached before the request goes out, so it is in place whenever the reply arrives.
    model->cacheDazao = scene->currentData;
    net::C2SEmitter::dazhaoEquip(scene->currentData->id);
}

void MDI_Dazao::onMessage(const std::string& handler) {
    auto* window = winodw;
    // A reply during the running clip is ignored whole, the counts included.
    if (handler != net::C2SEmitter::REQ_EquipDaozaoHandler || !window || movie_) return;
    // The reply spent the materials: the window shows what is left for as
    // long as it stays open.
    if (DazaoScene* shown = window->currentScene()) shown->showCounts();
    // Home's equipment drawer label, else the tab bar's home button over the
    // encounter map; over any other scene the forge shows nothing more.
    std::shared_ptr<ui::Button> target;
    // An open home decides alone: if it has no label, the encounter map is not tried and the
    // sequence is skipped.
    if (const auto home = growth::openHome())
        target = home->zhuanbeiLabel();
    else if (growth::encounterMapOpen())
        target = growth::tabBarHome();
    if (!target) return;
    // Blocks further presses during the clip. Nothing here turns input back on, since the sequence
    // ends by closing the window.
    window->setMouseChildren(false);
    // Both rectangles are taken now and captured by value, so the end of the clip needs neither
    // the target button nor the chosen cell.
    const rt::Rectangle to = growth::stageBounds(*target);
    DazaoScene* scene = window->currentScene();
    // Without a chosen cell the flight starts and ends at the target.
    rt::Rectangle from = to;
    if (scene && scene->currentItem) from = growth::stageBounds(*scene->currentItem->pos_zhaungbei());
    window->_mc_dazao->gotoAndStop(1);
    core::AnimateOptions options;
    // A weak pointer, because this mediator owns the animation and a shared one in its callback
    // would form a cycle. If the mediator is gone by the end, the callback does nothing.
    const std::weak_ptr<lightmvc::Mediator> weak = weak_from_this();
    options.onComplete = [weak, from, to](core::_AnimateBase&) {
        if (const auto self = std::static_pointer_cast<MDI_Dazao>(weak.lock())) self->onMovieEnd(from, to);
    };
    movie_ = std::make_shared<core::McAnimate>(window->_mc_dazao, MovieMs, std::move(options));
    core::AnimateManager::push(movie_);
}

void MDI_Dazao::onMovieEnd(const rt::Rectangle& from, const rt::Rectangle& to) {
    // The recipe's id is used directly as the id in the equipment table. If the recipe or its row
    // is missing, the icon is skipped but the window still closes.
    const auto recipe = model ? model->cacheDazao : nullptr;
    if (const auto piece = recipe ? xmldata::XMLDataManager::getEquipById(recipe->id) : nullptr) {
        auto icon = std::make_shared<ItemMc>();
        icon->loadData(*piece);
        Util::fly(icon, from, to);
    }
    // The window goes at once; the flight is the float layer's.
    if (winodw) winodw->close();
}

void MDI_Dazao::stopMovie() {
    // Closing without a forge comes through here too, with no animation to stop.
    if (!movie_) return;
    // Off the runner without its completion; the clip goes with the window.
    core::AnimateManager::remove(movie_.get(), true);
    movie_->destory();
    movie_.reset();
}

}  // namespace view
