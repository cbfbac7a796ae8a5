// The shop family's handlers: the mystery shop's fetch, its paid refresh and
// its purchases; the market's purchases, group buy, points shop and treasure
// chests; on the account's state and its shop rules (ShopRules.h).
// Each refuses, with a code of the client's result-code table, what the
// client checks before it sends.
#pragma once

#include <cstdint>
#include <vector>

#include "devserver/Refusals.h"
#include "devserver/ShopRules.h"

namespace devserver {

class GameServer;
struct PlayerState;

// Refusals: goods not on offer (INVALIED_OPER), bought already
// (REPEATED_OPER), cash short (USER_CASH_LOW), souls short (NOT_RESOURCE),
// a card at full capacity (CARD_CAPACITY_REACHED).
inline constexpr std::int32_t kShopNotOfferedCode = refusal::kInvalidOper;
inline constexpr std::int32_t kShopBoughtCode = refusal::kRepeatedOper;
inline constexpr std::int32_t kShopCashShortCode = refusal::kUserCashLow;
inline constexpr std::int32_t kShopHunShortCode = refusal::kNotResource;
inline constexpr std::int32_t kShopCapacityCode = refusal::kCardCapacityReached;
// The market's further refusals: a VIP level too low, copper short, points
// short, no chest, no key.
inline constexpr std::int32_t kMarketVipCode = refusal::kVipNotArchive;
inline constexpr std::int32_t kMarketMoneyShortCode = refusal::kUserMoneyLow;
inline constexpr std::int32_t kMarketJifenShortCode = refusal::kHandleFailed;
inline constexpr std::int32_t kMarketNoChestCode = refusal::kBonusNotExists;
inline constexpr std::int32_t kMarketNoKeyCode = refusal::kKeyNotEnough;

// The next offer: six distinct goods drawn by `weight` from the source (rows
// 1 to 6 the first time), in draw order.
std::vector<std::int32_t> nextOffer(ShopState& shop);

// "GetShopHandler": once the change time has passed, a new offer, a new
// change time and nothing bought; answered with the record.
// "RefreshShopHandler": the same at once for the refresh's cash.
// "ShopBuyHandler": the goods given by its `item_type` (items, a card, a
// mount, a skill, a piece of equipment, cash or copper; a gift-pack row gives
// nothing of its own here), the price taken, the id added to `buy_items`.
//
// "ItemBuyHandler": one of an item the market sells (a prop, fragment or gift
// pack with `buyable` 1, an open mystery chest at its chest price, a chest or
// key), in the row's currency; a VIP pack needs the VIP level and is sold
// once. "GetTuangouHandler": once the offer's time has passed, the next offer
// drawn by weight, a new time a period away, buyable (`hasBuy` 1).
// "BuyTuangouHandler": the current offer once, in its currency (`hasBuy` 0).
// "JifenShangChengHandler": a points good for its points. "OpenBonusHandler":
// a chest and its key spent, a contents row drawn by the grade's weights
// given and answered as the `bonus` part.
void addShopOps(GameServer& server);

// The market's and the chests' starting state: VIP 1 with cash, copper and
// 1,200 points, no VIP 1 pack, one gold chest and key, one silver chest and no
// silver key, the group-buy offer's time past.
void addMarketChapterState(PlayerState& player);

}  // namespace devserver
