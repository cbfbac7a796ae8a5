/*
 * Fills the rows of the three card-choice lists and forwards their choose clicks to the mediator
 * of the open choice. The shared base draws the card's face and opens the details from the
 * portrait; each derived row calls the base's setShow first and then adds its own fields and
 * button state. Mediators and the line-up are looked up in the Context at the moment of use and
 * may be absent. A row can be given another card at any refill, so whatever depends on the card
 * has to be set again in setShow.
 */
#include "view/meiren/ChooseCardItems.h"

#include "core/QorEvent.h"
#include "gamevo/CardVO.h"
#include "global/HeldNumber.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/CardProperty.h"
#include "models/ChuzhenModel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ViewBuild.h"
#include "ui/WindowManager.h"
#include "view/common/TouxiangButton.h"
#include "view/meiren/CardRowFace.h"
#include "view/meiren/MDI_ChooseCards.h"
#include "view/meiren/XiangqingWindow.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CardTables.h"

namespace view {

namespace {

// Pairs the class name of a row type with a function that makes a new row, so a list can create
// its cells without knowing the type.
template <class T>
ui::GridItemClass cellOf() {
    return {ui::gridClassName(typeid(T)),
            [] { return std::static_pointer_cast<rt::DisplayObject>(ui::newView<T>()); }};
}

// With no line-up registered the answer is false, which hides the badge.
bool deployed(const models::CardData& card) {
    auto* lineUp = lightmvc::Context::getInjectInstance<models::ChuzhenModel>();
    return lineUp && lineUp->checkCardChuzhenStatus(card);
}

}  // namespace

void Item_ChooseCard::registerEvent() {
    // The portrait is a button: its click bubbles to the place.
    addTargetEvent(*_pos_touxiang, core::QorEvent::BUTTON_CLICK, &Item_ChooseCard::onPortrait);
    // The lambda calls the virtual onChoose, so this one registration serves every derived row.
    // The listener's key is made of the row and the number 1.
    addTargetEvent(*_btn_choose->container(), core::QorEvent::BUTTON_CLICK, rt::ListenerKey(this, 1),
                   [this](rt::Event& e) { onChoose(e); });
}

void Item_ChooseCard::loadData(const std::any& card) {
    setData(card);
}

// Does nothing without a card or without the name field, which leaves the last shown content in
// place.
void Item_ChooseCard::setShow() {
    const auto held = card();
    if (!held || !_fnt_name) return;
    // Named by its card, so a player's road can find the row.
    setName("item_choose_" + std::to_string(global::heldInt64(held->cid)));
    showCardRowFace(
        {_fnt_name, _fnt_gongji, _fnt_fangyu, _fnt_sudu, _fnt_xueliang, _pos_touxiang, _pos_wuxing}, *held);
}

void Item_ChooseCard::onPortrait(rt::Event&) {
    // The details window receives the shared card itself, not a table row.
    if (const auto held = card())
        ui::WindowManager::getWindowByClass<XiangqingWindow>(ui::WindowParams::whole(held))->open();
}

// ---- main-card choice

ui::GridItemClass Item_ChooseShengji_MeirenScene::cellClass() {
    return cellOf<Item_ChooseShengji_MeirenScene>();
}

std::string Item_ChooseShengji_MeirenScene::itemClassName() const {
    return "ItemChooseShengji";
}

void Item_ChooseShengji_MeirenScene::initModule() {
    Item_ChooseCard::initModule();
    _fnt_lv = ui::FontField::create(ui::artChild<rt::TextField>(*m_mc, "fnt_lv"));
    _mc_yichuzhen = ui::artChild<rt::MovieClip>(*m_mc, "mc_yichuzhen");
}

// The card and field are tested again after the base call, because an early return in the base
// does not stop this method. _fnt_lv also stands for the badge: both are created and released
// together.
void Item_ChooseShengji_MeirenScene::setShow() {
    Item_ChooseCard::setShow();
    const auto held = card();
    if (!held || !_fnt_lv) return;
    const auto row = held->cardXml();
    // A card without a table row gets a cap of 0, so at level 5 it shows "5/0" in the warning
    // colour.
    const std::int32_t cap = row ? row->lv_max : 0;
    _fnt_lv->setText(std::to_string(held->level()) + "/" + std::to_string(cap));
    // The colour is set in both cases; otherwise a refilled row would keep the red of an earlier
    // card. A level equal to the cap keeps the default colour.
    _fnt_lv->setTextColor(held->level() > cap ? Item_ChooseJinhua_MeirenScene::BelowCapColor
                                              : _fnt_lv->defaultColor());
    _mc_yichuzhen->setVisible(deployed(*held));
}

void Item_ChooseShengji_MeirenScene::onChoose(rt::Event&) {
    const auto held = card();
    // Without the mediator or a card the click has no effect.
    if (auto* chooser = lightmvc::Context::getInjectInstance<MDI_ChooseShengji>(); chooser && held)
        chooser->onChooseFunc(held);
}

void Item_ChooseShengji_MeirenScene::destory() {
    _fnt_lv.reset();
    _mc_yichuzhen.reset();
    Item_ChooseCard::destory();
}

// ---- fodder choice

ui::GridItemClass Item_ChooseTunshi_MeirenScene::cellClass() {
    return cellOf<Item_ChooseTunshi_MeirenScene>();
}

std::string Item_ChooseTunshi_MeirenScene::itemClassName() const {
    return "ItemChooseTunshi";
}

void Item_ChooseTunshi_MeirenScene::initModule() {
    Item_ChooseCard::initModule();
    _fnt_exp = ui::artChild<rt::TextField>(*m_mc, "fnt_exp");
}

void Item_ChooseTunshi_MeirenScene::setShow() {
    Item_ChooseCard::setShow();
    const auto held = card();
    if (!held || !_fnt_exp) return;
    _fnt_exp->setText(std::to_string(held->tunshiExp()));
    const auto* chooser = lightmvc::Context::getInjectInstance<MDI_ChooseTunshi>();
    const bool chosen = chooser && chooser->isChooseFun(*held);
    // The selected mark is read from the mediator's set and not stored in the row, so it stays
    // right when the row changes cards.
    _btn_choose->setIsSelected(chosen);
    // A chosen row stays enabled at the limit so that it can be taken out again. With six cards
    // chosen, those six can be clicked and the remaining rows are disabled until one is removed.
    _btn_choose->setIsEnabled(chosen || (chooser && chooser->couldSelect()));
}

void Item_ChooseTunshi_MeirenScene::onChoose(rt::Event&) {
    // This local pointer also keeps the card alive through the call below, even if the refill
    // replaces the row's data.
    const auto held = card();
    auto* chooser = lightmvc::Context::getInjectInstance<MDI_ChooseTunshi>();
    if (!held || !chooser) return;
    // The list refills after the change and may hand this row another card;
    // the listener holds the row while it runs.
    chooser->onChooseFunc(held, !chooser->isChooseFun(*held));
}

void Item_ChooseTunshi_MeirenScene::destory() {
    _fnt_exp.reset();
    Item_ChooseCard::destory();
}

// ---- evolve-card choice

ui::GridItemClass Item_ChooseJinhua_MeirenScene::cellClass() {
    return cellOf<Item_ChooseJinhua_MeirenScene>();
}

std::string Item_ChooseJinhua_MeirenScene::itemClassName() const {
    return "ItemChooseJinhua";
}

void Item_ChooseJinhua_MeirenScene::initModule() {
    Item_ChooseCard::initModule();
    _fnt_keyijinhua = ui::FontField::create(ui::artChild<rt::TextField>(*m_mc, "fnt_keyijinhua"));
    _mc_yichuzhen = ui::artChild<rt::MovieClip>(*m_mc, "mc_yichuzhen");
    // Keeps the note that came with the art before setShow can overwrite it; it is put back for
    // cards that have reached their cap.
    artNote_ = _fnt_keyijinhua->text();
}

void Item_ChooseJinhua_MeirenScene::setShow() {
    Item_ChooseCard::setShow();
    const auto held = card();
    if (!held || !_fnt_keyijinhua) return;
    const auto row = held->cardXml();
    const std::int32_t cap = row ? row->lv_max : 0;
    // At level 20 with a cap of 30 the text receives both numbers and the button is disabled; at
    // level 30 the other branch runs. A card without a table row has a cap of 0 and lands in the
    // other branch too, unless its level is negative.
    if (held->level() < cap) {
        _fnt_keyijinhua->setText(global::Util::getLanguage(BelowCapText, held->level(), cap));
        _fnt_keyijinhua->setTextColor(BelowCapColor);
        _btn_choose->setIsEnabled(false);
    } else {
        // Text, colour and button are all restored here, since the row may have shown a card below
        // its cap before.
        _fnt_keyijinhua->setText(artNote_);
        _fnt_keyijinhua->setTextColor(_fnt_keyijinhua->defaultColor());
        _btn_choose->setIsEnabled(true);
    }
    _mc_yichuzhen->setVisible(deployed(*held));
}

void Item_ChooseJinhua_MeirenScene::onChoose(rt::Event&) {
    const auto held = card();
    if (auto* chooser = lightmvc::Context::getInjectInstance<MDI_ChooseJinhua>(); chooser && held)
        chooser->onChooseFunc(held);
}

// Once the note field is released, a later setShow stops at its test and does not reach the badge.
void Item_ChooseJinhua_MeirenScene::destory() {
    _fnt_keyijinhua.reset();
    _mc_yichuzhen.reset();
    Item_ChooseCard::destory();
}

}  // namespace view
