/*
 * Makes a skill out of the item fragments listed for its kind. The handler looks the kind up in
 * the player state, finds each fragment in the bag, then spends them and answers the lowered item
 * records with the new skill. All refusals come before the first change, so a refused request
 * leaves the player as it was.
 */
#include "devserver/GearOps.h"

#include <algorithm>
#include <vector>

#include "devserver/GameServer.h"

namespace devserver {

namespace {

// The reference points into player.items, so adding another item may invalidate it; composeSkill
// copies the record into the reply before it asks for the next.
msg::ItemS2C& itemRecord(PlayerState& player, std::int32_t xid) {
    for (auto& i : player.items)
        if (i.xid.value() == xid) return i;
    msg::ItemS2C& fresh = player.items.emplace_back();
    fresh.xid = xid;
    fresh.num = 0;
    return fresh;
}

std::int32_t itemCount(const PlayerState& player, std::int32_t xid) {
    for (const auto& i : player.items)
        if (i.xid.value() == xid) return i.num.value();
    return 0;
}

// Held ids 2 and 5 give 6; an empty list gives 1.
std::int32_t nextSkillId(const PlayerState& player) {
    std::int32_t top = 0;
    for (const auto& s : player.skills) top = std::max(top, s.id.value());
    return top + 1;
}

void composeSkill(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::int32_t kind = request.skill ? request.skill->composeSkillXid.value() : 0;
    const auto fragments = player.growth.skillFragments.find(kind);
    if (fragments == player.growth.skillFragments.end()) {
        reply.retCode = kGrowthSkillMissingCode;
        return;
    }
    for (const std::int32_t f : fragments->second)
        if (itemCount(player, f) < 1) {
            reply.retCode = kGrowthFragmentsShortCode;
            return;
        }
    auto& items = reply.items.emplace();
    for (const std::int32_t f : fragments->second) {
        auto& record = itemRecord(player, f);
        record.num = record.num.value() - 1;
        items.push_back(record);
    }
    msg::SkillS2C made = skillRecord(nextSkillId(player), kind, 1, 0, 0);
    made.modifyType = 1;
    player.skills.push_back(made);
    reply.skills.emplace().push_back(made);
}

}  // namespace

void addGearOps(GameServer& server) {
    server.setOp("SkillComposeUpgradeHandler", composeSkill);
}

}  // namespace devserver
