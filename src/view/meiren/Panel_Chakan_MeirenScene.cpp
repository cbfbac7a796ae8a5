/*
 * Lists the owned cards in a vertical scroller under a count of cards against capacity. setShow,
 * update and the card model's change signal all lead to fill, which rebuilds the whole list from
 * the models. registerEvent adds the signal listener, and stopListening must remove it before the
 * panel goes away.
 */
#include "view/meiren/Panel_Chakan_MeirenScene.h"

#include <any>
#include <vector>

#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/UserModel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollController.h"
#include "ui/ViewBuild.h"
#include "view/meiren/Item_Chakan_MeirenScene.h"

namespace view {

// Covers a panel dropped without clear: the signal was given this pointer and must not keep it
// beyond the panel's life.
Panel_Chakan_MeirenScene::~Panel_Chakan_MeirenScene() {
    stopListening();
}

std::string Panel_Chakan_MeirenScene::panelClassName() const {
    return "SceneChakan";
}

void Panel_Chakan_MeirenScene::initModule() {
    // Only a text field is supplied; the first argument stays null.
    _prg_chika = std::make_shared<ui::ProgressManager>(
        nullptr, ui::FontField::create(ui::artChild<rt::TextField>(*m_panelMaterial, "fnt_chika")));
    _pos_scroll = ui::Position::wrap(*ui::artChild(*m_panelMaterial, "pos_scroll_v_chakan"));
    _scroll = std::make_shared<ui::ScrollController>(*_pos_scroll, ui::ScrollController::VERTICAL);
    _pos_scroll->addChild(_scroll);
    _scroll->initItemClass(Item_Chakan_MeirenScene::cellClass());
}

void Panel_Chakan_MeirenScene::registerEvent() {
    // Without a card model nothing is registered and listening_ stays false, so stopListening has
    // nothing to undo.
    if (auto* cards = lightmvc::Context::getInjectInstance<models::CardModel>()) {
        cards->cardArrayChange_SN.add(this, &Panel_Chakan_MeirenScene::onCardArrayChange);
        listening_ = true;
    }
}

void Panel_Chakan_MeirenScene::setShow() {
    fill();
}

void Panel_Chakan_MeirenScene::update() {
    fill();
}

// The signal's argument is ignored, because the list is rebuilt whatever changed.
void Panel_Chakan_MeirenScene::onCardArrayChange(std::string_view) {
    fill();
}

void Panel_Chakan_MeirenScene::fill() {
    // The scroller is null after clear.
    if (!_scroll) return;
    auto* cards = lightmvc::Context::getInjectInstance<models::CardModel>();
    const auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
    if (!cards) return;
    // The capacity is set before the count. Without a user model it is 0.
    _prg_chika->setDevider(user ? user->chikashu() : 0);
    _prg_chika->setProgress(cards->cardsNum());
    std::vector<std::any> rows;
    // Rows hold shared pointers, so a listed card stays alive until the next refill.
    for (const auto& card : cards->cardDataArray()) rows.emplace_back(card);
    _scroll->setData(rows);
}

void Panel_Chakan_MeirenScene::stopListening() {
    // Lets the removal run once, although clear and the destructor both call this.
    if (!listening_) return;
    listening_ = false;
    if (auto* cards = lightmvc::Context::getInjectInstance<models::CardModel>())
        cards->cardArrayChange_SN.remove(this, &Panel_Chakan_MeirenScene::onCardArrayChange);
}

void Panel_Chakan_MeirenScene::clear() {
    stopListening();
    // Teardown runs against the build order: the scroller goes before the position that holds it.
    if (_scroll) _scroll->destory();
    _scroll.reset();
    if (_prg_chika) _prg_chika->destory();
    _prg_chika.reset();
    if (_pos_scroll) _pos_scroll->destory();
    _pos_scroll.reset();
    Panel_Base::clear();
}

}  // namespace view
