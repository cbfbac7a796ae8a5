// The bag's handlers of the devserver's game server: selling a stack, using
// pills, gift packs (the VIP packs among them), stamina potions and flags,
// opening a mystery pack; each refuses what the client checks before it
// sends. Buying is the shop family's (ShopOps).
#pragma once

#include <cstdint>
#include <string>

#include "devserver/GameServer.h"
#include "devserver/Refusals.h"

namespace devserver {

// Refusals of the bag's requests: fewer held than named (or a count below
// 1), an item that cannot be sold, used or bought that way, the day's
// potion uses spent.
inline constexpr std::int32_t kItemNotHeldCode = refusal::kNotResource;
inline constexpr std::int32_t kItemRuleCode = refusal::kInvalidOper;
inline constexpr std::int32_t kItemDailyCapCode = refusal::kTiliItemCapReached;
inline constexpr std::int32_t kItemCashShortCode = refusal::kUserCashLow;

// The player's bag record of the item kind, added with a count of 0 when
// there is none.
msg::ItemS2C& itemRecord(PlayerState& player, std::int32_t xid);
// The count of the item kind the player holds; 0 without a record.
std::int32_t itemCount(const PlayerState& player, std::int32_t xid);

// "ItemSellHandler", "ItemUseHandelr", "OpenShenmiBonusHandler".
void addItemOps(GameServer& server);

// The dev data's item rules (the items the player holds, the packs and the
// mystery chest).
void addItemState(PlayerState& player);

}  // namespace devserver
