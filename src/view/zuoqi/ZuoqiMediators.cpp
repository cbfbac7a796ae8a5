/*
 * Runs four mount windows: each mediator has its window and model injected, subscribes in
 * initialize, and then fills the window. Player actions are first judged by the model; a refusal
 * is shown as text, while unlocking, releasing and swapping in a mount that is already placed also
 * wait for a confirm dialog. Requests change nothing on screen themselves: replies arrive as
 * handler names that each mediator filters, and model update signals trigger the redraws. The
 * stable hands its slot to the choice window twice, through the window params and through
 * cacheLanwei on the shared model.
 */
#include "view/zuoqi/ZuoqiMediators.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/QorEvent.h"
#include "gamevo/PetVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/ItemModel.h"
#include "models/JudgeResult.h"
#include "models/LanweiData.h"
#include "models/UserModel.h"
#include "models/ZuoqiData.h"
#include "models/ZuoqiModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"
#include "runtime/TweenProperty.h"
#include "ui/Button.h"
#include "ui/JinggaoWindow.h"
#include "ui/Mark_PageScroll.h"
#include "ui/PageController.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/ViewBuild.h"
#include "ui/WindowManager.h"
#include "view/common/CommonControlFun.h"
#include "view/zuoqi/ZuoqiItems.h"
#include "view/zuoqi/ZuoqiWindows.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/SkillEquipTables.h"

namespace view {

namespace {

using net::C2SEmitter;

std::string lang(std::string_view key) {
    return global::Util::getLanguage(key);
}

// A failed check without a description, or with an empty one, is refused silently.
void refusal(const models::JudgeResult& check) {
    if (check.desc && !check.desc->empty()) global::Util::flow(*check.desc);
}

// A confirm dialog whose OK runs `ok`.
void confirm(const std::string& message, std::function<void()> ok) {
    auto alert = ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(ui::JinggaoWindow::params({message}));
    // The callback moves into the listener and outlives this call, so it must own what it uses:
    // the callers capture ids, amounts or shared pointers, never `this`.
    alert->addEventListener(core::QorEvent::ALERT_OK, [ok = std::move(ok)](rt::Event&) { ok(); });
    alert->open();
}

// Passes the id rather than the mount, since the level-up window looks the mount up again on every
// model update.
void openLevelUp(std::int32_t petId) {
    ui::WindowManager::getWindowByClass<ZuoqiLevelUpWindow>(ui::WindowParams::whole(petId))->open();
}

// Reads petVo unchecked, so the mount must carry one. A level above the maximum also counts as the
// top.
bool atTop(models::ZuoqiModel& model, const models::ZuoqiData& mount) {
    return mount.petVo->level() >= model.getMaxPetLevel();
}

}  // namespace

// ---- stable

void MDI_Shoulan::declareInjections(lightmvc::InjectDecl<MDI_Shoulan>& d) {
    // Names the raw pointers to be injected. They start as null, which is why initialize and the
    // handlers test them before use.
    d.field("shoulanWindow", &MDI_Shoulan::shoulanWindow)
        .field("zuoqiModel", &MDI_Shoulan::zuoqiModel)
        .field("userModel", &MDI_Shoulan::userModel);
}

// Turns the rules into weighted scores, each weight larger than all lower ones together. An open
// slot 5 scores 10000 against 10 for a locked slot 2 and comes first; a locked slot 6 with a cash
// price scores 1000 against 10 for a locked slot 4 without one. Equal ids with equal status give
// 0.
int MDI_Shoulan::compare(const models::LanweiData& a, const models::LanweiData& b) {
    const auto cash = [](const models::LanweiData& s) { return s.shoulanXml ? s.shoulanXml->cash : 0; };
    // The price counts only between two locked slots. Between two open ones the id alone decides,
    // whatever they once cost.
    const bool noneOpen = !a.lockStatus && !b.lockStatus;
    int sa = 0;
    int sb = 0;
    if (a.lockStatus) sa += 10000;
    if (b.lockStatus) sb += 10000;
    if (noneOpen && cash(a) > 0) sa += 1000;
    if (noneOpen && cash(b) > 0) sb += 1000;
    if (a.id < b.id) sa += 10;
    if (b.id < a.id) sb += 10;
    return sa > sb ? -1 : (sa < sb ? 1 : 0);
}

std::vector<std::shared_ptr<models::LanweiData>> MDI_Shoulan::sortedSlots(
    const std::vector<std::shared_ptr<models::LanweiData>>& slots) {
    std::vector<std::shared_ptr<models::LanweiData>> sorted;
    // Null entries are dropped here, because the comparison below dereferences both sides.
    for (const auto& s : slots)
        if (s) sorted.push_back(s);
    // std::stable_sort needs a strict ordering, hence `< 0`: equal slots must not each claim to
    // come before the other.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
    return sorted;
}

void MDI_Shoulan::initialize(const std::any& data) {
    Mediator::initialize(data);
    auto* window = shoulanWindow;
    if (!window || !userModel || !zuoqiModel) return;
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_Shoulan::onMessage);
    // The page count is taken once. Later refreshes refill the same rows and never add or remove a
    // page.
    pageCount_ = static_cast<int>(userModel->lanweiDataArray().size());
    window->_marks->setBaseData(ui::Mark_PageScroll::kMarkClass, pageCount_);
    addSignalListener(zuoqiModel->modelUpdata_SN, &MDI_Shoulan::refresh);
    addSignalListener(userModel->modelUpdata_SN, &MDI_Shoulan::refresh);
    addViewListener(*window->_btn_left->container(), core::QorEvent::BUTTON_CLICK, &MDI_Shoulan::onLeft);
    addViewListener(*window->_btn_right->container(), core::QorEvent::BUTTON_CLICK, &MDI_Shoulan::onRight);
    addViewListener(*window->_pages, core::QorEvent::TAB_SELECT, &MDI_Shoulan::onPage);
    // One row per slot, kept for the window's life; a refill hands each its slot again.
    auto queue = std::make_shared<ui::ScrollController::ItemQueue>();
    // rows_ and the queue share the same row objects, so fill() can update a page through rows_
    // without going back to the pager.
    for (int i = 0; i < pageCount_; ++i) {
        auto row = ui::newView<Item_Shoulan_ShoulanWindow>();
        rows_.push_back(row);
        queue->push(row);
    }
    // Filling comes first so that the pager receives rows that already hold their slots; onPage
    // relies on row->slot().
    fill();
    window->_pages->initItems(queue);
    currentShoulanId_ = 1;
    drawArrows();
    drawDesc();
}

void MDI_Shoulan::destroy() {
    // The pager destroys nothing of its queue: the rows stop their breathing here.
    for (const auto& row : rows_) row->destory();
    rows_.clear();
    Mediator::destroy();
}

// Row i gets the i-th slot of a fresh sort, so a slot that has just been unlocked moves up among
// the open ones. The double bound covers a sorted list that is shorter or longer than the rows.
void MDI_Shoulan::fill() {
    if (!userModel) return;
    const auto sorted = sortedSlots(userModel->lanweiDataArray());
    for (std::size_t i = 0; i < rows_.size() && i < sorted.size(); ++i) rows_[i]->setData(sorted[i]);
}

void MDI_Shoulan::refresh() {
    if (!shoulanWindow) return;
    fill();
    drawArrows();
    drawDesc();
}

// Works from the pager's target index, which counts from 0, so the arrows, dots and page text all
// follow the same page.
void MDI_Shoulan::drawArrows() {
    auto* window = shoulanWindow;
    if (!window) return;
    const int p = window->_pages->_target_index;
    bool left = true;
    bool right = true;
    if (p >= pageCount_ - 1) {
        right = false;
    } else if (p <= 0) {
        left = false;
    }
    window->_btn_left->container()->setVisible(left);
    window->_btn_right->container()->setVisible(right);
    window->_marks->changeToMark(p);
    // The text counts from 1: index 2 of 5 pages reads "3/5". Without pages it reads "0/0".
    window->_fnt_num->setText(std::to_string(pageCount_ > 0 ? p + 1 : 0) + "/" + std::to_string(pageCount_));
}

// Picks one of three states for the current slot: locked or not found, open but empty, or holding
// a mount. Only the last shows bonus rows; the other two must hide them, or those of the slot
// shown before would remain.
void MDI_Shoulan::drawDesc() {
    auto* window = shoulanWindow;
    if (!window || !userModel || !zuoqiModel) return;
    const auto slot = userModel->getLanweiDataByPosId(currentShoulanId_);
    // The lookup is made only for an open slot with a positive petId. If the model does not find
    // that mount, the slot is described as empty.
    const auto mount =
        slot && slot->lockStatus && slot->petId > 0 ? zuoqiModel->getZuoqiDataById(slot->petId) : nullptr;
    if (!slot || !slot->lockStatus) {
        window->_fnt_desc->setText(lang(ZuoqiTexts::LockedDesc));
        window->jiacheng.hideAll();
    } else if (!mount) {
        window->_fnt_desc->setText(lang(ZuoqiTexts::EmptyDesc));
        window->jiacheng.hideAll();
    } else {
        window->_fnt_desc->setText(zuoqiModel->getPetDesc(mount->petXml->id, mount->petVo->level()));
        window->jiacheng.show(*mount, *zuoqiModel);
    }
}

void MDI_Shoulan::onLeft(rt::Event&) {
    auto* window = shoulanWindow;
    if (!window) return;
    const int p = window->_pages->_target_index;
    // On the first page the index stays put, so the target never drops below 0; onRight keeps the
    // matching bound at the last page.
    if (p > 0) window->_pages->setShowIndex(p - 1);
    drawArrows();
}

void MDI_Shoulan::onRight(rt::Event&) {
    auto* window = shoulanWindow;
    if (!window) return;
    const int p = window->_pages->_target_index;
    if (p < pageCount_ - 1) window->_pages->setShowIndex(p + 1);
    drawArrows();
}

// Follows the page the player settles on. The slot id is read from the row and not worked out from
// the page index, because sorting separates the two: with slots 1 and 3 open and 2 locked, the
// second page holds slot 3.
void MDI_Shoulan::onPage(rt::Event& event) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    const auto* data = std::any_cast<ui::TabSelectData>(&event.data);
    if (!data || !data->item) return;
    const auto* row = dynamic_cast<const Item_Shoulan_ShoulanWindow*>(data->item.get());
    const auto slot = row ? row->slot() : nullptr;
    if (!slot) return;
    currentShoulanId_ = slot->id;
    drawDesc();
    drawArrows();
}

void MDI_Shoulan::onMessage(const std::string& handler) {
    if (handler != C2SEmitter::REQ_UnlockPetHandler) return;
    global::Util::flow(ZuoqiTexts::UnlockDone);
    drawDesc();
}

// Judges first, asks second and sends last. Too little cash has its own handling in
// CommonControlFun; other refusals just show their text.
void MDI_Shoulan::unlockSlot(const std::shared_ptr<models::LanweiData>& slot) {
    if (!slot || !userModel) return;
    const models::JudgeResult check = userModel->couldJiesuoLanwei(*slot);
    if (!check.success) {
        if (check.code == models::JudgeResult::CD_CashNotEnough)
            CommonControlFun::cashNotEnoughDo();
        else
            refusal(check);
        return;
    }
    // The id and price are copied out, so the dialog's callback needs neither the slot nor this
    // mediator.
    const std::int32_t id = slot->id;
    const std::int32_t cash = slot->shoulanXml ? slot->shoulanXml->cash : 0;
    confirm(global::Util::getLanguage(ZuoqiTexts::UnlockAsk, cash), [id] { C2SEmitter::unLockShoulan(id); });
}

// Both callers have checked zuoqiModel, which is used here without a test. cacheLanwei must be set
// anew on each opening, because MDI_ZuoqiChoose::place prefers it to the slot in the params.
void MDI_Shoulan::openChoice(const std::shared_ptr<models::LanweiData>& slot) {
    zuoqiModel->cacheLanwei = slot;
    ui::WindowManager::getWindowByClass<ZuoqiChooseWindow>(ui::WindowParams::whole(slot))->open();
}

void MDI_Shoulan::fitSlot(const std::shared_ptr<models::LanweiData>& slot) {
    if (!slot || !zuoqiModel) return;
    if (!zuoqiModel->hasZuoqi()) {
        global::Util::flow(ZuoqiTexts::NoMountToFit);
        return;
    }
    openChoice(slot);
}

void MDI_Shoulan::swapSlot(const std::shared_ptr<models::LanweiData>& slot) {
    if (slot && zuoqiModel) openChoice(slot);
}

void MDI_Shoulan::levelUpSlot(const std::shared_ptr<models::LanweiData>& slot) {
    if (!slot || !zuoqiModel) return;
    const auto mount = zuoqiModel->getZuoqiDataById(slot->petId);
    if (!mount) return;
    // The top level is caught here, so the stable stays open and only a message appears.
    if (atTop(*zuoqiModel, *mount)) {
        global::Util::flow(ZuoqiTexts::TopLevel);
        return;
    }
    // Closing the stable ends this mediator: it stays alive to the end of the call.
    const auto keep = shared_from_this();
    openLevelUp(mount->petVo->id());
    if (shoulanWindow) shoulanWindow->close();
}

// ---- mount list

void MDI_ZuoqiChakan::declareInjections(lightmvc::InjectDecl<MDI_ZuoqiChakan>& d) {
    d.field("zuoqiChakanWindow", &MDI_ZuoqiChakan::zuoqiChakanWindow)
        .field("zuoqiModel", &MDI_ZuoqiChakan::zuoqiModel);
}

void MDI_ZuoqiChakan::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!zuoqiChakanWindow || !zuoqiModel) return;
    // The cell class is set before refill() hands over the first data, as the scroller builds its
    // rows from it.
    zuoqiChakanWindow->_scroll->initItemClass(Item_Zuoqi_ZuoqiChakan::cellClass());
    addSignalListener(zuoqiModel->modelUpdata_SN, &MDI_ZuoqiChakan::refill);
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_ZuoqiChakan::onMessage);
    refill();
}

void MDI_ZuoqiChakan::destroy() {
    Mediator::destroy();
}

void MDI_ZuoqiChakan::refill() {
    if (!zuoqiChakanWindow || !zuoqiModel) return;
    std::vector<std::any> rows;
    // Each row travels as a shared_ptr inside a std::any, so a cell has to cast back to exactly
    // that pointer type.
    for (const auto& mount : zuoqiModel->zuoqidataArray()) rows.emplace_back(mount);
    zuoqiChakanWindow->_scroll->setData(rows);
}

// The reply brings only a handler name. The amount shown is therefore the one release() cached
// when the player confirmed.
void MDI_ZuoqiChakan::onMessage(const std::string& handler) {
    if (handler != C2SEmitter::REQ_PetFangShengHandler || !zuoqiModel) return;
    global::Util::flow(ZuoqiTexts::ReleaseDone, zuoqiModel->cacheRewardShouhundan);
}

void MDI_ZuoqiChakan::release(const models::ZuoqiData& mount) {
    if (!zuoqiModel || !mount.petVo || !mount.petXml) return;
    const std::int32_t id = mount.petVo->id();
    const models::JudgeResult check = zuoqiModel->couldSellZuoqi(id);
    if (!check.success) {
        refusal(check);
        return;
    }
    // The refund is computed once, before the dialog, so the amount in the question is the same
    // one that is cached and later reported.
    const std::int32_t refund = zuoqiModel->computeFangshengItemNum(mount);
    // The list may be closed before OK is pressed, so the callback fetches the model from the
    // context instead of using `this`.
    confirm(global::Util::getLanguage(ZuoqiTexts::ReleaseAsk, mount.petXml->name, refund), [id, refund] {
        auto* model = lightmvc::Context::getInjectInstance<models::ZuoqiModel>();
        if (!model) return;
        // Cached before the request goes out, so the amount is in place whenever the reply comes.
        model->cacheRewardShouhundan = refund;
        model->fangshengPet(id);
    });
}

void MDI_ZuoqiChakan::levelUp(const models::ZuoqiData& mount) {
    if (!zuoqiModel || !mount.petVo) return;
    if (atTop(*zuoqiModel, mount)) {
        global::Util::flow(ZuoqiTexts::TopLevel);
        return;
    }
    openLevelUp(mount.petVo->id());
}

// ---- mount choice

void MDI_ZuoqiChoose::declareInjections(lightmvc::InjectDecl<MDI_ZuoqiChoose>& d) {
    d.field("zuoqiChooseWindow", &MDI_ZuoqiChoose::zuoqiChooseWindow)
        .field("zuoqiModel", &MDI_ZuoqiChoose::zuoqiModel);
}

void MDI_ZuoqiChoose::initialize(const std::any& data) {
    Mediator::initialize(data);
    auto* window = zuoqiChooseWindow;
    if (!window || !zuoqiModel) return;
    // Params of another type yield null and leave slot_ empty; place() can then still use
    // cacheLanwei.
    if (const auto* held = window->_params.as<std::shared_ptr<models::LanweiData>>()) slot_ = *held;
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_ZuoqiChoose::onMessage);
    addViewListener(*window->_btn_xiexia->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_ZuoqiChoose::onRemove);
    window->_scroll->initItemClass(Item_ZuoqiChoose::cellClass());
    std::vector<std::any> rows;
    for (const auto& mount : zuoqiModel->zuoqidataArray()) rows.emplace_back(mount);
    window->_scroll->setData(rows);
}

void MDI_ZuoqiChoose::destroy() {
    slot_.reset();
    Mediator::destroy();
}

// Static, because it can run from a confirm dialog after this mediator is gone: the model comes
// from the context and the slot from the caller. A second mount of the same kind is refused here,
// so the rule holds on both paths of choose(). With neither a cached slot nor a fallback, nothing
// is sent.
void MDI_ZuoqiChoose::place(const models::ZuoqiData& mount,
                            const std::shared_ptr<models::LanweiData>& fallback) {
    auto* model = lightmvc::Context::getInjectInstance<models::ZuoqiModel>();
    if (!model) return;
    if (models::ZuoqiModel::checkIfHasSameZuoqi(mount)) {
        global::Util::flow(ZuoqiTexts::SameKind);
        return;
    }
    const auto slot = model->cacheLanwei ? model->cacheLanwei : fallback;
    if (slot) model->petBuzhen(mount, *slot);
}

// A posId of 0 or less means the mount stands in no slot and can be placed at once. A placed one
// would leave its present slot, so the player is asked first.
void MDI_ZuoqiChoose::choose(const std::shared_ptr<models::ZuoqiData>& mount) {
    if (!mount || !mount->petVo) return;
    if (mount->petVo->posId() <= 0) {
        place(*mount, slot_);
        return;
    }
    // Captures shared pointers by value, which keeps the mount and slot alive until the dialog is
    // answered.
    confirm(lang(ZuoqiTexts::SwapAsk), [mount, slot = slot_] { place(*mount, slot); });
}

// With a mount in the slot, the request is sent and the window waits for the reply, which closes
// it in onMessage. With an empty slot there is nothing to take out, and the button simply closes
// the window.
void MDI_ZuoqiChoose::onRemove(rt::Event&) {
    if (slot_ && slot_->petId > 0) {
        if (zuoqiModel) zuoqiModel->zuoqiRemove(slot_->petId);
        return;
    }
    if (zuoqiChooseWindow) zuoqiChooseWindow->close();
}

void MDI_ZuoqiChoose::onMessage(const std::string& handler) {
    if (handler == C2SEmitter::REQ_PetBuzhenHandler) {
        global::Util::flow(ZuoqiTexts::Placed);
    } else if (handler == C2SEmitter::REQ_PetRemoveHandler) {
        global::Util::flow(ZuoqiTexts::Removed);
    } else {
        // Replies to other requests use the same signal and must not close this window.
        return;
    }
    if (zuoqiChooseWindow) zuoqiChooseWindow->close();
}

// ---- level-up

void MDI_ZuoqiLevelUp::declareInjections(lightmvc::InjectDecl<MDI_ZuoqiLevelUp>& d) {
    d.field("zuoqiLevelUpWindow", &MDI_ZuoqiLevelUp::zuoqiLevelUpWindow)
        .field("zuoqiModel", &MDI_ZuoqiLevelUp::zuoqiModel);
}

// Infinity is not finite, so it gives 0 and not 1; 1.5 gives 1 and -0.2 gives 0. The integer casts
// in the callers rely on this range.
double MDI_ZuoqiLevelUp::heldRate(double rate) {
    if (!std::isfinite(rate) || rate < 0) return 0;
    return rate > 1 ? 1 : rate;
}

// The cast cuts the fraction off: 0.375 becomes 37, and any rate of 1 or more becomes 100.
int MDI_ZuoqiLevelUp::ratePercent(double rate) {
    return static_cast<int>(heldRate(rate) * 100);
}

// A rate of 0.375 on a base of 200 gives "75/200". As the rate is held to 1, the points never
// exceed a positive base.
std::string MDI_ZuoqiLevelUp::intimacyText(double rate, std::int32_t base) {
    if (base == 0) return {};
    const auto points = static_cast<std::int64_t>(std::floor(heldRate(rate) * static_cast<double>(base)));
    return std::to_string(points) + "/" + std::to_string(base);
}

void MDI_ZuoqiLevelUp::initialize(const std::any& data) {
    Mediator::initialize(data);
    auto* window = zuoqiLevelUpWindow;
    if (!window || !zuoqiModel) return;
    petId_ = window->petId();
    // An id of 0 stands for no particular mount, so the first one in the model is shown. With no
    // mounts the id stays 0.
    if (petId_ == 0 && !zuoqiModel->zuoqidataArray().empty())
        petId_ = zuoqiModel->zuoqidataArray().front()->petVo->id();
    picture_.place(*window->_pos_pet);
    // This signal carries a result code with the handler name, which is needed to tell a failed
    // attempt from a successful one.
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_ZuoqiLevelUp::onOptMessage);
    addSignalListener(zuoqiModel->modelUpdata_SN, &MDI_ZuoqiLevelUp::onMounts);
    addViewListener(*window->_btn_shengjie->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_ZuoqiLevelUp::onLevelUp);
    addViewListener(*window->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_ZuoqiLevelUp::onClose);
    updateShow();
}

void MDI_ZuoqiLevelUp::destroy() {
    // Both tweens call back into `this`, so they are stopped before anything else is torn down.
    stopEffect();
    stopRate();
    picture_.destory();
    data_.reset();
    Mediator::destroy();
}

void MDI_ZuoqiLevelUp::onMounts() {
    updateShow();
}

void MDI_ZuoqiLevelUp::updateShow() {
    auto* window = zuoqiLevelUpWindow;
    if (!window || !zuoqiModel) return;
    // Looked up afresh each time, as the model may have replaced the mount's data. If it is not
    // found, data_ is null, the old texts stay and onLevelUp ignores the button.
    data_ = zuoqiModel->getZuoqiDataById(petId_);
    if (!data_ || !data_->petXml || !data_->petLevelXml) return;
    const auto& pet = *data_->petXml;
    const auto& row = *data_->petLevelXml;
    const std::int32_t level = data_->petVo->level();
    stopEffect();
    window->_fnt_cost_money->setText(std::to_string(row.money_price));
    window->_fnt_cost_shouhundan->setText(std::to_string(row.item_num));
    window->_fnt_own_shouhundan->setText(std::to_string(models::ItemModel::getItemNumByItemId(row.item_id)));
    window->_fnt_sdesc->setText(zuoqiModel->getPetDesc(pet.id, level));
    // The same description for the next level, so the player can compare both.
    window->_fnt_desc_up->setText(zuoqiModel->getPetDesc(pet.id, level + 1));
    window->_fnt_lv->setText(row.desc);
    window->_fnt_name->setText(pet.name);
    window->_fnt_qinmidu->setText(intimacyText(data_->petVo->rate(), row.base));
    playRate(ratePercent(data_->petVo->rate()));
    window->_fnt_zhuangbeizhong->setText(data_->petVo->posId() > 0 ? lang(ZuoqiRowFace::OnUsing)
                                                                   : std::string());
    picture_.show(pet.image);
    window->jiacheng.show(*data_, *zuoqiModel);
}

// Setter for the tween as well as for direct calls; it keeps the number and the bar in step. Clip
// frames count from 1, so 0% and 1% both show frame 1 and 42% shows frame 42.
void MDI_ZuoqiLevelUp::setOffsetRate(int value) {
    offsetRate_ = value;
    auto* window = zuoqiLevelUpWindow;
    if (!window || !window->_fnt_prg_chenggonglv) return;
    window->_fnt_prg_chenggonglv->setText(std::to_string(value) + "%");
    window->_prg_chenggonglv->gotoAndStop(std::max(1, value));
}

// Starts from the percentage now on show: from 30 to 55 it runs up the 25 between, while from 80
// to 20 it starts over at 0.
void MDI_ZuoqiLevelUp::playRate(int target) {
    stopRate();
    // A lower rate runs up from 0 again rather than down.
    if (offsetRate_ > target) offsetRate_ = 0;
    rateTarget_ = target;
    setOffsetRate(offsetRate_);
    rt::TweenVars vars;
    // The property is an int, so the steps in between are cut to whole percents.
    vars.rounding = rt::TweenRounding::truncate;
    vars.onComplete = [this] {
        // Sets the exact target at the end, then drops the tween so that rateTweening() turns
        // false.
        setOffsetRate(rateTarget_);
        rateTween_.reset();
    };
    rateTween_ = rt::Tween::to(
        rt::TweenTarget(this, {{"offsetRate", rt::TweenProperty::of(this, &MDI_ZuoqiLevelUp::offsetRate,
                                                                    &MDI_ZuoqiLevelUp::setOffsetRate)}}),
        RatePlayTime, {{"offsetRate", static_cast<double>(target)}}, vars);
}

void MDI_ZuoqiLevelUp::stopRate() {
    if (rateTween_) rateTween_->kill();
    rateTween_.reset();
}

void MDI_ZuoqiLevelUp::setEffectMs(double ms) {
    effectMs_ = ms;
    auto* window = zuoqiLevelUpWindow;
    if (!window || !window->_mc_shengjie) return;
    const int frames = window->_mc_shengjie->totalFrames();
    // Turns elapsed time into a frame counted from 1: at 30 frames a second, 100 ms gives 1 + 3 =
    // frame 4. At the very end the sum is one past the last frame, hence the limit below.
    const int frame = 1 + static_cast<int>(ms * EffectFps / 1000);
    window->_mc_shengjie->gotoAndStop(std::min(frames, frame));
}

void MDI_ZuoqiLevelUp::playEffect() {
    auto* window = zuoqiLevelUpWindow;
    if (!window || !window->_mc_shengjie) return;
    // Ends a running effect first, so two tweens never drive the clip at once.
    stopEffect();
    const int frames = window->_mc_shengjie->totalFrames();
    // The clip's length sets the duration: 45 frames last 1.5 seconds, and effectMs runs from 0 to
    // 1500.
    const double seconds = static_cast<double>(frames) / EffectFps;
    effectMs_ = 0;
    setEffectMs(0);
    rt::TweenVars vars;
    // Linear, so that every frame is held equally long.
    vars.ease = rt::Ease::linear;
    vars.onComplete = [this] {
        // It rests on its first frame again.
        if (zuoqiLevelUpWindow && zuoqiLevelUpWindow->_mc_shengjie)
            zuoqiLevelUpWindow->_mc_shengjie->gotoAndStop(1);
        effect_.reset();
    };
    effect_ = rt::Tween::to(
        rt::TweenTarget(this, {{"effectMs", rt::TweenProperty::of(this, &MDI_ZuoqiLevelUp::effectMs,
                                                                  &MDI_ZuoqiLevelUp::setEffectMs)}}),
        seconds, {{"effectMs", seconds * 1000}}, vars);
}

void MDI_ZuoqiLevelUp::stopEffect() {
    if (effect_) effect_->kill();
    effect_.reset();
    if (zuoqiLevelUpWindow && zuoqiLevelUpWindow->_mc_shengjie)
        zuoqiLevelUpWindow->_mc_shengjie->gotoAndStop(1);
}

// Only judges and sends. The outcome is shown by onOptMessage, and new values by updateShow once
// the model signals them.
void MDI_ZuoqiLevelUp::onLevelUp(rt::Event&) {
    if (!data_ || !zuoqiModel) return;
    const models::JudgeResult check = zuoqiModel->couldLevelup(petId_);
    if (!check.success) {
        refusal(check);
        return;
    }
    zuoqiModel->levelUppet(petId_);
}

void MDI_ZuoqiLevelUp::onClose(rt::Event&) {
    if (zuoqiLevelUpWindow) zuoqiLevelUpWindow->close();
}

// Codes other than the two below show nothing.
void MDI_ZuoqiLevelUp::onOptMessage(const std::string& handler, std::int32_t code) {
    if (handler != C2SEmitter::REQ_PetLevelUpHandler) return;
    if (code == models::ZuoqiModel::LevelUpCode_Failed) {
        global::Util::flow(ZuoqiTexts::LevelUpFailed);
    } else if (code == models::ZuoqiModel::LevelUpCode_Success) {
        global::Util::flow(ZuoqiTexts::LevelUpDone);
        playEffect();
    }
}

}  // namespace view
