/*
 * Keeps the purchase counts and the sorted goods list of the prestige exchange, and judges whether
 * a purchase may be sent. The record's update signal merely marks both caches stale and is passed
 * on as LimitChange_SN; the work happens on the next read. shengwangItemList() reads the counts
 * through areadyBuyInfoArray(), so the order is built from refreshed counts.
 */
#include "models/ShengwangModel.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <limits>
#include <string>

#include "gamevo/GameVOManager.h"
#include "gamevo/LimitbuyVO.h"
#include "lightmvc/Context.h"
#include "models/CardModel.h"
#include "models/UserModel.h"
#include "runtime/JsonValue.h"
#include "xmldata/XMLDataManager.h"

namespace models {

namespace {

// A row id written as a key: decimal digits (a sign allowed) and nothing else.
std::optional<std::int32_t> idOfKey(const std::string& key) {
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    // from_chars stops at the first foreign character and skips no blanks, so the end test is what
    // refuses "12a". A number beyond 32 bits comes back as an error.
    if (error != std::errc() || end != key.data() + key.size() || key.empty()) return std::nullopt;
    return id;
}

// A count: a whole JSON number in the 32-bit range.
std::optional<std::int32_t> countOf(const rt::Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    // A fraction is refused, not cut: 3.0 counts as 3, while 2.5 gives nothing.
    if (!std::isfinite(number) || std::trunc(number) != number) return std::nullopt;
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(number);
}

}  // namespace

ShengwangModel::ShengwangModel() = default;

ShengwangModel::~ShengwangModel() {
    unsubscribe();
}

void ShengwangModel::onGameInitComplete() {
    // A second call would otherwise add the same listener again.
    if (subscribed_) return;
    limitBuyVo = gamevo::GameVOManager::getInstance().limitbuy();
    if (limitBuyVo) limitBuyVo->update_SN.add(this, &ShengwangModel::onRecordUpdate);
    subscribed_ = true;
}

// Leaves limitBuyVo in place, so the counts can still be read. The flag makes a repeated call do
// nothing, as when the destructor runs after destory().
void ShengwangModel::unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (limitBuyVo) limitBuyVo->update_SN.remove(this, &ShengwangModel::onRecordUpdate);
}

void ShengwangModel::destory() {
    // Must come before limitBuyVo is reset, because the listener is removed through that pointer.
    unsubscribe();
    limitBuyVo.reset();
    LimitChange_SN.removeAll();
    counts_.clear();
    countsStale_ = true;
    list_.clear();
    listStale_ = true;
    cacheBuyXid = 0;
    BaseModel::destory();
}

JudgeResult ShengwangModel::couldGoumai(const xmldata::Node_shengwang& goods) {
    JudgeResult result;
    auto* user = lightmvc::Context::getInjectInstance<UserModel>();
    auto* cards = lightmvc::Context::getInjectInstance<CardModel>();
    // Room for cards is judged before the price, so a player short of both gets the card code. The
    // test is "at least": with a capacity of 50, owning 50 refuses and owning 49 goes on to the
    // price.
    if (goods.item_type == "card" && cards && user && cards->cardsNum() >= user->chikashu()) {
        result.code = JudgeResult::CD_HasCardsToMuch;
        return result;
    }
    if (!user || !user->couldShengwangBuy(goods.price)) {
        result.desc = "声望不足";
        return result;
    }
    result.success = true;
    return result;
}

const std::unordered_map<std::int32_t, std::int32_t>& ShengwangModel::areadyBuyInfoArray() {
    if (!countsStale_) return counts_;
    // Cleared before parsing, so an unreadable text is logged once per record update and not on
    // every read. The counts known so far are then returned.
    countsStale_ = false;
    if (!limitBuyVo) return counts_;
    const auto& text = limitBuyVo->shengwangBuyItems();
    if (!text) return counts_;
    const rt::JsonParseResult parsed = rt::parseJson(*text);
    if (!parsed.value || !parsed.value->is_object()) {
        std::clog << "prestige exchange: shengwangBuyItems is not a JSON object\n";
        return counts_;
    }
    for (const auto& [key, value] : parsed.value->items()) {
        const auto id = idOfKey(key);
        const auto count = countOf(value);
        // A pair with a bad key or count is skipped and the others are kept. Counts merge by id:
        // {"7": 2} followed by {"7": 3, "9": 1} leaves 7 at 3 and 9 at 1.
        if (id && count) counts_[*id] = *count;
    }
    return counts_;
}

std::int32_t ShengwangModel::getAreadyBuyNum(std::int32_t goodsId) {
    const auto& counts = areadyBuyInfoArray();
    const auto it = counts.find(goodsId);
    return it == counts.end() ? 0 : it->second;
}

bool ShengwangModel::checkIfReachLimit(const xmldata::Node_shengwang& goods) {
    return xmldata::shengwangAtLimit(goods, getAreadyBuyNum(goods.id));
}

// The reference is to the model's own list, which the first read after a record update refills;
// copy it to keep an older order.
const std::vector<std::shared_ptr<const xmldata::Node_shengwang>>& ShengwangModel::shengwangItemList() {
    if (!listStale_) return list_;
    listStale_ = false;
    const auto& table = xmldata::XMLDataManager::Node_shengwangArray;
    list_.clear();
    if (table) list_ = xmldata::shengwangExchangeList(*table, areadyBuyInfoArray());
    return list_;
}

void ShengwangModel::onRecordUpdate() {
    // Both marks are set before the dispatch so that a listener reading the list or a count from
    // its handler gets the new values.
    countsStale_ = true;
    listStale_ = true;
    LimitChange_SN.dispatch();
}

}  // namespace models
