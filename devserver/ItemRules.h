// The item family of the devserver's player state: the bag, and the rules for
// the bag's requests, as the dev data's item, gift
// pack and mystery chest tables have them: what each item sells for, what
// using it gives, what buying it costs, and the seeded draw of mystery packs.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "messages/VossaS2CProto.h"

namespace devserver {

struct ItemRule {
    std::string tag;
    // Copper (or cash for "cash") per item sold; 0: not for sale.
    std::int32_t sellPrice = 0;
    std::string sellType = "money";
    // Cash per item bought; 0: not for sale.
    std::int32_t price = 0;
    // What one item gives: experience ("exp"), stamina ("tili") or flags ("qizhi").
    std::int32_t effect = 0;
};

// One gift pack's content.
struct PackRule {
    std::int32_t money = 0;
    std::int32_t cash = 0;
    std::int32_t itemId = 0;
    std::int32_t itemNum = 0;
    std::int32_t cardKind = 0;
    std::int32_t cardNum = 0;
    std::int32_t petKind = 0;
};

// One mystery chest: reward kind, id, count and weight at each position;
// an opening draws `draws` positions by weight.
struct MysteryRule {
    std::vector<std::string> kinds;
    std::vector<std::int32_t> ids;
    std::vector<std::int32_t> nums;
    std::vector<std::int32_t> weights;
    std::int32_t draws = 1;
};

struct ItemRules {
    std::map<std::int32_t, ItemRule> items;
    std::map<std::int32_t, PackRule> packs;
    std::map<std::int32_t, MysteryRule> mysteries;
    // Potion uses a day: constant "tili_item_limit" plus the VIP row's.
    std::int32_t tiliUseCap = 5;
    // The state of the mystery draws' seeded source.
    std::uint32_t drawState = 2026;
};

struct ItemState {
    std::vector<msg::ItemS2C> items;
    // The bag's item, gift-pack and mystery-chest rules (ItemOps).
    ItemRules itemRules;
};

}  // namespace devserver
