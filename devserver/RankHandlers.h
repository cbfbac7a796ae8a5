// The ranking boards and the prestige exchange of the devserver's game
// server: its family of the player state (today's worships, despises and
// hiding on the boards, the exchange's purchase counts) and its handlers.
// The four boards are drawn from the world's roster; the recharge board also
// holds the player's own row.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/Refusals.h"
#include "messages/VossaS2CProto.h"

namespace devserver {

class GameServer;
struct PlayerState;
struct World;

// Refusals of the worships, despises and purchases.
constexpr std::int32_t kRankRepeatedCode = refusal::kRepeatedOper;         // done today on that board
constexpr std::int32_t kRankCapCode = refusal::kLingquMax;                 // the day's cap, or a good's limit
constexpr std::int32_t kRankFailedCode = refusal::kHandleFailed;           // prestige short, no such row
constexpr std::int32_t kRankCapacityCode = refusal::kCardCapacityReached;  // a card good with a full bag

// One row of the dev data's prestige table as the exchange applies it.
struct ShengwangGoods {
    std::int32_t id = 0;
    std::string type;
    std::int32_t itemId = 0;
    std::int32_t num = 1;
    std::int32_t price = 0;
    std::int32_t limit = 0;
};

// The ranking family of the player state.
struct RankState {
    // Today's user ids per board ("levelRank", "xiongbaRank",
    // "lianshengRank", "tuhaoRank") and today's despises.
    std::map<std::string, std::vector<std::int32_t>> rankWorships;
    std::vector<std::int32_t> rankDespises;
    std::int32_t rankHidden = 0;
    // Worships and despises this account gave, per user id, added to the roster's counts.
    std::map<std::int32_t, std::int32_t> rankWorshipsGiven;
    std::map<std::int32_t, std::int32_t> rankDespisesGiven;
    // "paihangbang_cishu" and "paihangbang_money" of the dev data.
    std::int32_t rankDailyCap = 3;
    std::int32_t rankRewardMoney = 1000;
    // The exchange's purchases per row id.
    std::map<std::int32_t, std::int32_t> shengwangBought;
    // The dev data's prestige table and the card capacity (level 9's 29 and VIP 2's 10).
    std::vector<ShengwangGoods> shengwangGoods{
        {1, "item", 1001, 5, 500, 0},   {2, "item", 1005, 1, 2000, 2},  {3, "card", 201, 1, 20000, 1},
        {4, "pet", 1, 1, 30000, 1},     {5, "skill", 1002, 1, 8000, 3}, {6, "equip", 2003, 1, 12000, 1},
        {7, "chongzhi", 3, 1, 50000, 1}};
    std::int32_t shengwangCardCapacity = 39;
};

// A roster player's arena rank, as the arena board lists the roster: its
// place in the roster file from 1; 0 for a user id the roster lacks.
std::int32_t rosterArenaRank(const World& world, std::int32_t userId);

// The part `rankopt` and the part `limitbuy` as they stand.
msg::RankoptS2C rankoptOf(const RankState& rank);
msg::LimitbuyS2C limitbuyOf(const RankState& rank);

// Puts `rankopt` and `limitbuy` on the init reply.
void addRankInitParts(const PlayerState& player, msg::VossaS2CProto& reply);

// The rankings chapter's starting state: at least level 30 (the arena's), 5,000 prestige,
// VIP 6 (third on the recharge board).
void addRankChapterState(PlayerState& player);

// The four list handlers, the five worship and despise handlers,
// "HideChongzhiHonorHandler" and "ShengwangBuyHandler".
void addRankHandlers(GameServer& server);

}  // namespace devserver
