#include "devserver/EventTierOps.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "devserver/CardRules.h"
#include "devserver/GameServer.h"
#include "devserver/PlayerState.h"
#include "devserver/Refusals.h"

namespace devserver {

namespace {

constexpr std::int32_t kLevelRaceEvent = 3;
constexpr std::int32_t kRechargeEvent = 4;

std::int32_t held(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

bool running(const PlayerState& player, std::int32_t event) {
    const auto& events = player.events.runningEvents;
    return std::find(events.begin(), events.end(), event) != events.end();
}

// The ids of a claimed list text; an unreadable text lists none.
std::vector<std::int32_t> idsOf(const std::optional<std::string>& text) {
    std::vector<std::int32_t> ids;
    const auto parsed = nlohmann::json::parse(text.value_or("[]"), nullptr, false);
    if (!parsed.is_array()) return ids;
    for (const auto& id : parsed)
        if (id.is_number_integer()) ids.push_back(id.get<std::int32_t>());
    return ids;
}

std::string textOf(const std::vector<std::int32_t>& ids) {
    return nlohmann::json(ids).dump();
}

std::int32_t heldCount(const PlayerState& player, std::int32_t item) {
    for (const auto& held : player.items)
        if (held.xid.value() == item) return held.num.value();
    return 0;
}

// Adds `num` (negative to take) and puts the item's new count on the reply.
void addItem(PlayerState& player, std::int32_t xid, std::int32_t num, msg::VossaS2CProto& reply) {
    auto it = std::find_if(player.items.begin(), player.items.end(),
                           [xid](const msg::ItemS2C& item) { return item.xid.value() == xid; });
    if (it == player.items.end()) {
        msg::ItemS2C item;
        item.xid = xid;
        item.num = 0;
        player.items.push_back(item);
        it = std::prev(player.items.end());
    }
    it->num = std::max(0, held(std::int64_t{it->num.value()} + num));
    if (!reply.items) reply.items.emplace();
    reply.items->push_back(*it);
}

void addCard(PlayerState& player, std::int32_t xid, msg::VossaS2CProto& reply) {
    double id = 1;
    for (const auto& c : player.cards) id = std::max(id, c.id.value().toNumber() + 1);
    const msg::CardS2C card =
        cardRecord(id, xid, 1, 1 + static_cast<std::int32_t>(static_cast<std::int64_t>(id) % 5));
    player.cards.push_back(card);
    if (!reply.cards) reply.cards.emplace();
    reply.cards->push_back(card);
}

void payItems(PlayerState& player, const std::vector<EventTierState::Reward>& items,
              msg::VossaS2CProto& reply) {
    for (const auto& item : items)
        if (item.id > 0 && item.num > 0) addItem(player, item.id, item.num, reply);
}

void levelReward(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::int32_t id = request.yunying ? request.yunying->lvHuodongRewardId.value() : 0;
    const auto& tiers = player.levelTiers;
    const auto tier = std::find_if(tiers.begin(), tiers.end(), [id](const auto& t) { return t.id == id; });
    auto& detail = player.events.huodongdetail;
    std::vector<std::int32_t> claimed = idsOf(detail.levelRewardList);
    if (tier == tiers.end() || !running(player, kLevelRaceEvent)) {
        reply.retCode = refusal::kInvalidOper;
        return;
    }
    if (std::find(claimed.begin(), claimed.end(), id) != claimed.end()) {
        reply.retCode = refusal::kRepeatedOper;
        return;
    }
    if (player.user.userLevel.value() < tier->lv) {
        reply.retCode = refusal::kUserLevelLow;
        return;
    }
    payItems(player, tier->items, reply);
    claimed.push_back(id);
    detail.levelRewardList = textOf(claimed);
    reply.huodongdetail = detail;
}

void payReward(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::int32_t id = request.yunying ? request.yunying->payHuodongRewardId.value() : 0;
    const auto& tiers = player.payTiers;
    const auto tier = std::find_if(tiers.begin(), tiers.end(), [id](const auto& t) { return t.id == id; });
    auto& detail = player.events.huodongdetail;
    std::vector<std::int32_t> claimed = idsOf(detail.chongzhiRewardList);
    if (tier == tiers.end() || !running(player, kRechargeEvent)) {
        reply.retCode = refusal::kInvalidOper;
        return;
    }
    if (std::find(claimed.begin(), claimed.end(), id) != claimed.end()) {
        reply.retCode = refusal::kRepeatedOper;
        return;
    }
    const std::int64_t since = std::int64_t{detail.chongzhiCur.value()} - detail.chongzhiStart.value();
    if (since < tier->cash) {
        reply.retCode = refusal::kHandleFailed;
        return;
    }
    payItems(player, tier->items, reply);
    for (std::int32_t i = 0; i < tier->card.num; ++i) addCard(player, tier->card.id, reply);
    claimed.push_back(id);
    detail.chongzhiRewardList = textOf(claimed);
    reply.huodongdetail = detail;
}

const EventTierState::Collection* collectionOf(const PlayerState& player, const msg::VossaC2SProto& request) {
    const std::int32_t id = request.yunying ? request.yunying->collectId.value() : 0;
    for (const auto& row : player.collections)
        if (row.id == id && row.active) return &row;
    return nullptr;
}

void collectSupply(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const auto* row = collectionOf(player, request);
    auto& detail = player.events.huodongdetail;
    if (!row || !player.merchantOpen) {
        reply.retCode = refusal::kInvalidOper;
        return;
    }
    if (detail.collectSupplyNum.value() >= kCollectSupplyMax) {
        reply.retCode = refusal::kLingquMax;
        return;
    }
    const std::int32_t have = heldCount(player, row->item);
    if (have >= row->num) {
        reply.retCode = refusal::kRepeatedOper;
        return;
    }
    const std::int64_t price = std::int64_t{row->price} * (row->num - have);
    if (player.user.userCash.value() < price) {
        reply.retCode = refusal::kUserCashLow;
        return;
    }
    player.user.userCash = held(player.user.userCash.value() - price);
    addItem(player, row->item, row->num - have, reply);
    detail.collectSupplyNum = detail.collectSupplyNum.value() + 1;
    reply.huodongdetail = detail;
    reply.user.emplace().userCash = player.user.userCash;
}

void collectExchange(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const auto* row = collectionOf(player, request);
    if (!row || !player.merchantOpen) {
        reply.retCode = refusal::kInvalidOper;
        return;
    }
    if (heldCount(player, row->item) < row->num) {
        reply.retCode = refusal::kNotResource;
        return;
    }
    addItem(player, row->item, -row->num, reply);
    if (row->rewardType == "item") {
        addItem(player, row->rewardId, row->rewardNum, reply);
    } else if (row->rewardType == "card") {
        for (std::int32_t i = 0; i < row->rewardNum; ++i) addCard(player, row->rewardId, reply);
    } else if (row->rewardType == "money") {
        player.user.userMoney = held(std::int64_t{player.user.userMoney.value()} + row->rewardNum);
        reply.user.emplace().userMoney = player.user.userMoney;
    } else if (row->rewardType == "cash") {
        player.user.userCash = held(std::int64_t{player.user.userCash.value()} + row->rewardNum);
        reply.user.emplace().userCash = player.user.userCash;
    }
}

}  // namespace

void addEventTiersChapterState(PlayerState& player) {
    player.events.runningEvents = {kLevelRaceEvent, kRechargeEvent};
    player.user.userLevel = 30;
    auto& detail = player.events.huodongdetail;
    detail.levelStart = 20;
    detail.levelCur = 30;
    detail.chongzhiStart = 400;
    detail.chongzhiCur = 900;
}

void addMerchantChapterState(PlayerState& player) {
    player.merchantOpen = true;
    player.user.userCash = std::max(player.user.userCash.value(), 2000);
    for (const auto& [item, num] : {std::pair{5001, 10}, std::pair{5002, 15}}) {
        msg::VossaS2CProto unused;
        addItem(player, item, num - heldCount(player, item), unused);
    }
    player.events.huodongdetail.collectSupplyNum = 0;
}

void addEventTierOps(GameServer& server) {
    server.setOp("OpenServerLvHandler", levelReward);
    server.setOp("OpenServerPayHandler", payReward);
    server.setOp("CollectSupplyHandler", collectSupply);
    server.setOp("CollectExchangeHandler", collectExchange);
}

}  // namespace devserver
