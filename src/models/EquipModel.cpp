/*
 * Keeps the player's equipment as views sorted by slot type and judges selling, enhancing and
 * re-rolling. Changes in the store's list mark the views stale, and the next read by type rebuilds
 * them. Beside that, the model listens on each record for a change of owner and passes it to the
 * card model. The checks do not use the cached lists: they fetch the live record by id or take a
 * view from the caller. Costs and caps are held to the 32-bit range, so that a huge value cannot
 * turn negative.
 */
#include "models/EquipModel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "gamevo/EquipVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/UserVO.h"
#include "lightmvc/Context.h"
#include "models/CardModel.h"
#include "models/ComputeCardProperty.h"
#include "models/EquipData.h"
#include "models/EquipXilianCostData.h"
#include "models/ItemModel.h"
#include "models/ModelSupport.h"
#include "models/UserModel.h"
#include "xmldata/ConstReader.h"
#include "xmldata/XMLDataManager.h"

namespace models {

namespace {

using xmldata::XMLDataManager;

gamevo::GameVOManager& store() {
    return gamevo::GameVOManager::getInstance();
}

// The key of the owner-change listener this model puts on each followed piece.
constexpr std::uintptr_t OwnerTag = 1;

double numberOf(const gamevo::AttrValue& value) {
    // Either number type becomes a double, which holds a 32-bit integer exactly; a value of
    // another type counts as 0.
    if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
    if (const auto* d = std::get_if<double>(&value)) return *d;
    return 0;
}

// The enhance column of the piece's star: star5 whole, the others reals; 0 for another star.
double starMultiplier(const EquipData& view) {
    if (!view.equipEnhanceXml) return 0;
    return xmldata::equipEnhanceFactor(*view.equipEnhanceXml, view.star());
}

// The value of a stat named as in AtrArray: the row's base or the record's bonus.
std::int32_t rowBase(const xmldata::Node_equip& row, std::string_view stat) {
    if (stat == "atk") return row.atk;
    if (stat == "hp") return row.hp;
    if (stat == "def") return row.def;
    // Any other name ends here too, so callers must pass names from AtrArray.
    return row.speed;
}

std::int32_t xilianBonus(const gamevo::EquipVO& record, std::string_view stat) {
    if (stat == "atk") return record.atkXilian();
    if (stat == "hp") return record.hpXilian();
    if (stat == "def") return record.defXilian();
    return record.speedXilian();
}

std::shared_ptr<const xmldata::Node_xilian> xilianRow(const EquipData& view) {
    // Re-roll costs and caps depend on the piece's star, not on its kind.
    return XMLDataManager::getXilianById(view.star());
}

}  // namespace

bool EquipModel::isSlotType(std::string_view type) {
    // EquipData::make refuses a row of another type, which is why rebuild needs no fourth case.
    return type == TP_Wuqi || type == TP_Yishan || type == TP_Shoushi;
}

EquipModel::~EquipModel() {
    stopListening();
}

void EquipModel::stopListening() {
    if (listening_) store().arrayVoOP_SN.remove(this, &EquipModel::onArrayVoOP);
    listening_ = false;
    // Held weakly, so following does not keep a record alive; one that is already gone has no
    // listener left to remove.
    for (const auto& weak : followed_)
        if (const auto record = weak.lock()) record->changAttr_SN.remove(rt::ListenerKey(this, OwnerTag));
    followed_.clear();
    // Cleared with the list, or a later game-init would take the same ids for followed and skip
    // them.
    followedIds_.clear();
}

void EquipModel::onGameInitComplete() {
    store().arrayVoOP_SN.add(this, &EquipModel::onArrayVoOP);
    listening_ = true;
    // Covers the pieces already in the store; later ones arrive through onArrayVoOP.
    for (const auto& record : store().equips()) follow(record);
}

void EquipModel::destory() {
    stopListening();
    wuqi_.clear();
    yishan_.clear();
    shoushi_.clear();
    cacheEquipData.reset();
    stale_ = true;
    BaseModel::destory();
}

void EquipModel::follow(const std::shared_ptr<gamevo::EquipVO>& record) {
    // The insert is also the duplicate test: an id already in the set stops here, so a piece is
    // followed once.
    if (!record || !followedIds_.insert(record->id()).second) return;
    followed_.push_back(record);
    const std::int32_t id = record->id();
    // The listener captures the id and not the record, since a shared pointer held by the record's
    // own signal would keep it alive for good.
    record->changAttr_SN.add(rt::ListenerKey(this, OwnerTag),
                             [this, id](std::string_view name, const gamevo::AttrValue& now,
                                        const gamevo::AttrValue& before, gamevo::BaseVo&) {
                                 // Other attributes do not concern the cards. For cardId, the new
                                 // owner is passed first, then the previous one.
                                 if (name != "cardId") return;
                                 if (auto* cards = lightmvc::Context::getInjectInstance<CardModel>())
                                     cards->updateCardEquip(id, numberOf(now), numberOf(before));
                             });
}

void EquipModel::unfollow(const std::shared_ptr<gamevo::EquipVO>& record) {
    // A piece that was not followed has nothing to remove.
    if (!record || followedIds_.erase(record->id()) == 0) return;
    record->changAttr_SN.remove(rt::ListenerKey(this, OwnerTag));
    // Drops this record and, on the way, entries whose records are gone.
    std::erase_if(followed_, [&](const auto& weak) {
        const auto held = weak.lock();
        return !held || held == record;
    });
}

void EquipModel::onArrayVoOP(std::type_index type,
                             const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched) {
    if (type != typeid(gamevo::EquipVO)) return;
    // Comes before the signal, so a listener that asks for a list triggers the rebuild and sees
    // the change.
    stale_ = true;
    modelUpdata_SN.dispatch();
    for (const auto& vo : touched) {
        const auto record = std::dynamic_pointer_cast<gamevo::EquipVO>(vo);
        if (!record) continue;
        // 1 is an added record and -1 a deleted one; with another value the following stays as it
        // is.
        if (record->modifyType() == 1)
            follow(record);
        else if (record->modifyType() == -1)
            unfollow(record);
    }
}

void EquipModel::logBadRecord(const gamevo::EquipVO& record) {
    // One log entry per id; without the set, each rebuild and lookup would report the same piece
    // again.
    if (!logged_.insert(record.id()).second) return;
    lightmvc::Context::getInsance().logger().error(
        DataErrorLog, {std::to_string(record.id()) + "/" + std::to_string(record.xid()) + "/" +
                       std::to_string(record.level())});
}

void EquipModel::rebuild() {
    wuqi_.clear();
    yishan_.clear();
    shoushi_.clear();
    for (const auto& record : store().equips()) {
        if (record->modifyType() < 0) continue;
        auto view = EquipData::make(record);
        if (!view) {
            // The piece is left out of the lists, and the others are still shown.
            logBadRecord(*record);
            continue;
        }
        // make lets three slot types through, so whatever is neither of the first two belongs in
        // the last list.
        if (view->type == TP_Wuqi)
            wuqi_.push_back(std::move(view));
        else if (view->type == TP_Yishan)
            yishan_.push_back(std::move(view));
        else
            shoushi_.push_back(std::move(view));
    }
    stale_ = false;
}

const EquipModel::EquipList& EquipModel::getEquipsByType(std::string_view type) {
    // The returned reference is the model's own list, refilled on the first read after a change; a
    // caller that keeps it longer needs a copy.
    if (stale_) rebuild();
    if (type == TP_Wuqi) return wuqi_;
    if (type == TP_Yishan) return yishan_;
    if (type == TP_Shoushi) return shoushi_;
    // An unknown type gets an empty list, not an error.
    return none_;
}

EquipModel::EquipList EquipModel::getEquipsNotEquipByType(std::string_view type) {
    EquipList list;
    for (const auto& view : getEquipsByType(type))
        if (!view->isWorn()) list.push_back(view);
    return list;
}

EquipModel::EquipList EquipModel::getAllEquips() {
    EquipList all;
    // This order settles ties in the sort below, so changing it moves pieces of equal wear and
    // star.
    for (const auto type : {TP_Wuqi, TP_Shoushi, TP_Yishan}) {
        const auto& list = getEquipsByType(type);
        all.insert(all.end(), list.begin(), list.end());
    }
    // Unworn before worn, then the higher star; ties keep the joined order.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
        // An unworn 3-star piece comes before a worn 5-star one. Equal pieces must compare false
        // both ways, as the sort requires.
        if (a->isWorn() != b->isWorn()) return !a->isWorn();
        return a->star() > b->star();
    });
    return all;
}

bool EquipModel::hasEquips() {
    return !getEquipsByType(TP_Wuqi).empty() || !getEquipsByType(TP_Yishan).empty() ||
           !getEquipsByType(TP_Shoushi).empty();
}

std::shared_ptr<EquipData> EquipModel::getEquipDataById(std::int32_t id) {
    auto record = store().getEquipVOByid(id);
    if (!record) return nullptr;
    // A new view on each call, so it shows the record's level now and is not replaced by a later
    // rebuild.
    auto view = EquipData::make(record);
    if (!view) logBadRecord(*record);
    return view;
}

std::shared_ptr<gamevo::EquipVO> EquipModel::liveRecord(std::int32_t id) const {
    auto record = store().getEquipVOByid(id);
    // A record marked deleted counts as absent, which makes the sell and enhance checks answer
    // ERROR_DATA.
    return record && record->modifyType() >= 0 ? record : nullptr;
}

JudgeResult EquipModel::couldSellEquip(std::int32_t id) {
    const auto record = liveRecord(id);
    if (!record) return refuse(JudgeResult::ERROR_DATA);
    const auto view = EquipData::make(record);
    if (!view) {
        logBadRecord(*record);
        return refuse(JudgeResult::ERROR_DATA);
    }
    // Wear is tested on the live record, so a piece must be taken off before it can be sold.
    if (view->isWorn()) return refuse(JudgeResult::CD_IsOnUsing, "已装备不能出售");
    return pass();
}

JudgeResult EquipModel::couldQianghua(std::int32_t id) {
    const auto record = liveRecord(id);
    if (!record) return refuse(JudgeResult::ERROR_DATA);
    const auto view = EquipData::make(record);
    if (!view) {
        logBadRecord(*record);
        return refuse(JudgeResult::ERROR_DATA);
    }
    // Never null here, since make gives no view without an enhance row.
    const auto& enhance = *view->equipEnhanceXml;
    // Both the cost and the required player level come from the row of the present level, not the
    // next one.
    const auto cost = computeQianghuaCost(*view);
    const UserModel* user = lightmvc::Context::getInjectInstance<UserModel>();
    // No user model is answered like too little money. Money is checked before level, so a player
    // short of both reads about the money.
    if (!user || !user->couldUseMoneyBuy(cost)) return refuse(JudgeResult::CD_UserMoneyNotEnough, "铜币不足");
    const std::int32_t level = user->userVo ? user->userVo->userLevel() : 0;
    if (enhance.need_lv > level) {
        auto result = refuse(JudgeResult::CD_UserLevelNotEnough, "强化等级不足");
        // The required level travels with the refusal for the caller to use.
        result.data = enhance.need_lv;
        return result;
    }
    // The table itself sets the top level: if its last row is 50, a level 50 piece refuses because
    // row 51 does not exist.
    if (!XMLDataManager::getEquipEnhanceById(record->level() + 1))
        return refuse(JudgeResult::CD_HasOverLimit, "装备已强化至最高等级");
    return pass();
}

std::int32_t EquipModel::computeSellPrice(const EquipData& view) {
    if (!view.equipEnhanceXml) return 0;
    // Rounded down, then held: a price of 99 with factor 1.25 is 123.75 and sells for 123. A star
    // without a factor sells for 0.
    return stat_math::holdTruncate(std::floor(view.equipEnhanceXml->sell_price * starMultiplier(view)));
}

std::int32_t EquipModel::computeQianghuaCost(const EquipData& view) {
    if (!view.equipEnhanceXml) return 0;
    // Truncated toward zero: factor 1.5 on a price of 55 is 82.5 and costs 82.
    return stat_math::holdTruncate(starMultiplier(view) * view.equipEnhanceXml->money_price);
}

std::vector<std::string> EquipModel::getAttachedAtrArray(const EquipData& view) {
    std::vector<std::string> attached;
    bool mainSeen = false;
    for (const auto stat : AtrArray) {
        // Only the first stat with a base above 0 is the main one and left out. A second stat with
        // a base is still listed, so the result has one name fewer than AtrArray.
        if (!mainSeen && view.equipXml && rowBase(*view.equipXml, stat) > 0) {
            mainSeen = true;
            continue;
        }
        attached.emplace_back(stat);
    }
    // A row without a base stat above 0 has no main stat: the first three are re-rolled.
    if (!mainSeen) attached.pop_back();
    return attached;
}

std::int32_t EquipModel::getCouldAddAttrMax(const EquipData& view) {
    const auto row = xilianRow(view);
    // With a cap of 0, couldXilian refuses even a piece whose bonuses sum to 0.
    if (!row || !view.equipVO) return 0;
    // In 64 bits, held: a wrapped cap would let any bonus sum pass or none.
    const std::int64_t steps = std::int64_t{view.equipVO->level()} - 1;
    // Level 1 has the bare cap: with cap 20 and growth 5, level 4 allows 20 + 3 x 5 = 35.
    return stat_math::hold(std::int64_t{row->shangxian} + steps * row->shangxian_up);
}

EquipXilianCostData EquipModel::getCostByXilianWay(const EquipData& view, std::int32_t way) {
    EquipXilianCostData cost;
    const auto row = xilianRow(view);
    const std::int32_t stones = row ? row->cost_shi : 0;
    switch (way) {
        case Xilianway_OnlyXilianshi:
            // Stones alone cost a multiple of the normal count: 4 stones with a multiplier of 3
            // make 12. The product is held, since a wrapped one could look affordable.
            cost.xilianshi = stat_math::hold(std::int64_t{stones} * getOnlyXilianshiBeishu());
            break;
        case Xilianway_MoneyAndXilianshi: {
            cost.xilianshi = stones;
            const UserModel* user = lightmvc::Context::getInjectInstance<UserModel>();
            // The money depends on the player's level, unlike stones and cash, which depend on the
            // piece's star.
            if (user && user->currentLevelNode) cost.money = user->currentLevelNode->xilian_money;
            break;
        }
        case Xilianway_CashAndXilianshi:
            cost.xilianshi = stones;
            cost.cash = row ? row->cost_cash : 0;
            break;
        default:
            break;
    }
    return cost;
}

JudgeResult EquipModel::couldXilian(const EquipData& view, std::int32_t way) {
    if (!view.equipVO) return refuse(JudgeResult::ERROR_DATA);
    // The three bonuses summed in 64 bits: a wrapped sum would pass any cap.
    std::int64_t used = 0;
    for (const auto& stat : getAttachedAtrArray(view)) used += xilianBonus(*view.equipVO, stat);
    // The cap itself already refuses: with cap 35, a sum of 35 stops here and 34 goes on.
    if (used >= getCouldAddAttrMax(view)) return refuse(0, "洗练超过上限值，请提高装备等级");
    const auto cost = getCostByXilianWay(view, way);
    // Stones, money and cash are tested in this order and the first shortage decides the text. The
    // refusals with code 0 can be told apart by their text alone.
    if (ItemModel::getLianhuashiNum() < cost.xilianshi) return refuse(0, "洗练石不足");
    const UserModel* user = lightmvc::Context::getInjectInstance<UserModel>();
    if (!user || !user->couldUseMoneyBuy(cost.money)) return refuse(0, "error_铜钱不够");
    // The line above has already returned when there is no user model.
    if (!user->cashCouldAfford(cost.cash)) return refuse(JudgeResult::CD_CashNotEnough, "error_元宝不够");
    return pass();
}

std::int32_t EquipModel::getOnlyXilianshiBeishu() {
    // A fractional table value loses its fraction: 2.9 counts as 2.
    return stat_math::truncate(xmldata::ConstReader::value("xilian_beishu"));
}

}  // namespace models
