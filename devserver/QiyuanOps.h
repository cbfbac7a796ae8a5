// The wish family's handlers: the record of the ten wish slots, pinning a
// card fragment in an open slot, and one or five wishes that spend wish
// stones, draw open slots by weight from a seeded source and give each hit
// slot's fragment to the bag. Each refuses, with a code of the client's
// result-code table, what the client checks before it sends.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "devserver/Refusals.h"

namespace devserver {

class GameServer;
struct PlayerState;

// Refusals: a slot closed until a VIP level (VIP_NOT_ARCHIVE), a slot closed
// or missing (INDEX_WRONG), an item that is no card fragment or is pinned
// already (INVALIED_OPER), stones short (NOT_RESOURCE).
inline constexpr std::int32_t kQiyuanVipClosedCode = refusal::kVipNotArchive;
inline constexpr std::int32_t kQiyuanSlotCode = refusal::kIndexWrong;
inline constexpr std::int32_t kQiyuanFragmentCode = refusal::kInvalidOper;
inline constexpr std::int32_t kQiyuanStonesShortCode = refusal::kNotResource;

// One wish-table row.
struct QiyuanSlotRule {
    std::int32_t id = 0;
    std::int32_t weight = 0;
    std::int32_t vipLimit = 0;
    bool open = true;
};

struct QiyuanRules {
    std::vector<QiyuanSlotRule> slots;
    // The card fragments: item id -> the card kind it makes.
    std::map<std::int32_t, std::int32_t> fragments;
    std::int32_t stoneItem = 1006;
    std::int32_t onceCost = 1;
    std::int32_t fiveCost = 5;
};

// The dev data's wish rules (QiyuanOps.cpp).
QiyuanRules devQiyuanRules();

// The wish family of the player state: the fragment pinned in each slot
// (0 for none, in table order) and the seeded source of the draws.
struct QiyuanState {
    QiyuanRules qiyuanRules = devQiyuanRules();
    std::vector<std::int32_t> qiyuanStats = std::vector<std::int32_t>(10, 0);
    std::mt19937 qiyuanRandom{20261231};
};

// "GetQiyuanInfoHandler": the record's slots. "SetQiyuanInfoHandler": the
// fragment into the slot, answered with the new slots. "GoQiyuanHandler" and
// "GoBatchQiyuanHandler": 1 or 5 open slots drawn by weight, each pinned
// fragment won, answered with the slots, the hits, the winnings and the bag.
void addQiyuanOps(GameServer& server);

// The wishes chapter's additions: level 30, ten wish stones, fragments 3201
// and 3203 pinned in slots 1 and 6, cards of kinds 701 (element 2), 601 (element 1) and 202
// (element 3) spare, and cash for two conversions.
void addWishesChapterState(PlayerState& player);

}  // namespace devserver
