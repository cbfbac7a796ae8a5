/*
 * Two mediators pass a list of equipment back and forth. The refining one hands its selection to
 * the choice window as a window parameter, and the choice one returns its edited list by calling
 * setLianhuaEquipsShow on the injected instance. That method is the one place where the selection,
 * the slot icons and the totals change, so they stay in step. A request freezes the totals, and
 * the reply handler builds the reward from those frozen numbers.
 */
#include "view/zhuangbei/MDI_EquipLianhua.h"

#include <algorithm>
#include <vector>

#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/ComputeCardProperty.h"
#include "models/EquipData.h"
#include "models/ItemModel.h"
#include "models/RewardsPackData.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/ItemMc.h"
#include "view/zhuangbei/EquipLianhuaWindow.h"
#include "xmldata/XMLDataManager.h"

namespace view {

// ---- the refining window

MDI_EquipLianhua::Totals MDI_EquipLianhua::totalsOf(const models::EquipModel::EquipList& pieces) {
    // Two pieces that sell for 300 and 500 and whose rows give 2 and 3 stones come to {800, 5}. A
    // null entry is skipped, and a piece without its row still adds its money but no stones.
    std::int64_t money = 0;
    std::int64_t stones = 0;
    for (const auto& piece : pieces) {
        if (!piece) continue;
        money += models::EquipModel::computeSellPrice(*piece);
        if (piece->equipXml) stones += piece->equipXml->xilianshi_price;
    }
    return {models::stat_math::hold(money), models::stat_math::hold(stones)};
}

void MDI_EquipLianhua::declareInjections(lightmvc::InjectDecl<MDI_EquipLianhua>& d) {
    d.field("equipLianhuaWindow", &MDI_EquipLianhua::equipLianhuaWindow)
        .field("itemModel", &MDI_EquipLianhua::itemModel);
}

void MDI_EquipLianhua::initialize(const std::any& data) {
    Mediator::initialize(data);
    auto* window = equipLianhuaWindow;
    if (!window) return;
    for (const auto& slot : window->_mc_equip)
        addViewListener(*slot, core::QORTouchEvent::TOUCH_TAP, &MDI_EquipLianhua::onSlot);
    addViewListener(*window->_btn_lianhua->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_EquipLianhua::onLianhua);
    addViewListener(*window->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_EquipLianhua::onClose);
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_EquipLianhua::onOptMessage);
    // The count of stones is redrawn on each bag update, so a change made elsewhere shows without
    // reopening the window.
    if (itemModel) addSignalListener(itemModel->modelUpdata_SN, &MDI_EquipLianhua::showStones);
    reset();
}

void MDI_EquipLianhua::destroy() {
    selection_.clear();
    Mediator::destroy();
}

// Goes through the normal setter with an empty list, so icons, totals and selection are cleared by
// the same code that fills them.
void MDI_EquipLianhua::reset() {
    setLianhuaEquipsShow({});
    showStones();
}

void MDI_EquipLianhua::showStones() {
    if (equipLianhuaWindow)
        equipLianhuaWindow->_fnt_num->setText(std::to_string(models::ItemModel::getLianhuashiNum()));
}

// A list of five keeps its first three, and a shorter one is taken whole. The argument must not be
// selection_ itself, because assigning a vector from its own range is undefined. The selection and
// totals are updated even when there is no window to draw on.
void MDI_EquipLianhua::setLianhuaEquipsShow(const models::EquipModel::EquipList& pieces) {
    selection_.assign(pieces.begin(), pieces.begin() + std::min(pieces.size(), MaxTunshiNum));
    shown_ = totalsOf(selection_);
    auto* window = equipLianhuaWindow;
    if (!window) return;
    for (std::size_t i = 0; i < window->_pos_tunshi.size(); ++i) {
        auto& place = *window->_pos_tunshi[i];
        // Slots past the end of the selection are emptied too, so going from three pieces to one
        // leaves no old icons in slots 2 and 3.
        if (i >= selection_.size() || !selection_[i]->equipXml) {
            place.destory();
            continue;
        }
        auto icon = std::make_shared<ItemMc>();
        icon->loadData(*selection_[i]->equipXml);
        place.fillWithObject(icon, false);
    }
    window->_fnt_num_money->setText(std::to_string(shown_.money));
    window->_fnt_num_xilianshi->setText(std::to_string(shown_.xilianshi));
}

void MDI_EquipLianhua::openChoice() {
    // The key and the stored list type must match what MDI_EquipLianhuaChoose::initialize asks
    // for, otherwise the choice window starts with nothing chosen.
    ui::WindowManager::getWindowByClass<EquipLianhuaChooseWindow>(
        ui::WindowParams({{EquipLianhuaChooseWindow::AreadyChoose, selection_}}))
        ->open();
}

void MDI_EquipLianhua::onSlot(rt::Event&) {
    openChoice();
}

void MDI_EquipLianhua::onLianhua(rt::Event&) {
    if (selection_.empty()) {
        global::Util::flow(EmptyTip);
        openChoice();
        return;
    }
    // A copy is needed because the player can confirm another choice before the reply arrives,
    // which overwrites shown_. The reward must show what was sent, not what is on display by then.
    sent_ = shown_;
    pending_ = true;
    std::vector<net::EquipChoice> chosen;
    for (const auto& piece : selection_) chosen.push_back({piece->id, piece->xid});
    net::C2SEmitter::lianhuaEquip(chosen);
}

void MDI_EquipLianhua::onClose(rt::Event&) {
    if (equipLianhuaWindow) equipLianhuaWindow->close();
}

void MDI_EquipLianhua::onOptMessage(const std::string& handler, std::int32_t code) {
    // The signal reports replies by handler name, so other requests' replies are dropped here, as
    // is a refining reply that this mediator is not waiting for.
    if (handler != net::C2SEmitter::REQ_EquipLianhuaHandler || !pending_) return;
    // Cleared before the code is looked at, so a refusal ends the wait as well and a later reply
    // is not matched to the old totals.
    pending_ = false;
    // A refusal keeps the selection; the dispatcher has shown the error.
    if (code <= 0) return;
    auto pack = std::make_shared<models::RewardsPackData>();
    pack->bonus_money = sent_.money;
    pack->bouns_item_id = models::ItemModel::getLianhuashiId();
    pack->bouns_item_num = sent_.xilianshi;
    ui::WindowManager::getWindowByClass<CommonRewardWindow>(
        ui::WindowParams({{ui::WindowParams::DATA, pack}}))
        ->open();
    reset();
}

// ---- the choice window

void MDI_EquipLianhuaChoose::declareInjections(lightmvc::InjectDecl<MDI_EquipLianhuaChoose>& d) {
    d.field("equipLianhuaChooseWindow", &MDI_EquipLianhuaChoose::equipLianhuaChooseWindow)
        .field("equipModel", &MDI_EquipLianhuaChoose::equipModel);
}

void MDI_EquipLianhuaChoose::initialize(const std::any& data) {
    Mediator::initialize(data);
    auto* window = equipLianhuaChooseWindow;
    if (!window) return;
    if (const auto* passed =
            window->_params.get<models::EquipModel::EquipList>(EquipLianhuaChooseWindow::AreadyChoose))
        selection_ = *passed;
    // Must be set before reload(), which reads this button to decide on worn pieces. The list
    // therefore opens with them included.
    window->_btn_yizhuangbei->setIsSelected(true);
    addViewListener(*window->_btn_yizhuangbei->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_EquipLianhuaChoose::onToggle);
    addViewListener(*window->_btn_queding->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_EquipLianhuaChoose::onConfirm);
    addViewListener(*window->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_EquipLianhuaChoose::onClose);
    reload();
}

void MDI_EquipLianhuaChoose::destroy() {
    selection_.clear();
    Mediator::destroy();
}

void MDI_EquipLianhuaChoose::reload() {
    auto* window = equipLianhuaChooseWindow;
    if (!window || !equipModel) return;
    // The button's selected state is the only record of the filter. When it is off, worn pieces
    // are left out of the rows but not out of selection_, so a chosen worn piece stays chosen
    // while hidden.
    const bool withWorn = window->_btn_yizhuangbei->isSelected();
    std::vector<std::any> rows;
    for (const auto& piece : equipModel->getAllEquips())
        if (withWorn || !piece->isWorn()) rows.emplace_back(piece);
    window->_scroll->setData(rows);
}

// Compares ids rather than pointers, so a piece still counts as chosen when the store hands out
// another object for it.
bool MDI_EquipLianhuaChoose::isChooseFun(const models::EquipData& piece) const {
    return std::any_of(selection_.begin(), selection_.end(),
                       [&piece](const auto& chosen) { return chosen && chosen->id == piece.id; });
}

bool MDI_EquipLianhuaChoose::couldSelect() const {
    return selection_.size() < MaxChooseNum;
}

// With ids 4 and 7 chosen, adding 9 returns true and makes three. Adding 12 then floats the tip
// and returns false without a reload, and removing 7 returns true and leaves 4 and 9. The limit is
// tested before the duplicate check, so at three even a piece already chosen gets the tip.
bool MDI_EquipLianhuaChoose::onChooseFunc(const std::shared_ptr<models::EquipData>& piece, bool add) {
    if (!piece) return false;
    bool changed = false;
    if (add) {
        if (!couldSelect()) {
            global::Util::flow(FullTip);
            return false;
        }
        if (!isChooseFun(*piece)) {
            selection_.push_back(piece);
            changed = true;
        }
    } else {
        const auto before = selection_.size();
        std::erase_if(selection_, [&piece](const auto& chosen) { return chosen && chosen->id == piece->id; });
        changed = selection_.size() != before;
    }
    // Reached also when nothing changed, for example on adding a duplicate below the limit, so the
    // rows are set again from the current state.
    reload();
    return changed;
}

void MDI_EquipLianhuaChoose::onToggle(rt::Event&) {
    auto* window = equipLianhuaChooseWindow;
    if (!window) return;
    window->_btn_yizhuangbei->setIsSelected(!window->_btn_yizhuangbei->isSelected());
    reload();
}

void MDI_EquipLianhuaChoose::onConfirm(rt::Event&) {
    // The hand-over comes before the close because destroy() empties selection_. If no refining
    // mediator is registered, the choice is dropped and the window still closes.
    if (auto* refining = lightmvc::Context::getInjectInstance<MDI_EquipLianhua>())
        refining->setLianhuaEquipsShow(selection_);
    if (equipLianhuaChooseWindow) equipLianhuaChooseWindow->close();
}

void MDI_EquipLianhuaChoose::onClose(rt::Event&) {
    if (equipLianhuaChooseWindow) equipLianhuaChooseWindow->close();
}

}  // namespace view
