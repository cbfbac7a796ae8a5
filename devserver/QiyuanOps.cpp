/*
 * Answers the wish requests from state kept on the player: the slot rules, the pinned fragments
 * and the random source. A position in the pinned list stands for the same position in the rule
 * table, so the list is sized to the table before it is indexed. Wishing reads the slots without
 * emptying them, so a pinned fragment can be won again. A refusal comes before a fragment is
 * written or stones are taken.
 */
#include "devserver/QiyuanOps.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/AttrChangeOps.h"
#include "devserver/GameServer.h"
#include "devserver/Grants.h"
#include "devserver/ItemOps.h"

namespace devserver {

namespace {

std::string jsonText(const std::vector<std::int32_t>& values) {
    return nlohmann::json(values).dump();
}

// The slots' fragments, one per table row.
std::string statsText(const PlayerState& player) {
    // Pads a copy, since the player is const here: a list of 3 against ten rules goes out with
    // seven zeros added.
    std::vector<std::int32_t> stats = player.qiyuanStats;
    stats.resize(player.qiyuanRules.slots.size(), 0);
    return jsonText(stats);
}

bool slotOpen(const PlayerState& player, const QiyuanSlotRule& slot) {
    return slot.open && slot.vipLimit <= player.user.vipLevel.value();
}

void info(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    reply.qiyuan.emplace().qiyuanStats = statsText(player);
}

void place(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    // A missing part or field reads as 0, which under the dev rules is neither a slot id nor a
    // fragment and so ends in a refusal.
    const std::int32_t posId = request.qiyuan && request.qiyuan->posXid ? request.qiyuan->posXid.value() : 0;
    const std::int32_t item = request.qiyuan && request.qiyuan->sthXid ? request.qiyuan->sthXid.value() : 0;
    const auto& slots = player.qiyuanRules.slots;
    const auto slot =
        std::find_if(slots.begin(), slots.end(), [posId](const auto& s) { return s.id == posId; });
    // The closed flag is tested before slotOpen, which is false for a closed slot too; the other
    // way round, slots 5 and 10 would get the VIP code though no level opens them.
    if (slot == slots.end() || !slot->open) {
        reply.retCode = kQiyuanSlotCode;
        return;
    }
    if (!slotOpen(player, *slot)) {
        reply.retCode = kQiyuanVipClosedCode;
        return;
    }
    auto& stats = player.qiyuanStats;
    stats.resize(slots.size(), 0);
    // The search covers the target slot as well, so pinning the fragment it already holds is
    // refused; a different one replaces it.
    if (!player.qiyuanRules.fragments.count(item) || std::count(stats.begin(), stats.end(), item) > 0) {
        reply.retCode = kQiyuanFragmentCode;
        return;
    }
    stats[static_cast<std::size_t>(slot - slots.begin())] = item;
    reply.qiyuan.emplace().qiyuanStats = statsText(player);
}

void wish(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply,
          std::int32_t count) {
    (void)request;
    const auto& rules = player.qiyuanRules;
    const std::int32_t cost = count == 5 ? rules.fiveCost : rules.onceCost;
    if (itemCount(player, rules.stoneItem) < cost) {
        reply.retCode = kQiyuanStonesShortCode;
        return;
    }
    std::vector<std::size_t> open;
    std::vector<double> weights;
    // Keeps table positions, because the draw returns an index into the filtered lists. At VIP 0
    // the dev rules leave positions 0, 1, 5 and 6, each with chance 10/40; a draw of 2 means
    // position 5, slot id 6.
    for (std::size_t i = 0; i < rules.slots.size(); ++i)
        if (slotOpen(player, rules.slots[i]) && rules.slots[i].weight > 0) {
            open.push_back(i);
            weights.push_back(rules.slots[i].weight);
        }
    // Must come before the stones are taken and before the draw: a distribution built from no
    // weights yields 0, and open[0] would not exist.
    if (open.empty()) {
        reply.retCode = kQiyuanSlotCode;
        return;
    }
    // The stones first in the reply's items, then each fragment won once.
    takeItem(player, rules.stoneItem, cost, reply);
    auto& stats = player.qiyuanStats;
    stats.resize(rules.slots.size(), 0);
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    std::vector<std::int32_t> hits;
    std::vector<std::int32_t> won;
    for (std::int32_t k = 0; k < count; ++k) {
        const std::size_t slot = open[pick(player.qiyuanRandom)];
        hits.push_back(rules.slots[slot].id);
        const std::int32_t fragment = stats[slot];
        // An empty slot is still a hit, so the winnings can be shorter than the hits and the two
        // lists do not pair up by index.
        if (fragment <= 0) continue;
        won.push_back(fragment);
        grantItem(player, fragment, 1, reply);
    }
    auto& part = reply.qiyuan.emplace();
    part.qiyuanStats = statsText(player);
    part.selectPosids = jsonText(hits);
    part.selectSuipians = jsonText(won);
}

}  // namespace

QiyuanRules devQiyuanRules() {
    QiyuanRules rules;
    // qiyuan.xml: ten slots of weight 10; 3, 4, 8 and 9 open from VIP 2, 4, 8 and 10; 5 and 10 never.
    const std::int32_t vip[10] = {0, 0, 2, 4, 6, 0, 0, 8, 10, 0};
    for (std::int32_t id = 1; id <= 10; ++id)
        rules.slots.push_back({id, 10, vip[id - 1], id != 5 && id != 10});
    // item.xml: the card fragments and the cards they make.
    rules.fragments = {{3201, 101}, {3202, 201}, {3203, 301}};
    return rules;
}

void addWishesChapterState(PlayerState& player) {
    player.user.userLevel = std::max(player.user.userLevel.value(), 30);
    auto& stones = itemRecord(player, player.qiyuanRules.stoneItem);
    stones.num = std::max(stones.num.value(), 10);
    // Sizes the list as well as clearing it; the two writes below need at least six slots in the
    // rules.
    player.qiyuanStats.assign(player.qiyuanRules.slots.size(), 0);
    player.qiyuanStats[0] = 3201;
    player.qiyuanStats[5] = 3203;
    addConversionChapterState(player);
}

void addQiyuanOps(GameServer& server) {
    server.setOp("GetQiyuanInfoHandler", info);
    server.setOp("SetQiyuanInfoHandler", place);
    server.setOp("GoQiyuanHandler", [](const msg::VossaC2SProto& request, PlayerState& player,
                                       msg::VossaS2CProto& reply) { wish(request, player, reply, 1); });
    server.setOp("GoBatchQiyuanHandler", [](const msg::VossaC2SProto& request, PlayerState& player,
                                            msg::VossaS2CProto& reply) { wish(request, player, reply, 5); });
}

}  // namespace devserver
