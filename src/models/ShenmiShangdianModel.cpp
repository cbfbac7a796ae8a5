/*
 * Reads the offered and the bought goods of a shop from its record and judges purchases and
 * refreshes. Both lists arrive as JSON texts that goodsIds() turns into ids. No signal is listened
 * to: bought() compares the record's current text with the one it parsed last and rebuilds its set
 * when they differ, so hasBuyItem() and couldBuyShimiItem() follow the record without being told.
 */
#include "models/ShenmiShangdianModel.h"

#include <cmath>
#include <limits>

#include "gamevo/GameVOManager.h"
#include "gamevo/ShenmishangdianVO.h"
#include "gamevo/UserVO.h"
#include "lightmvc/Context.h"
#include "models/CardModel.h"
#include "models/UserModel.h"
#include "runtime/JsonValue.h"
#include "xmldata/ConstReader.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/ItemShopTables.h"

namespace models {

namespace {

// Without a text, desc keeps its default, and the caller has the code alone to go by.
JudgeResult refuse(std::int32_t code, std::string_view text = {}) {
    JudgeResult r;
    r.code = code;
    if (!text.empty()) r.desc = std::string(text);
    return r;
}

JudgeResult passed() {
    JudgeResult r;
    r.success = true;
    return r;
}

// The player's record, or null before the first reply.
const gamevo::UserVO* player() {
    // The pointer is borrowed from the user model's record, so use it within the call and do not
    // store it.
    auto* users = lightmvc::Context::getInjectInstance<UserModel>();
    return users && users->userVo ? users->userVo.get() : nullptr;
}

}  // namespace

ShenmiShangdianModel::ShenmiShangdianModel() = default;
ShenmiShangdianModel::~ShenmiShangdianModel() = default;

// Order and repeats are kept, and an unusable entry is skipped without ending the list: [3, 4.5,
// "7", 8, 3] gives 3, 8, 3. A text that is not a JSON array gives no ids.
std::vector<std::int32_t> ShenmiShangdianModel::goodsIds(std::string_view text) {
    std::vector<std::int32_t> ids;
    const rt::JsonParseResult parsed = rt::parseJson(text);
    if (!parsed.value || !parsed.value->is_array()) return ids;
    for (const auto& entry : *parsed.value) {
        if (!entry.is_number()) continue;
        const double value = entry.get<double>();
        // Outside input: a fraction or a number beyond 32 bits names no goods.
        if (!(value >= std::numeric_limits<std::int32_t>::min() &&
              value <= std::numeric_limits<std::int32_t>::max()) ||
            std::trunc(value) != value)
            continue;
        ids.push_back(static_cast<std::int32_t>(value));
    }
    return ids;
}

void ShenmiShangdianModel::onGameInitComplete() {
    shenmiVo = gamevo::GameVOManager::getInstance().shenmishangdian();
}

void ShenmiShangdianModel::destory() {
    shenmiVo.reset();
    // The text and the set built from it are cleared together; a text left behind would match the
    // same record later and leave the set empty.
    boughtText_.reset();
    bought_.clear();
    BaseModel::destory();
}

const std::set<std::int32_t>& ShenmiShangdianModel::bought() const {
    // Lets the reference below bind to an absent text when there is no record, without copying the
    // record's text on each call.
    static const std::optional<std::string> none;
    const std::optional<std::string>& text = shenmiVo ? shenmiVo->buyItems() : none;
    // An absent text differs from any present one, so losing the record or its text also empties
    // the set.
    if (text != boughtText_) {
        boughtText_ = text;
        bought_.clear();
        if (text)
            for (const std::int32_t id : goodsIds(*text)) bought_.insert(id);
    }
    return bought_;
}

ShenmiShangdianModel::GoodsRows ShenmiShangdianModel::getShangdianItemArray() const {
    GoodsRows rows;
    if (!shenmiVo || !shenmiVo->goumaiItems()) return rows;
    // Rows follow the record's order, and an id without a table row is left out, so the result can
    // be shorter than the offer.
    for (const std::int32_t id : goodsIds(*shenmiVo->goumaiItems()))
        if (auto row = xmldata::XMLDataManager::getShenmishangdianById(id)) rows.push_back(std::move(row));
    return rows;
}

bool ShenmiShangdianModel::hasBuyItem(std::int32_t goodsId) const {
    return bought().count(goodsId) > 0;
}

std::int32_t ShenmiShangdianModel::getRfreshCashCost() {
    return xmldata::ConstReader::intValue("shuaxin_shenmi");
}

JudgeResult ShenmiShangdianModel::couldBuyShimiItem(std::int32_t goodsId) const {
    // Tested before the table lookup, so goods already bought get the bought text even when their
    // row or the player's record cannot be found.
    if (hasBuyItem(goodsId)) return refuse(JudgeResult::CD_OtherHanlder, BoughtText);
    const auto row = xmldata::XMLDataManager::getShenmishangdianById(goodsId);
    const auto* user = player();
    if (!row || !user) return refuse(JudgeResult::ERROR_DATA);
    if (row->item_type == "card") {
        auto* cards = lightmvc::Context::getInjectInstance<CardModel>();
        auto* users = lightmvc::Context::getInjectInstance<UserModel>();
        // Reaching the capacity is enough to refuse: 30 cards with room for 30 fails, 29 passes
        // this step. It comes before the price, so a full card list is reported first.
        if (cards && users && cards->cardsNum() >= users->chikashu())
            return refuse(JudgeResult::CD_HasCardsToMuch);
    }
    // A balance equal to the price is enough: 100 cash buys goods at 100, and 99 is refused. The
    // price_type picks which balance is compared.
    if (row->price_type == "cash" && user->userCash() < row->price)
        return refuse(JudgeResult::CD_CashNotEnough);
    if (row->price_type == "hun" && user->userHun() < row->price)
        return refuse(JudgeResult::CD_OtherHanlder, HunShortText);
    return passed();
}

JudgeResult ShenmiShangdianModel::couldRefreshShangdian() const {
    const auto* user = player();
    // The cost is compared strictly, so cash equal to the cost passes.
    if (user && getRfreshCashCost() > user->userCash()) return refuse(JudgeResult::CD_CashNotEnough);
    return passed();
}

}  // namespace models
