/*
 * Answers four event claims from the shared player state, each handler following the same path. It
 * looks up the asked row, refuses with a retCode before anything has changed, and only then pays
 * into the reply and records the claim. The two reward claims keep their claimed ids as JSON text
 * in the progress record, while the two merchant requests share one lookup and the merchantOpen
 * switch. Because a refusal returns early, a refused request leaves items, cash and record as they
 * were. The chapter functions put a player into a state where these paths can be played.
 */
#include "devserver/EventTierOps.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "devserver/GameServer.h"
#include "devserver/Grants.h"
#include "devserver/ItemOps.h"
#include "devserver/PlayerState.h"
#include "devserver/Refusals.h"

namespace devserver {

namespace {

// Both ids are looked up in EventState::runningEvents, so they must stay equal to the numbers
// listed there.
constexpr std::int32_t kLevelRaceEvent = 3;
constexpr std::int32_t kRechargeEvent = 4;

bool running(const PlayerState& player, std::int32_t event) {
    const auto& events = player.events.runningEvents;
    return std::find(events.begin(), events.end(), event) != events.end();
}

// The ids of a claimed list text; an unreadable text lists none.
std::vector<std::int32_t> idsOf(const std::optional<std::string>& text) {
    // Parsing with exceptions off yields a discarded value for a broken text, which is no array
    // and so gives an empty list. An absent text counts as "[]", and entries that are not integers
    // are skipped: [1,"x",3] gives 1 and 3.
    std::vector<std::int32_t> ids;
    const auto parsed = nlohmann::json::parse(text.value_or("[]"), nullptr, false);
    if (!parsed.is_array()) return ids;
    for (const auto& id : parsed)
        if (id.is_number_integer()) ids.push_back(id.get<std::int32_t>());
    return ids;
}

// The inverse of idsOf: ids 1 and 3 become the text [1,3].
std::string textOf(const std::vector<std::int32_t>& ids) {
    return nlohmann::json(ids).dump();
}

void payItems(PlayerState& player, const std::vector<EventTierState::Reward>& items,
              msg::VossaS2CProto& reply) {
    for (const auto& item : items) grantItem(player, item.id, item.num, reply);
}

// Pays a level tier once. The order of the checks decides which code the client sees: unknown tier
// or event off, then already claimed, then level too low. At level 30 tiers 1 to 3 (levels 10, 20
// and 30) pass and tier 4 (level 40) is refused.
void levelReward(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    // A request without the yunying part asks for id 0, which no row of the default tables has, so
    // it ends as kInvalidOper.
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
    // The claim is recorded before the record goes into the reply, so the client gets the list
    // with this id in it. A tier without items, such as tier 5, is recorded just the same.
    claimed.push_back(id);
    detail.levelRewardList = textOf(claimed);
    reply.huodongdetail = detail;
}

// Follows the same steps as levelReward, but measures the cash recharged since the event began
// rather than a level.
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
    // Widened to 64 bits so that the subtraction cannot overflow. With 400 at the start and 900
    // now the difference is 500: tier 2 (500) passes, tier 3 (1000) is refused.
    const std::int64_t since = std::int64_t{detail.chongzhiCur.value()} - detail.chongzhiStart.value();
    if (since < tier->cash) {
        reply.retCode = refusal::kHandleFailed;
        return;
    }
    payItems(player, tier->items, reply);
    // Cards are granted one by one; a tier with the default card has num 0 and skips the loop.
    for (std::int32_t i = 0; i < tier->card.num; ++i) grantCard(player, tier->card.id, reply);
    claimed.push_back(id);
    detail.chongzhiRewardList = textOf(claimed);
    reply.huodongdetail = detail;
}

// Finds the active collection the request names, or null. An inactive row counts as unknown. The
// pointer leads into player.collections, so it holds only while that vector is unchanged.
const EventTierState::Collection* collectionOf(const PlayerState& player, const msg::VossaC2SProto& request) {
    const std::int32_t id = request.yunying ? request.yunying->collectId.value() : 0;
    for (const auto& row : player.collections)
        if (row.id == id && row.active) return &row;
    return nullptr;
}

// Sells the items still lacking for a collection, so that collectExchange can follow. With 15 of
// the 20 of item 5002 at price 10, it takes 50 cash and grants 5.
void collectSupply(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const auto* row = collectionOf(player, request);
    auto& detail = player.events.huodongdetail;
    if (!row || !player.merchantOpen) {
        reply.retCode = refusal::kInvalidOper;
        return;
    }
    // One counter serves all collections together: the tenth fill-up still passes at a count of 9,
    // the next is refused.
    if (detail.collectSupplyNum.value() >= kCollectSupplyMax) {
        reply.retCode = refusal::kLingquMax;
        return;
    }
    const std::int32_t have = itemCount(player, row->item);
    // Nothing is lacking here; returning also keeps the amount below positive, so the price cannot
    // turn into a gift of cash.
    if (have >= row->num) {
        reply.retCode = refusal::kRepeatedOper;
        return;
    }
    const std::int64_t price = std::int64_t{row->price} * (row->num - have);
    if (player.user.userCash.value() < price) {
        reply.retCode = refusal::kUserCashLow;
        return;
    }
    grantCash(player, -price, reply);
    grantItem(player, row->item, row->num - have, reply);
    detail.collectSupplyNum = detail.collectSupplyNum.value() + 1;
    reply.huodongdetail = detail;
}

// Swaps a full set for its reward. Nothing is written to the progress record, so the exchange can
// be repeated as long as the items last.
void collectExchange(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const auto* row = collectionOf(player, request);
    if (!row || !player.merchantOpen) {
        reply.retCode = refusal::kInvalidOper;
        return;
    }
    if (itemCount(player, row->item) < row->num) {
        reply.retCode = refusal::kNotResource;
        return;
    }
    takeItem(player, row->item, row->num, reply);
    grantGoods(player, row->rewardType, row->rewardId, row->rewardNum, reply);
}

}  // namespace

// Replaces the whole list of running events, so any other event is switched off. The level claim
// tests userLevel, not levelCur, which is why both are set to 30.
void addEventTiersChapterState(PlayerState& player) {
    player.events.runningEvents = {kLevelRaceEvent, kRechargeEvent};
    player.user.userLevel = 30;
    auto& detail = player.events.huodongdetail;
    detail.levelStart = 20;
    detail.levelCur = 30;
    detail.chongzhiStart = 400;
    detail.chongzhiCur = 900;
}

// Raises cash to at least 2000 but leaves a richer player's cash alone. The item counts are set,
// not added: collection 1 is then complete with 10, and collection 2 lacks 5.
void addMerchantChapterState(PlayerState& player) {
    player.merchantOpen = true;
    player.user.userCash = std::max(player.user.userCash.value(), 2000);
    for (const auto& [item, num] : {std::pair{5001, 10}, std::pair{5002, 15}})
        itemRecord(player, item).num = num;
    player.events.huodongdetail.collectSupplyNum = 0;
}

void addEventTierOps(GameServer& server) {
    server.setOp("OpenServerLvHandler", levelReward);
    server.setOp("OpenServerPayHandler", payReward);
    server.setOp("CollectSupplyHandler", collectSupply);
    server.setOp("CollectExchangeHandler", collectExchange);
}

}  // namespace devserver
