/*
 * Fills the choosers' card rows and passes the picked card on. The base row's setShow() writes the
 * shared parts, and the overrides call it first and then add their own field, a level or a weight
 * text. A click on the choose button ends in the virtual choose(), which hands the card to a
 * mediator looked up in the injection context at that moment; if there is none, the click has no
 * effect. Teardown runs the other way round: a subclass drops its own parts before calling the
 * base.
 */
#include "view/lianhua/QiyuanItems.h"

#include <cstdint>

#include "core/QorEvent.h"
#include "gamevo/CardVO.h"
#include "global/HeldNumber.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/AttrChangeModel.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/CardProperty.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/MDI_CommonKapaiChoose.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "view/common/FeatureLinks.h"
#include "view/common/TouxiangButton.h"
#include "view/lianhua/QiyuanMediators.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CardTables.h"
#include "xmldata/tables/SkillEquipTables.h"

namespace view {

Item_QiyuanCardRow::~Item_QiyuanCardRow() = default;

void Item_QiyuanCardRow::registerEvent() {
    // The head is a button: its click bubbles to the place.
    addTargetEvent(*_pos_touxiang, core::QorEvent::BUTTON_CLICK, &Item_QiyuanCardRow::onPortrait);
    addTargetEvent(*_btn_choose->container(), core::QorEvent::BUTTON_CLICK, rt::ListenerKey(this, 1),
                   [this](rt::Event&) {
                       // The card is read at the click, not when the listener is bound, so a row
                       // that was given new data passes on the card it holds now. The local
                       // shared_ptr also keeps that card alive until choose() returns, even if
                       // choosing tears the row down. A row without a card ignores the click.
                       if (const auto held = card()) choose(held);
                   });
}

// Works in stages and stops at the first thing missing. Without a card, or while the name field
// isn't there, nothing is touched; a card without a `cardVo` record gets its name and head but no
// stats or element.
void Item_QiyuanCardRow::setShow() {
    const auto held = card();
    if (!held || !_fnt_name) return;
    // Named by its card, so a player's road can find the row.
    setName(namePrefix() + std::to_string(global::heldInt64(held->cid)));
    const auto row = held->cardXml();
    _fnt_name->setText(row ? row->name : std::string());
    // A card with no table row clears the head, as it clears the name above, so a refilled row
    // can't keep showing the previous card.
    if (row)
        _pos_touxiang->fillWithObject(TouxiangButton::create(*row));
    else
        _pos_touxiang->fillWithObject(nullptr);
    const auto& rec = held->cardVo;
    if (!rec) return;
    // The stats are worked out from the record on each fill, so filling the row again after the
    // card has changed shows the new values.
    const models::CardProperty stats = models::CardModel::ComputeCardProperty(
        held->xid, rec->level(), rec->wuqiId(), rec->yishanId(), rec->shoushiId(), rec->wuxing());
    _fnt_gongji->setText(std::to_string(stats.attack));
    _fnt_fangyu->setText(std::to_string(stats.defense));
    _fnt_sudu->setText(std::to_string(stats.speed));
    _fnt_xueliang->setText(std::to_string(stats.blood));
    if (const auto element = xmldata::XMLDataManager::getWuxingById(rec->wuxing()))
        _pos_wuxing->fillWithBitmapByClassName(element->image);
    else
        _pos_wuxing->fillWithObject(nullptr);
}

void Item_QiyuanCardRow::onPortrait(rt::Event&) {
    const auto held = card();
    // The hook may be unset, and calling an empty one would fail, so it is tested along with the
    // card.
    const auto& open = FeatureLinks::instance().openCardDetails;
    if (held && open) open(held);
}

void Item_QiyuanCardRow::destory() {
    CardChoiceRow::destory();
}

// ---- level rows

Item_QiyuanLevelRow::~Item_QiyuanLevelRow() = default;

// The field has to exist before the manager that writes to it; destory() drops them in the
// opposite order.
void Item_QiyuanLevelRow::initModule() {
    Item_QiyuanCardRow::initModule();
    _fnt_lv = ui::FontField::create(ui::artChild<rt::TextField>(*m_mc, "fnt_lv"));
    level_ = std::make_shared<ui::ProgressManager>(nullptr, _fnt_lv, ui::ProgressManager::LIMIT);
}

void Item_QiyuanLevelRow::setShow() {
    Item_QiyuanCardRow::setShow();
    const auto held = card();
    // `level_` is null before initModule() and after destory(), so a fill at either time stops
    // here.
    if (!held || !level_) return;
    const auto row = held->cardXml();
    // The cap goes in before the level. Level 35 with an `lv_max` of 40 reads "35/40"; a card
    // without a table row gets a cap of 0.
    level_->setDevider(row ? row->lv_max : 0);
    level_->setProgress(held->level());
}

void Item_QiyuanLevelRow::destory() {
    if (level_) level_->destory();
    level_.reset();
    _fnt_lv.reset();
    Item_QiyuanCardRow::destory();
}

// Passes on just the card's `xid`, while the other choosers' rows hand over the whole card.
void Item_ChooseQiyuan::choose(const std::shared_ptr<models::CardData>& card) {
    if (auto* chooser = lightmvc::Context::getInjectInstance<MDI_ChooseQiyuan>())
        chooser->chooseCard(card->xid);
}

void Item_ChooseZhuanhuanKapai::choose(const std::shared_ptr<models::CardData>& card) {
    if (auto* chooser = lightmvc::Context::getInjectInstance<ui::MDI_CommonKapaiChoose>())
        chooser->excutCallBack(card);
}

// ---- the minor-card row

Item_ChooseShuxinMinorCard::~Item_ChooseShuxinMinorCard() = default;

void Item_ChooseShuxinMinorCard::initModule() {
    Item_QiyuanCardRow::initModule();
    _fnt_gailv = ui::artChild<rt::TextField>(*m_mc, "fnt_gailv");
}

// The weight depends on three inputs: the element the chooser was opened with, and the card's own
// element and star.
void Item_ChooseShuxinMinorCard::setShow() {
    Item_QiyuanCardRow::setShow();
    const auto held = card();
    auto* model = lightmvc::Context::getInjectInstance<models::AttrChangeModel>();
    auto* chooser = lightmvc::Context::getInjectInstance<ui::MDI_CommonKapaiChoose>();
    if (!held || !_fnt_gailv || !model) return;
    std::int32_t slot = 0;
    if (chooser) {
        const std::any element = chooser->getParamsByAttr("wuxing");
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. An int32
        // of 3 makes the slot 3; a missing value, or a 3 stored as another type, leaves it 0.
        if (const auto* e = std::any_cast<std::int32_t>(&element)) slot = *e;
    }
    // The model's string is a language key, so it goes through getLanguage() before it is shown.
    _fnt_gailv->setText(global::Util::getLanguage(model->returnKapaiWieghtString(
        slot, models::AttrChangeModel::elementOf(*held), models::AttrChangeModel::starOf(*held))));
}

void Item_ChooseShuxinMinorCard::choose(const std::shared_ptr<models::CardData>& card) {
    if (auto* chooser = lightmvc::Context::getInjectInstance<ui::MDI_CommonKapaiChoose>())
        chooser->excutCallBack(card);
}

void Item_ChooseShuxinMinorCard::destory() {
    _fnt_gailv.reset();
    Item_QiyuanCardRow::destory();
}

}  // namespace view
