/*
 * Sells the growth plan once for cash and pays out its rows. Both handlers test everything before
 * they change the player; then they store the change in the plan record and the purse and copy
 * both into the reply. Claimed rows live as a JSON array text inside the plan record, which
 * claimedOf reads and claim writes back.
 */
#include "devserver/GrowthOps.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "devserver/GameServer.h"
#include "devserver/PlayerState.h"
#include "devserver/Refusals.h"

namespace devserver {

namespace {

std::vector<std::int32_t> claimedOf(const msg::ChengzhangS2C& plan) {
    std::vector<std::int32_t> ids;
    // An absent text counts as an empty array, and text that does not parse gives no ids, as do
    // entries that are not integers.
    const auto parsed = nlohmann::json::parse(plan.lingquMsg.value_or("[]"), nullptr, false);
    if (parsed.is_array())
        for (const auto& id : parsed)
            if (id.is_number_integer()) ids.push_back(id.get<std::int32_t>());
    return ids;
}

void buy(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::ChengzhangS2C& plan = player.chengzhang;
    if (plan.hasGoumai.value() > 0) {
        reply.retCode = refusal::kRepeatedOper;
        return;
    }
    if (player.user.vipLevel.value() < player.jihuaNeedVip) {
        reply.retCode = refusal::kVipNotArchive;
        return;
    }
    if (player.user.userCash.value() < player.jihuaCash) {
        reply.retCode = refusal::kUserCashLow;
        return;
    }
    player.user.userCash = player.user.userCash.value() - player.jihuaCash;
    plan.hasGoumai = 1;
    reply.chengzhang = plan;
    reply.user.emplace().userCash = player.user.userCash;
}

void claim(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::ChengzhangS2C& plan = player.chengzhang;
    // A request without the part asks for row 0, which the default rows do not hold, so it is
    // refused.
    const std::int32_t id = request.lingqu ? request.lingqu->jihuaXid : 0;
    const auto row = std::find_if(player.planRows.begin(), player.planRows.end(),
                                  [id](const GrowthState::PlanRow& r) { return r.id == id; });
    if (plan.hasGoumai.value() <= 0 || row == player.planRows.end()) {
        reply.retCode = refusal::kInvalidOper;
        return;
    }
    std::vector<std::int32_t> claimed = claimedOf(plan);
    if (std::find(claimed.begin(), claimed.end(), id) != claimed.end()) {
        reply.retCode = refusal::kRepeatedOper;
        return;
    }
    if (player.user.userLevel.value() < row->lvLimit) {
        reply.retCode = refusal::kUserLevelLow;
        return;
    }
    claimed.push_back(id);
    // The whole array is written anew: claiming row 3 after "[1,2]" stores "[1,2,3]". This text is
    // what refuses a second claim.
    plan.lingquMsg = nlohmann::json(claimed).dump();
    // Added in 64 bits and capped, so a large purse does not wrap to a negative one.
    player.user.userCash = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{player.user.userCash.value()} + row->cash, INT32_MAX));
    reply.chengzhang = plan;
    reply.user.emplace().userCash = player.user.userCash;
}

}  // namespace

msg::ChengzhangS2C GrowthState::notBought() {
    msg::ChengzhangS2C plan;
    plan.hasGoumai = 0;
    plan.lingquMsg = "[]";
    return plan;
}

void addGrowthChapterState(PlayerState& player) {
    player.user.userLevel = 30;
    player.user.vipLevel = player.jihuaNeedVip;
    // With the default price of 1000 the purse holds at least 1100, and a larger one is kept.
    // Level 30 meets the limits of the default rows 1 to 3.
    player.user.userCash = std::max(player.user.userCash.value(), player.jihuaCash + 100);
    player.chengzhang = GrowthState::notBought();
}

void addGrowthOps(GameServer& server) {
    server.setOp("BuyChengzhangJihuaHandler", buy);
    server.setOp("LingquChengzhangJihuaHandler", claim);
}

}  // namespace devserver
