// The shop family's handlers: the mystery shop's fetch, its paid refresh and
// its purchases, on the account's state and its shop rules (ShopRules.h).
// Each refuses, with a code of the client's result-code table, what the
// client checks before it sends.
#pragma once

#include <cstdint>
#include <vector>

#include "devserver/Refusals.h"
#include "devserver/ShopRules.h"

namespace devserver {

class GameServer;

// Refusals: goods not on offer (INVALIED_OPER), bought already
// (REPEATED_OPER), cash short (USER_CASH_LOW), souls short (NOT_RESOURCE),
// a card at full capacity (CARD_CAPACITY_REACHED).
inline constexpr std::int32_t kShopNotOfferedCode = refusal::kInvalidOper;
inline constexpr std::int32_t kShopBoughtCode = refusal::kRepeatedOper;
inline constexpr std::int32_t kShopCashShortCode = refusal::kUserCashLow;
inline constexpr std::int32_t kShopHunShortCode = refusal::kNotResource;
inline constexpr std::int32_t kShopCapacityCode = refusal::kCardCapacityReached;

// The next offer: six distinct goods drawn by `weight` from the source (rows
// 1 to 6 the first time), in draw order.
std::vector<std::int32_t> nextOffer(ShopState& shop);

// "GetShopHandler": once the change time has passed, a new offer, a new
// change time and nothing bought; answered with the record.
// "RefreshShopHandler": the same at once for the refresh's cash.
// "ShopBuyHandler": the goods given by its `item_type` (items, a card, a
// mount, a skill, a piece of equipment, cash or copper; a gift-pack row gives
// nothing of its own here), the price taken, the id added to `buy_items`.
void addShopOps(GameServer& server);

}  // namespace devserver
