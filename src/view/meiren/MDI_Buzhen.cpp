/*
 * Lays out the line-up slots, shows the totals of the deployed cards and sends a changed line-up
 * when a card is chosen for a slot. Each slot item pairs a place on the window with a clip; a tap
 * on the place opens the card choice with a callback record that leads back to onChoose and check.
 * Those two work on working_, which is taken from the line-up model at each layout and again at
 * each tap on an open slot. A successful line-up reply runs layout again, so the display follows
 * the model and not the choice that was sent.
 */
#include "view/meiren/MDI_Buzhen.h"

#include <algorithm>

#include "core/QORTouchEvent.h"
#include "gamevo/CardVO.h"
#include "global/LevelGuideManager.h"
#include "global/PlayerGuideManager.h"
#include "global/Util.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/CardProperty.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/TextField.h"
#include "ui/Position.h"
#include "ui/ViewBuild.h"
#include "view/meiren/BuzhenWindow.h"
#include "view/meiren/ChooseChuzhenWindow.h"
#include "view/meiren/ChuzhenMc.h"
#include "xmldata/tables/CardTables.h"

namespace view {

BuzhenWindowItem::BuzhenWindowItem(std::shared_ptr<ui::Position> place, std::int32_t slot,
                                   ChuzhenCallBack record)
    : m_mc(std::move(place)), posId(slot), callBack(std::move(record)) {
    slotClip = ui::newView<Mc_Chuzhen>();
    // The clip's parts take no taps of their own: a tap on the clip goes up
    // to the place, which the mediator hears.
    slotClip->setMouseChildren(false);
    if (m_mc) {
        // Named as its art's placeholder, for the guides and the walk.
        m_mc->setName("pos_" + std::to_string(posId));
        m_mc->fillWithObject(slotClip, false);
    }
}

BuzhenWindowItem::~BuzhenWindowItem() = default;

void BuzhenWindowItem::setData(std::shared_ptr<models::CardData> card) {
    m_data = std::move(card);
    // The clip gets the lock and visible flags as they are now, so a caller sets both before
    // calling this.
    if (slotClip) slotClip->setData(BuzhenSlotData{m_data, isLock, isVisible, posId});
}

// The clip is torn down before the place that holds it. Dropping the record also releases the
// functions it carries.
void BuzhenWindowItem::destory() {
    if (slotClip) slotClip->destory();
    slotClip.reset();
    if (m_mc) m_mc->destory();
    m_mc.reset();
    m_data.reset();
    callBack = {};
}

void MDI_Buzhen::declareInjections(lightmvc::InjectDecl<MDI_Buzhen>& d) {
    d.field("buzhenWindow", &MDI_Buzhen::buzhenWindow)
        .field("chuzhenModel", &MDI_Buzhen::chuzhenModel)
        .field("userModel", &MDI_Buzhen::userModel);
}

void MDI_Buzhen::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!buzhenWindow) return;
    // The record holds the mediator weakly: a choice handed back after the
    // window closed sends nothing.
    const std::weak_ptr<lightmvc::Mediator> weak = weak_from_this();
    ChuzhenCallBack record;
    record.callBack = [weak](const std::shared_ptr<models::CardData>& card, std::int32_t posId) {
        if (auto self = std::static_pointer_cast<MDI_Buzhen>(weak.lock())) self->onChoose(card, posId);
    };
    record.check = [weak](const models::CardData& card) {
        auto self = std::static_pointer_cast<MDI_Buzhen>(weak.lock());
        return self && self->check(card);
    };
    for (int posId = 1; posId <= MaxCardNum; ++posId) {
        auto item = std::make_unique<BuzhenWindowItem>(buzhenWindow->slotPlace(posId), posId, record);
        // The listener key joins the mediator with the slot number, which keeps the fifteen
        // lambdas of this one mediator apart.
        if (item->m_mc)
            addViewListener(*item->m_mc, core::QORTouchEvent::TOUCH_TAP,
                            rt::ListenerKey(this, static_cast<std::uintptr_t>(posId)),
                            [this, posId](rt::Event&) { onSlotTap(posId); });
        // The item is kept even when its place is missing, because item() relies on slot n being
        // at index n - 1.
        items_.push_back(std::move(item));
    }
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_Buzhen::onMessage);
    layout();
}

// Reads everything afresh from the models, so it can be run again at any time while the three
// injected pointers are set.
void MDI_Buzhen::layout() {
    if (!buzhenWindow || !chuzhenModel || !userModel) return;
    working_ = chuzhenModel->getChuzhenObj();
    const std::int32_t open = userModel->MaxChuzhenNum();
    for (const auto& item : items_) {
        const std::int32_t p = item->posId;
        // With 5 open slots, slots 1 to 5 are open, slot 6 is visible but locked as the next one
        // to gain, and slots 7 to 15 are hidden.
        item->isLock = p > open;
        item->isVisible = p <= open + 1;
        std::shared_ptr<models::CardData> card;
        // The line-up is keyed by the slot number as text, "3" for slot 3. A locked slot is given
        // no card, whatever the line-up holds for it.
        if (!item->isLock)
            if (const auto it = working_.find(std::to_string(p)); it != working_.end()) card = it->second;
        item->setData(card);
    }
    std::int64_t attack = 0, defense = 0, blood = 0, speed = 0;
    int count = 0;
    // The totals run over the line-up itself and not over the items. An entry without a card or
    // without its record adds nothing and is not counted.
    for (const auto& [slot, card] : working_) {
        if (!card || !card->cardVo) continue;
        const auto& rec = *card->cardVo;
        const models::CardProperty stats = models::CardModel::ComputeCardProperty(
            card->xid, rec.level(), rec.wuqiId(), rec.yishanId(), rec.shoushiId(), rec.wuxing());
        attack += stats.attack;
        defense += stats.defense;
        blood += stats.blood;
        speed += stats.speed;
        ++count;
    }
    buzhenWindow->_fnt_chuzhen->setText(std::to_string(count) + "/" + std::to_string(open));
    buzhenWindow->_fnt_gongji->setText(std::to_string(attack));
    buzhenWindow->_fnt_fangyu->setText(std::to_string(defense));
    buzhenWindow->_fnt_xueliang->setText(std::to_string(blood));
    buzhenWindow->_fnt_sudu->setText(std::to_string(speed));
}

void MDI_Buzhen::onSlotTap(std::int32_t posId) {
    BuzhenWindowItem* slot = item(posId);
    if (!slot || !slot->isVisible) return;
    // Only the one visible locked slot can get here, since hidden slots returned above.
    if (slot->isLock) {
        global::Util::flow(LockTip);
        return;
    }
    // Taken again at the tap, so the choice is checked against and applied to the model's current
    // line-up, not the one from the last layout.
    if (chuzhenModel) working_ = chuzhenModel->getChuzhenObj();
    ChooseChuzhenWindow::openFor(ChuzhenChoiceParams{posId, slot->callBack});
    global::PlayerGuideManager::getInstance().createFadeButtonClick("buzhenItem2");
    global::LevelGuideManager::createFadeButtonClick("buzhenItem");
}

void MDI_Buzhen::onChoose(const std::shared_ptr<models::CardData>& card, std::int32_t posId) {
    chuzhen::sendChoice(working_, card, posId);
}

bool MDI_Buzhen::check(const models::CardData& card) const {
    return chuzhen::holds(working_, card);
}

void MDI_Buzhen::onMessage(const std::string& handler) {
    // The signal carries the replies of other requests too; only the line-up handler is of
    // interest here.
    if (handler != net::C2SEmitter::REQ_CardBuzhenHandlerV2) return;
    layout();
    global::Util::flow(SuccessTip);
    global::LevelGuideManager::updateState("buzhenComplete");
}

BuzhenWindowItem* MDI_Buzhen::item(int posId) const {
    // Slot numbers start at 1: item(1) is index 0, while 0 and 16 give null. After destroy the
    // list is empty and every number gives null.
    if (posId < 1 || posId > static_cast<int>(items_.size())) return nullptr;
    return items_[static_cast<std::size_t>(posId - 1)].get();
}

BuzhenWindowItem* MDI_Buzhen::getBuzhenItem() const {
    return item(1);
}

BuzhenWindowItem* MDI_Buzhen::getJIbanBestBuzhenItem(const std::vector<std::int32_t>& baseIds) const {
    for (const auto& each : items_)
        if (!each->isLock && each->isVisible && !each->m_data) return each.get();
    // Reached only when each open, visible slot already holds a card.
    for (const auto& each : items_) {
        if (each->isLock || !each->isVisible || !each->m_data) continue;
        const auto row = each->m_data->cardXml();
        // With baseIds {3, 7} and slots holding base cards 3, 9 and 7, slot 2 is returned. A card
        // without a table row counts as not in the list.
        if (!row || std::find(baseIds.begin(), baseIds.end(), row->base_card) == baseIds.end())
            return each.get();
    }
    return nullptr;
}

void MDI_Buzhen::destroy() {
    // The items release their clips and places before the base mediator is destroyed.
    for (const auto& each : items_) each->destory();
    items_.clear();
    working_.clear();
    Mediator::destroy();
}

}  // namespace view
