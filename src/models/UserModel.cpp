/*
 * Keeps state derived from the player record and answers checks against it. Init fills the level
 * rows, stable slots and gift list, then subscribes; afterwards attribute changes update the part
 * they touch and are passed on as signals. A one-second tick sends the two refreshes when due, and
 * replies, refusals and transport failures settle them. The checks are computed at each call from
 * the record, the tables and the constants, and a missing record is treated as level or count 0,
 * or as a refusal.
 */
#include "models/UserModel.h"

#include <variant>

#include "gamevo/GameVOManager.h"
#include "gamevo/PetVO.h"
#include "gamevo/TimeField.h"
#include "gamevo/UserVO.h"
#include "global/PlayerGuideManager.h"
#include "models/ModelSupport.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/JsonValue.h"
#include "util/SwitchManager.h"
#include "xmldata/ConstReader.h"
#include "xmldata/FieldValue.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/SystemTables.h"

namespace models {

namespace {

using net::C2SEmitter;
using xmldata::ConstReader;
using xmldata::XMLDataManager;

// A double is converted with toInt32; an attribute holding neither number type counts as 0.
std::int32_t intOf(const gamevo::AttrValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
    if (const auto* d = std::get_if<double>(&value)) return xmldata::toInt32(*d);
    return 0;
}

// A JSON value taken as an integer: a number, or a text holding one, cut
// toward zero; anything else 0.
std::int32_t looseInt(const rt::Json& value) {
    const auto number = rt::looseNumber(value);
    return number ? xmldata::toInt32(*number) : 0;
}

}  // namespace

UserModel::UserModel() {
    // The slots are created once and later changed in place by markLanwei() and
    // setLanweiPetInfo(), so a shared pointer to a slot keeps showing its current state.
    for (const auto& row : *XMLDataManager::Node_shoulanArray) {
        auto slot = std::make_shared<LanweiData>();
        slot->shoulanXml = row;
        slot->id = row->id;
        lanweiDataArray_.push_back(std::move(slot));
    }
}

global::PlayerGuideManager::Rules UserModel::tutorialRules() {
    // The tutorial's steps follow its first row (the skip warning).
    global::PlayerGuideManager::Rules rules;
    rules.switchOn = util::SwitchManager::getInstance().Switch_Xinshouyindao;
    const auto& rows = XMLDataManager::Node_xinshouyindaoArray;
    // Two rows are needed because the first is the warning. With ids 1, 2, 3 the steps run from 2
    // to 3; with fewer than two rows both ids keep their defaults.
    if (rows && rows->size() >= 2) {
        rules.firstStep = (*rows)[1]->id;
        rules.lastStep = rows->back()->id;
    }
    return rules;
}

UserModel::~UserModel() {
    // The signals belong to other objects and can outlive the model, so its callbacks must be gone
    // before it is.
    unsubscribe();
}

void UserModel::onGameInitComplete() {
    levelChange_ = false;
    userVo = gamevo::GameVOManager::getInstance().user();
    // Without a record nothing is subscribed and subscribed_ stays false, which makes a later
    // unsubscribe() do nothing.
    if (!userVo) return;
    auto& guide = global::PlayerGuideManager::getInstance();
    guide.setCurrentStep(userVo->step(), tutorialRules());
    // The derived state is filled before the listeners are added, since onChangAttr() only reacts
    // to later changes.
    readLevelNodes();
    markLanwei();
    updateSendFriends();
    setLanweiPetInfo();

    userVo->changAttr_SN.add(this, &UserModel::onChangAttr);
    clock_ = net::TimerModel::instance;
    if (clock_) clock_->secondTimer_SN.add(this, &UserModel::onSecond);
    net::S2CHanlder& dispatcher = net::S2CHanlder::instance();
    dispatcher.message_SN.add(this, &UserModel::onMessage);
    dispatcher.Opt_Message_SN.add(this, &UserModel::onOptMessage);
    net::Communication::failures().add(this, &UserModel::onTransportFailure);
    subscribed_ = true;
}

void UserModel::unsubscribe() {
    // Both destory() and the destructor come through here; the flag makes the second call
    // harmless.
    if (!subscribed_) return;
    subscribed_ = false;
    if (userVo) userVo->changAttr_SN.remove(this, &UserModel::onChangAttr);
    // The clock may have been torn down and replaced since.
    if (clock_ && clock_ == net::TimerModel::instance)
        clock_->secondTimer_SN.remove(this, &UserModel::onSecond);
    clock_ = nullptr;
    if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing()) {
        dispatcher->message_SN.remove(this, &UserModel::onMessage);
        dispatcher->Opt_Message_SN.remove(this, &UserModel::onOptMessage);
    }
    net::Communication::failures().remove(this, &UserModel::onTransportFailure);
}

void UserModel::destory() {
    vipLevelChangSignal.removeAll();
    yongqiFreshSN.removeAll();
    userLevelChangeSN.removeAll();
    unsubscribe();
    BaseModel::destory();
}

// ---- record changes

void UserModel::onChangAttr(std::string_view name, const gamevo::AttrValue& newValue,
                            const gamevo::AttrValue& oldValue, gamevo::BaseVo&) {
    if (name == "userLevel") {
        // Stays set until resetUserLevelChange() or the next init, so a screen opened later can
        // still learn of the level-up.
        levelChange_ = true;
        // The rows are read before the signal, so its listeners already find the capacity of the
        // new level.
        readLevelNodes();
        userLevelChangeSN.dispatch();
    } else if (name == "jieshuoLanwei") {
        markLanwei();
    } else if (name == "yongqiSendFriends") {
        updateSendFriends();
    } else if (name == "vipLevel") {
        // The arguments swap places here: this handler receives the new value first, the signal
        // carries the old one first.
        vipLevelChangSignal.dispatch(intOf(oldValue), intOf(newValue));
    }
    // Sent for every attribute, named above or not, and after the specific signals.
    modelUpdata_SN.dispatch();
}

void UserModel::readLevelNodes() {
    const std::int32_t level = userVo ? userVo->userLevel() : 0;
    currentLevelNode = XMLDataManager::getLevelById(level);
    // At the top level no row follows, so nextLevelNode is null and must be tested before use.
    nextLevelNode = XMLDataManager::getLevelById(level + 1);
}

void UserModel::markLanwei() {
    // The text is expected to be a list of slot ids: "[1,3]" opens slots 1 and 3 and locks the
    // others.
    const std::string text = userVo ? userVo->jieshuoLanwei().value_or("") : "";
    const rt::JsonParseResult parsed = rt::parseJson(text);
    // Anything but an array leaves every slot locked.
    const bool isArray = parsed && parsed.value->is_array();
    for (const auto& slot : lanweiDataArray_) {
        // In this field false means locked and true means opened. Resetting it first locks a slot
        // again when its id is no longer in the list.
        slot->lockStatus = false;
        if (!isArray) continue;
        for (const rt::Json& entry : *parsed.value) {
            // Only a JSON number names a slot; "1" names none.
            if (entry.is_number() && entry.get<double>() == slot->id) {
                slot->lockStatus = true;
                break;
            }
        }
    }
}

void UserModel::updateSendFriends() {
    // Cleared before parsing, so an empty or malformed text means nothing sent rather than the
    // previous list.
    yongqiSendCount_ = 0;
    yongqiSendFriends_.clear();
    const std::string text = userVo ? userVo->yongqiSendFriends().value_or("") : "";
    const rt::JsonParseResult parsed = rt::parseJson(text);
    if (!parsed || !parsed.value->is_array()) return;
    // The count is the length of the list, the set holds distinct ids: [5,5,"7"] gives a count of
    // 3 and the ids 5 and 7.
    yongqiSendCount_ = static_cast<std::int32_t>(parsed.value->size());
    for (const rt::Json& entry : *parsed.value) yongqiSendFriends_.insert(looseInt(entry));
}

// ---- automatic refresh

void UserModel::onSecond() {
    if (!userVo || !clock_) return;
    const double now = clock_->serverTime();
    const auto due = [now](double refreshTime, const Refresh& refresh) {
        const double at = gamevo::timeOf(refreshTime);
        // A time of 0 or less means no refresh is scheduled. Otherwise the time must have come, no
        // request may be out, and the wait after a failure must be over.
        return at > 0 && !refresh.inFlight && now >= at && now >= refresh.notBefore;
    };
    if (due(userVo->yongqiRefreshTime(), yongqi_)) {
        // Raised before sending: it stops the next tick from asking again, and refreshFailed()
        // ignores a failure that finds it unset.
        yongqi_.inFlight = true;
        C2SEmitter::refreshYongqi();
    }
    if (due(userVo->flagRefreshTime(), flag_)) {
        flag_.inFlight = true;
        C2SEmitter::refreshQizhi();
    }
}

void UserModel::onMessage(const std::string& handler) {
    if (handler == C2SEmitter::REQ_GetYongqiHandler) {
        // A successful reply clears the retry wait along with the in-flight mark, so the next
        // refresh depends on its time alone.
        yongqi_ = Refresh{};
        yongqiFreshSN.dispatch();
    } else if (handler == C2SEmitter::REQ_BuYongqiHandler) {
        // A purchase signals the change too, but leaves a refresh that is still out marked as
        // such.
        yongqiFreshSN.dispatch();
    } else if (handler == C2SEmitter::REQ_GetUserFlagHandler) {
        flag_ = Refresh{};
    }
}

void UserModel::onOptMessage(const std::string& handler, std::int32_t code) {
    // A positive code is not a refusal and leaves the refresh state alone.
    if (code <= 0) refreshFailed(handler);
}

void UserModel::onTransportFailure(const std::string& handler, const std::string&) {
    refreshFailed(handler);
}

void UserModel::refreshFailed(const std::string& handler) {
    Refresh* refresh = handler == C2SEmitter::REQ_GetYongqiHandler     ? &yongqi_
                       : handler == C2SEmitter::REQ_GetUserFlagHandler ? &flag_
                                                                       : nullptr;
    // Failures of other handlers, or of a request that onSecond() did not mark, set no wait.
    if (!refresh || !refresh->inFlight) return;
    refresh->inFlight = false;
    // A failure at server time 100000 holds the next request back until 130000, even though the
    // refresh time has long passed.
    refresh->notBefore = serverNow() + RefreshRetryDelay;
}

// ---- level, capacity and gates

std::int32_t UserModel::MaxChuzhenNum() const {
    return currentLevelNode ? currentLevelNode->chuzhen : 0;
}

std::int32_t UserModel::getUnLockLevelByPosId(std::int32_t pos) const {
    return xmldata::levelOpeningSlot(*XMLDataManager::Node_levelArray, pos);
}

std::int32_t UserModel::chikashu() const {
    return computeChikashu(userVo ? userVo->userLevel() : 0, userVo ? userVo->vipLevel() : 0);
}

std::int32_t UserModel::computeChikashu(std::int32_t level, std::int32_t vipLevel) {
    const auto levelRow = XMLDataManager::getLevelById(level);
    const auto vipRow = XMLDataManager::getVipById(vipLevel);
    // Without a level row the capacity is the VIP row's alone, or 0 when that is missing too.
    if (!levelRow) return vipRow ? vipRow->chikashu : 0;
    // The VIP row may be null here.
    return xmldata::cardCapacity(*levelRow, vipRow.get());
}

std::int32_t UserModel::MaxFriendsNum() const {
    return currentLevelNode ? currentLevelNode->friend_ : 0;
}

bool UserModel::friendNumCouldAfford(std::int32_t count) const {
    // Strict, because the count is the friends already held: with room for 20, 19 passes and 20
    // does not.
    return count < MaxFriendsNum();
}

std::shared_ptr<const xmldata::Node_vip> UserModel::getVipNode() const {
    return XMLDataManager::getVipById(userVo ? userVo->vipLevel() : 0);
}

std::int32_t UserModel::ZuoqiOpenNeedLevel() const {
    return ConstReader::intValue("zuoqi_jiesuo");
}

bool UserModel::isZuoqiCouldUse() const {
    return userVo && userVo->userLevel() >= ZuoqiOpenNeedLevel();
}

bool UserModel::couldShowShibaiTeXiao() const {
    // The limit level itself still counts: 120 shows the hint, 121 does not.
    return userVo && userVo->userLevel() <= ShowShiBaiTexiaoLv;
}

bool UserModel::isShouchong() const {
    return userVo && userVo->shouchongFlag() == 0;
}

std::int32_t UserModel::getClearTiaozhanCost() const {
    const double count = userVo ? userVo->clearTiaozhanCount() : 0;
    // The price rises with each clear: after 2 clears and with a constant of 10 the next costs (2
    // + 1) * 10 = 30.
    return xmldata::toInt32((count + 1) * ConstReader::value("FubenCishu"));
}

std::int32_t UserModel::yuanbaoshuItemId() {
    return ConstReader::intValue("yuanbaoshuItemId");
}

// ---- affordability

bool UserModel::couldUseMoneyBuy(std::int32_t n) const {
    // Without a record this check and the others of the group fail, even for an amount of 0.
    return userVo && userVo->userMoney() >= n;
}
bool UserModel::cashCouldAfford(std::int32_t n) const {
    return userVo && n <= userVo->userCash();
}
bool UserModel::TiliCouldAfford(std::int32_t n) const {
    return userVo && userVo->currentTili() >= n;
}
bool UserModel::flagCouldAfford(std::int32_t n) const {
    return userVo && n <= userVo->currentFlag();
}
bool UserModel::canFlagAfford(std::int32_t n) const {
    return userVo && userVo->currentFlag() >= n;
}
bool UserModel::couldShengwangBuy(std::int32_t n) const {
    return userVo && userVo->userShengwang() >= n;
}
bool UserModel::couldUseJifenBuy(std::int32_t n) const {
    return userVo && userVo->userJifen() >= n;
}

// ---- stamina

std::int32_t UserModel::tiliMaxUseNum() const {
    return xmldata::tiliItemLimit(ConstReader::value("tili_item_limit"), getVipNode().get());
}

bool UserModel::couldUseTiliCard() const {
    // Strict, as the number counts cards already used: at the limit no further card is allowed.
    return userVo && userVo->tiliItemNum() < tiliMaxUseNum();
}

bool UserModel::couldLingquTili() const {
    return userVo && userVo->currentTili() < userVo->tiliLimit();
}

const std::vector<std::shared_ptr<const xmldata::Node_tili>>& UserModel::tiliXmllist() const {
    return *XMLDataManager::Node_tiliArray;
}

std::vector<std::shared_ptr<const xmldata::Node_item>> UserModel::itemTiliArray() const {
    std::vector<std::shared_ptr<const xmldata::Node_item>> items;
    for (const auto& row : tiliXmllist())
        if (auto item = XMLDataManager::getItemById(row->item)) items.push_back(std::move(item));
    return items;
}

// ---- courage

std::int32_t UserModel::getYongqiGoumaiCash() const {
    // The first purchase costs 20, the second 40; after 3 purchases the next costs (3 + 1) * 20 =
    // 80.
    return ((userVo ? userVo->yongqiGoumaiCount() : 0) + 1) * 20;
}

std::int32_t UserModel::buyMax() const {
    std::int32_t cap = ConstReader::intValue("yongqi_limit");
    // VIP level 0 gets the plain constant, even if the table has a row for level 0.
    if (userVo && userVo->vipLevel() > 0)
        if (const auto vip = getVipNode()) cap += vip->tili_item_limit;
    return cap;
}

std::int32_t UserModel::couldBuyYongqiAccount() const {
    // Can fall below 0 when more was bought than the present cap allows, so callers should test
    // for <= 0 as couldAddYongqi() does.
    return buyMax() - hasBuy();
}

std::int32_t UserModel::hasBuy() const {
    return userVo ? userVo->yongqiGoumaiCount() : 0;
}

JudgeResult UserModel::couldAddYongqi() const {
    // The order decides which reason the player sees: daily cap first, then full courage, then
    // cash.
    if (couldBuyYongqiAccount() <= 0) return refuse(JudgeResult::CD_OtherHanlder, "今日勇气购买已经达到上限");
    // A missing record is refused here, which is what lets the cash check below read it without a
    // test.
    if (!userVo || userVo->yongqiLimit() <= userVo->currentYongqi())
        return refuse(JudgeResult::CD_HasOverLimit, "勇气达到上限");
    if (userVo->userCash() < getYongqiGoumaiCash()) return refuse(JudgeResult::CD_CashNotEnough);
    return pass();
}

std::int32_t UserModel::yongqiSendMax() const {
    return ConstReader::intValue("yongqi_lingqu_cishu");
}

bool UserModel::hasSendFriendYongqi(std::int32_t uid) const {
    return yongqiSendFriends_.count(uid) != 0;
}

JudgeResult UserModel::couldYongqiSend() const {
    const bool unlimited = userVo && userVo->vipLevel() >= ConstReader::intValue("vip_yongqi");
    // From the "vip_yongqi" level on the cap is the friend capacity, so "unlimited" still ends at
    // one gift per possible friend.
    const std::int32_t cap = unlimited ? MaxFriendsNum() : yongqiSendMax();
    if (yongqiSendCount_ >= cap) return refuse(0, "今日勇气赠送达到上限");
    return pass();
}

std::int32_t UserModel::caclcSendYongqiByLevel(std::int32_t level) {
    // Integer division adds one per ten full levels: 3 up to level 9, 4 from level 10, 5 at level
    // 25.
    return 3 + level / 10;
}

// ---- VIP reward and recharge counts

JudgeResult UserModel::couldGetVipReward() const {
    // VIP standing is judged by whether a row exists for the player's VIP level, not by the level
    // number.
    if (!getVipNode()) return refuse(0, "非vip无法领取");
    if (userVo && userVo->flagVipReward() > 0) return refuse(0, "vip奖励已经领取");
    return pass();
}

std::int32_t UserModel::getChongzhiZhensongCount(std::int32_t productId) const {
    const std::string text = userVo ? userVo->chongzhiItemCount().value_or("") : "";
    const rt::JsonParseResult parsed = rt::parseJson(text);
    if (!parsed || !parsed.value->is_object()) return 0;
    // Products are keyed by their id as text: {"3":"2"} gives 2 for product 3 and 0 for a product
    // not listed.
    const auto it = parsed.value->find(std::to_string(productId));
    return it == parsed.value->end() ? 0 : looseInt(*it);
}

bool UserModel::hasItemChongzhiZhensong(std::int32_t productId) const {
    return getChongzhiZhensongCount(productId) == 0;
}

// ---- stable slots

std::shared_ptr<LanweiData> UserModel::getLanweiDataByPosId(std::int32_t id) const {
    for (const auto& slot : lanweiDataArray_)
        if (slot->id == id) return slot;
    return nullptr;
}

void UserModel::setLanweiPetInfo() {
    // All slots are emptied first, otherwise a mount that moved or was released would still show
    // in its old slot.
    for (const auto& slot : lanweiDataArray_) slot->petId = 0;
    for (const auto& pet : gamevo::GameVOManager::getInstance().pets()) {
        // A released mount keeps its record, marked deleted; it stands nowhere.
        if (pet->posId() <= 0 || pet->modifyType() < 0) continue;
        // A position without a slot is skipped; if two mounts name the same position, the later
        // one in the store's order is kept.
        if (const auto slot = getLanweiDataByPosId(pet->posId())) slot->petId = pet->id();
    }
}

JudgeResult UserModel::couldJiesuoLanwei(const LanweiData& slot) const {
    // A slot without its table row asks for level 0 and no cash.
    const std::int32_t needLevel = slot.shoulanXml ? slot.shoulanXml->level : 0;
    const std::int32_t price = slot.shoulanXml ? slot.shoulanXml->cash : 0;
    // Level is checked before cash, and a missing record is refused here so that the next check
    // can read it.
    if (!userVo || userVo->userLevel() < needLevel)
        return refuse(JudgeResult::CD_UserLevelNotEnough, "用户等级不足");
    if (userVo->userCash() < price) return refuse(JudgeResult::CD_CashNotEnough, "元宝数量不足");
    return pass();
}

}  // namespace models
