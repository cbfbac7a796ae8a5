/*
 * Lists event rewards as scrolling tiers, one page for levels reached and one for money recharged.
 * HuodongTierPage holds the shared flow of list, event dates, countdown and replies, while each
 * derived page supplies its table, its row class and its reward window. The list passes every
 * table row as a std::any to a HuodongTierRow, which draws the rewards and checks a tap before
 * sending the claim. The reply returns to the page, not to the row: the page reads the claimed
 * tier from the request, opens the reward and fills the list again. Claim states and event times
 * come from HuodongControlModel.
 */
#include "view/huodong/HuodongTierPages.h"

#include <algorithm>
#include <utility>

#include "core/QorEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/HuodongdetailVO.h"
#include "gamevo/HuodongswitchVO.h"
#include "gamevo/UserVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "messages/VossaC2SProto.h"
#include "models/HuodongControlModel.h"
#include "models/RewardsPackData.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/MovieClip.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/CommonControlFun.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "ui/WindowParams.h"
#include "util/GameTime.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/JiangliMc.h"
#include "view/common/Util.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/EventTables.h"

namespace view {

namespace {

using ui::art::release;

models::HuodongControlModel* control() {
    return lightmvc::Context::getInjectInstance<models::HuodongControlModel>();
}

using ui::art::namedButton;

// Gives 0 when there is no timer, so callers need no null check of their own.
double serverNow() {
    return net::TimerModel::instance ? net::TimerModel::instance->serverTime() : 0;
}

// Wraps the rows in std::any so that one list type can carry tables of different row types.
template <class Row>
std::vector<std::any> allRows(const xmldata::RowList<Row>& table) {
    std::vector<std::any> rows;
    rows.reserve(table.size());
    // The explicit type matters: std::any_cast matches the stored type exactly, and the rows ask
    // for shared_ptr<const Row>. With a non-const pointer inside, the cast would yield null and
    // the row would stay blank.
    for (const auto& row : table) rows.emplace_back(std::shared_ptr<const Row>(row));
    return rows;
}

// The event's switch times of the page's type; the claim is refused outside them.
models::JudgeResult timeCheck(const char* type) {
    auto* model = control();
    const auto entry = model ? model->getHuodongData(type) : nullptr;
    // No control model, no entry for the type and an entry without switch times all end in the
    // same answer, that the event has not begun.
    if (!entry || !entry->huodongSwitchVo) {
        models::JudgeResult closed;
        closed.desc = "活动还没有开始";
        return closed;
    }
    return models::HuodongControlModel::checkHuodongTime(
        serverNow(), static_cast<double>(entry->huodongSwitchVo->startTime()),
        static_cast<double>(entry->huodongSwitchVo->endTime()));
}

// Pairs with countsOf: position i in both lists means the same item, so both must be given the
// same vector. Items 5 x2 and 9 x1 become ids {5, 9} and counts {2, 1}.
std::vector<int> idsOf(const std::vector<xmldata::IdCount>& items) {
    std::vector<int> ids;
    for (const auto& item : items) ids.push_back(item.id);
    return ids;
}

std::vector<int> countsOf(const std::vector<xmldata::IdCount>& items) {
    std::vector<int> counts;
    for (const auto& item : items) counts.push_back(item.count);
    return counts;
}

void openReward(const std::shared_ptr<models::RewardsPackData>& pack) {
    ui::WindowManager::getWindowByClass<CommonRewardWindow>(ui::WindowParams::whole(pack))->open();
}

}  // namespace

// ---- the pages

HuodongTierPage::HuodongTierPage(const char* eventType, std::string_view handler)
    : eventType_(eventType), handler_(handler) {}

// Covers a page deleted without destory(); the timer and reply signals would otherwise keep
// calling a page that is gone.
HuodongTierPage::~HuodongTierPage() {
    stopListening();
}

void HuodongTierPage::initModule() {
    _fnt_daojishi = ui::art::field(*m_mc, "fnt_daojishi");
    _fnt_huodongshijian = ui::art::field(*m_mc, "fnt_huodongshijian");
    _pos_item_jiangli = ui::art::position(*m_mc, "pos_item_jiangli");
    _scroll = std::make_shared<ui::ScrollController>(*_pos_item_jiangli, ui::ScrollController::VERTICAL);
    _pos_item_jiangli->addChild(_scroll);
    // The row class must be set before the list gets data, which first happens in the fill() at
    // the end of registerEvent.
    initRows(*_scroll);
    // The button is optional in the art. Where it is absent the pointer stays null, and
    // registerEvent tests it before hooking it up.
    if (m_mc->getChildByName("btn_chongzhi")) _btn_chongzhi = namedButton(*m_mc, "btn_chongzhi");
}

void HuodongTierPage::registerEvent() {
    if (net::TimerModel::instance)
        net::TimerModel::instance->secondTimer_SN.add(this, &HuodongTierPage::onSecond);
    // This signal hands over the request along with the handler name, which is how showReward
    // learns which tier was claimed.
    net::S2CHanlder::instance().messageMax_SN.add(this, &HuodongTierPage::onReply);
    listening_ = true;
    if (_btn_chongzhi)
        addTargetEvent(*_btn_chongzhi->container(), core::QorEvent::BUTTON_CLICK,
                       &HuodongTierPage::onChongzhi);
    // Fills the list and the dates only; the countdown text first appears with the next tick.
    fill();
}

void HuodongTierPage::stopListening() {
    if (!listening_) return;
    listening_ = false;
    if (net::TimerModel::instance)
        net::TimerModel::instance->secondTimer_SN.remove(this, &HuodongTierPage::onSecond);
    if (net::S2CHanlder* replies = net::S2CHanlder::existing())
        replies->messageMax_SN.remove(this, &HuodongTierPage::onReply);
}

void HuodongTierPage::setShow() {
    fill();
}

std::shared_ptr<models::HuodongData> HuodongTierPage::entry() const {
    auto* model = control();
    return model ? model->getHuodongData(eventType_) : nullptr;
}

void HuodongTierPage::fill() {
    if (!_scroll) return;
    // Set before the event is looked up, so the tiers are listed even when there is no entry.
    // Passing the rows again after a claim is also what renews their buttons.
    _scroll->setData(tiers());
    const auto shown = entry();
    if (!shown || !shown->huodongSwitchVo) return;
    _fnt_huodongshijian->setText(global::Util::getLanguage(
        "活动开始结束时间",
        ui::CommonControlFun::timeToYMR(static_cast<double>(shown->huodongSwitchVo->startTime())),
        ui::CommonControlFun::timeToYMR(static_cast<double>(shown->huodongSwitchVo->endTime()))));
}

void HuodongTierPage::showCountdown() {
    const auto shown = entry();
    if (!shown || !shown->huodongSwitchVo || !_fnt_daojishi) return;
    // Held at 0 once the event is over: with an end of 1000, a time of 940 leaves 60, and 1030
    // leaves 0 instead of -30.
    const double left = std::max(0.0, static_cast<double>(shown->huodongSwitchVo->endTime()) - serverNow());
    _fnt_daojishi->setText(util::GameTime(left).toStringDHMOrHMS());
}

void HuodongTierPage::onSecond() {
    showCountdown();
}

// A reply of code 1 to the page's own claim: the reward of the tier that
// claim named, then the tiers again. Other positive codes are no claim.
void HuodongTierPage::onReply(const std::string& handler, const msg::VossaC2SProto& request) {
    // The signal does not carry the code, so it is read from the reply handler during this call,
    // while it still belongs to this reply.
    if (handler != handler_ || net::S2CHanlder::instance().currentCode() != 1) return;
    showReward(request);
    fill();
}

void HuodongTierPage::onChongzhi(rt::Event&) {
    Util::openChongzhiWinodow();
}

void HuodongTierPage::destory() {
    stopListening();
    // The list was built on _pos_item_jiangli and is its child, so it goes before its parent.
    release(_scroll);
    release(_pos_item_jiangli);
    release(_fnt_daojishi);
    release(_fnt_huodongshijian);
    release(_btn_chongzhi);
    Base_Item::destory();
}

// The type selects the event entry and the handler name selects the replies, so the two must
// belong to the same event.
Item_Huodong_Chongji_HuodongWindow::Item_Huodong_Chongji_HuodongWindow()
    : HuodongTierPage(models::HuodongControlModel::HuodongType_Chongji,
                      net::C2SEmitter::REQ_OpenServerLvHandler) {}

// The table is dereferenced directly, so the XML data must be loaded before the page is filled.
std::vector<std::any> Item_Huodong_Chongji_HuodongWindow::tiers() const {
    return allRows(*xmldata::XMLDataManager::Node_huodong_lvArray);
}

// Goes together with tiers(): this row class reads its data as a Node_huodong_lv pointer and draws
// nothing for another type.
void Item_Huodong_Chongji_HuodongWindow::initRows(ui::ScrollController& list) {
    list.initItemClass(ui::GridItemClass::of<Item_Chongji_ChongjiHuodongItem>());
}

// Builds the reward from the tier id in the client's own request and the local table. If the id is
// absent or unknown, no window opens, but onReply still fills the list again.
void Item_Huodong_Chongji_HuodongWindow::showReward(const msg::VossaC2SProto& request) {
    if (!request.yunying || !request.yunying->hasLvHuodongRewardId()) return;
    const auto tier = xmldata::XMLDataManager::getHuodong_lvById(request.yunying->lvHuodongRewardId.value());
    if (!tier) return;
    const auto items = xmldata::huodongLvItems(*tier);
    auto pack = std::make_shared<models::RewardsPackData>();
    pack->bouns_item_id = idsOf(items);
    pack->bouns_item_num = countsOf(items);
    openReward(pack);
}

Item_Huodong_ChongZhi_HuodongWindow::Item_Huodong_ChongZhi_HuodongWindow()
    : HuodongTierPage(models::HuodongControlModel::HuodongType_Chongzhi,
                      net::C2SEmitter::REQ_OpenServerPayHandler) {}

std::vector<std::any> Item_Huodong_ChongZhi_HuodongWindow::tiers() const {
    return allRows(*xmldata::XMLDataManager::Node_huodong_chongzhiArray);
}

void Item_Huodong_ChongZhi_HuodongWindow::initRows(ui::ScrollController& list) {
    list.initItemClass(ui::GridItemClass::of<Item_Chongzhi_ChongzhiHuodongItem>());
}

void Item_Huodong_ChongZhi_HuodongWindow::showReward(const msg::VossaC2SProto& request) {
    if (!request.yunying || !request.yunying->hasPayHuodongRewardId()) return;
    const auto tier =
        xmldata::XMLDataManager::getHuodong_chongzhiById(request.yunying->payHuodongRewardId.value());
    if (!tier) return;
    const auto items = xmldata::huodongChongzhiItems(*tier);
    auto pack = std::make_shared<models::RewardsPackData>();
    pack->bouns_item_id = idsOf(items);
    pack->bouns_item_num = countsOf(items);
    // The card travels in fields of its own, so here it does not displace a fourth item as it does
    // in the row's slots.
    pack->bouns_kapai_id = tier->kapai_id;
    pack->bouns_kapai_num = tier->kapai_num;
    openReward(pack);
}

// ---- the rows

HuodongTierRow::~HuodongTierRow() = default;

// A row can be given data more than once, but its art is built only the first time. Building comes
// before setData because drawing needs the parts.
void HuodongTierRow::loadData(const std::any& row) {
    if (!built_) {
        built_ = true;
        build();
    }
    setData(row);
}

void HuodongTierRow::initModule() {
    _fnt_name = ui::art::field(*m_mc, "fnt_name");
    _btn_lingqu = namedButton(*m_mc, "btn_lingqu");
    // The art counts from 1 and the array from 0: "pos_1" is kept in _pos[0].
    for (int i = 1; i <= MaxNum; ++i)
        _pos[static_cast<std::size_t>(i - 1)] = ui::art::position(*m_mc, "pos_" + std::to_string(i));
}

void HuodongTierRow::registerEvent() {
    addTargetEvent(*_btn_lingqu->container(), core::QorEvent::BUTTON_CLICK, &HuodongTierRow::onLingqu);
    // Disabled taps take the same path, so tapLingqu can tell the player that the reward is
    // already claimed.
    addTargetEvent(*_btn_lingqu->container(), core::QorEvent::BUTTON_CLICK_DISABLE,
                   &HuodongTierRow::onLingqu);
}

// Needed before each drawing: a row reused for a tier with fewer rewards would otherwise keep
// icons of the earlier one.
void HuodongTierRow::clearSlots() {
    for (auto& slot : _pos)
        if (slot) slot->fillWithObject(nullptr);
}

void HuodongTierRow::showReward(int slot, const xmldata::RewardRow& reward) {
    // Slots count from 1 here; a number outside 1 to MaxNum is ignored, so it cannot index past
    // the array.
    if (slot < 1 || slot > MaxNum) return;
    auto& place = _pos[static_cast<std::size_t>(slot - 1)];
    auto icon = std::make_shared<JiangliMc>();
    icon->load(reward);
    // Scaled onto the slot, which keeps the icon's proportions.
    place->fillWithObject(icon, true);
}

std::shared_ptr<rt::DisplayObject> HuodongTierRow::slotIcon(int i) const {
    const auto& place = slot(i);
    // Takes the last child, the topmost one in the slot; an empty or absent slot gives null.
    return place && place->numChildren() > 0 ? place->getChildAt(place->numChildren() - 1) : nullptr;
}

void HuodongTierRow::onLingqu(rt::Event&) {
    tapLingqu();
}

void HuodongTierRow::destory() {
    for (auto& slot : _pos) release(slot);
    release(_fnt_name);
    release(_btn_lingqu);
    Base_Item::destory();
}

void Item_Chongji_ChongjiHuodongItem::setShow() {
    // The pointer form of any_cast returns null for empty data or another type instead of
    // throwing, and the next line then leaves the row untouched.
    const auto* tier = std::any_cast<std::shared_ptr<const xmldata::Node_huodong_lv>>(&m_data);
    if (!tier || !*tier || !_fnt_name) return;
    const auto& row = **tier;
    // Named by its tier, so a player's road can find it.
    setName("item_chongji_" + std::to_string(row.id));
    _fnt_name->setText(global::Util::getLanguage("冲到等级", row.lv));
    clearSlots();
    int slot = 1;
    for (const auto& item : xmldata::huodongLvItems(row)) {
        // Items beyond the last slot are not drawn. With five items the row shows four, while the
        // reward window is still given all five.
        if (slot > MaxNum) break;
        showReward(slot++, {"item", item.id, item.count});
    }
    const auto* model = control();
    // Only a claimed tier disables the button. A level not yet reached or a closed event leaves it
    // enabled, and the tap then explains the refusal.
    _btn_lingqu->setIsEnabled(!(model && model->checkIfLevelRewardAreadyLingqu(row.id)));
}

// Checks run in the order claimed, event time, level, and only the first failure is shown. Without
// tier data or a model the tap does nothing.
void Item_Chongji_ChongjiHuodongItem::tapLingqu() {
    const auto* tier = std::any_cast<std::shared_ptr<const xmldata::Node_huodong_lv>>(&m_data);
    auto* model = control();
    if (!tier || !*tier || !model) return;
    const auto& row = **tier;
    if (model->checkIfLevelRewardAreadyLingqu(row.id)) {
        global::Util::flow("活动奖励已经领取过了");
        return;
    }
    if (const auto time = timeCheck(models::HuodongControlModel::HuodongType_Chongji); !time.success) {
        global::Util::flow(time.desc.value_or(""));
        return;
    }
    const auto user = gamevo::GameVOManager::getInstance().user();
    // A missing user is refused like one whose level is too low. The tier's own level is enough:
    // for level 20, 19 is refused and 20 passes.
    if (!user || user->userLevel() < row.lv) {
        global::Util::flow("等级没有达到要求，不能领取冲级奖励", row.lv);
        return;
    }
    // Stored before the request goes out, so the id is in place whenever the reply comes.
    model->cacheLvLingquId = row.id;
    net::C2SEmitter::GetLevelReward_Huodong(row.id);
}

void Item_Chongzhi_ChongzhiHuodongItem::setShow() {
    const auto* tier = std::any_cast<std::shared_ptr<const xmldata::Node_huodong_chongzhi>>(&m_data);
    if (!tier || !*tier || !_fnt_name) return;
    const auto& row = **tier;
    // The prefix differs from that of the level tiers, so equal ids in the two tables still give
    // different names.
    setName("item_chongzhi_" + std::to_string(row.id));
    _fnt_name->setText(global::Util::getLanguage("累计充值达到钱数", row.chongzhi_cash));
    clearSlots();
    int slot = 1;
    // Items fill the slots from 1 upwards, whatever the card does. Two items and a card occupy
    // slots 1, 2 and 4, with 3 left empty; four items and a card show the first three items and
    // the card.
    for (const auto& item : xmldata::huodongChongzhiItems(row)) {
        if (slot > MaxNum) break;
        showReward(slot++, {"item", item.id, item.count});
    }
    // The card takes slot 4, over a fourth item if there is one.
    if (row.kapai_id > 0) showReward(MaxNum, {"card", row.kapai_id, row.kapai_num});
    const auto* model = control();
    // As with the level tiers, only a claimed reward disables the button; too small a recharge is
    // explained on the tap.
    _btn_lingqu->setIsEnabled(!(model && model->checkIfChongzhiRewardAreadyLingqu(row.id)));
}

// Same order of checks as for a level tier, with the recharged sum in place of the level.
void Item_Chongzhi_ChongzhiHuodongItem::tapLingqu() {
    const auto* tier = std::any_cast<std::shared_ptr<const xmldata::Node_huodong_chongzhi>>(&m_data);
    auto* model = control();
    if (!tier || !*tier || !model) return;
    const auto& row = **tier;
    if (model->checkIfChongzhiRewardAreadyLingqu(row.id)) {
        global::Util::flow("活动奖励已经领取过了");
        return;
    }
    if (const auto time = timeCheck(models::HuodongControlModel::HuodongType_Chongzhi); !time.success) {
        global::Util::flow(time.desc.value_or(""));
        return;
    }
    // Without detail data the sum counts as 0, so any tier that asks for more than 0 is refused.
    const auto& detail = gamevo::GameVOManager::getInstance().huodongdetail();
    // In 64 bits: the recharge since the event began, never wrapped.
    const std::int64_t since =
        detail ? std::int64_t{detail->chongzhiCur()} - std::int64_t{detail->chongzhiStart()} : 0;
    // A total of 800 now and 300 at the start makes 500: a tier of 500 passes and one of 600 is
    // refused, with the needed sum in the text.
    if (since < row.chongzhi_cash) {
        global::Util::flow("充值没有达到要求，不能领取充值奖励", row.chongzhi_cash);
        return;
    }
    // Like the level id, stored ahead of the request; a later claim overwrites it.
    model->cacheChongzhiLinquId = row.id;
    net::C2SEmitter::GetChongzhiReward_Huodong(row.id);
}

}  // namespace view
