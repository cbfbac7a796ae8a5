// The recharge family of the devserver's game server: its part of the player
// state (the tiers the channel credits, the cash tree's period, the VIP
// levels' thresholds and daily rewards, the recharge gift packs' thresholds)
// beside its handlers: the daily VIP reward and the recharge gift-pack
// claim; and the credit of a channel's order notice.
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

// Refusals of the family's requests.
inline constexpr std::int32_t kVipRewardNoVipCode = refusal::kVipNotArchive;  // a player at VIP 0
inline constexpr std::int32_t kVipRewardTakenCode = refusal::kRepeatedOper;   // taken today
inline constexpr std::int32_t kChongzhiPackCode = refusal::kInvalidOper;      // a pack not claimable

// One recharge tier as the dev data's chongzhi table has it.
struct ChongzhiTier {
    std::int32_t cash = 0;
    std::int32_t addExtra = 0;
};

// One VIP level: the VIP experience that reaches it and its daily reward.
struct VipStep {
    std::int32_t level = 0;
    std::int32_t cashLimit = 0;
    std::int32_t rewardMoney = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> rewardItems;
};

// One recharge gift pack: the recharged cash that makes it claimable and what it gives.
struct ChongzhiPack {
    std::int32_t id = 0;
    std::int64_t threshold = 0;
    std::int32_t money = 0;
    std::int32_t cash = 0;
    std::int32_t itemId = 0;
    std::int32_t itemNum = 0;
    std::int32_t cardXid = 0;
    std::int32_t petXid = 0;
};

struct ChongzhiState {
    // The tiers 1 to 7 (and 8 as a plain tier); the cash tree's product id.
    std::map<std::int32_t, ChongzhiTier> chongzhiTiers{{1, {60, 30}},     {2, {300, 150}},  {3, {680, 340}},
                                                       {4, {1280, 640}},  {5, {1980, 990}}, {6, {3280, 1640}},
                                                       {7, {6480, 3240}}, {8, {300, 150}}};
    std::int32_t cashTreeTier = 8;
    std::uint64_t cashTreeDays = 30;
    std::vector<VipStep> vipSteps{{1, 100, 5000, {{1002, 1}}},
                                  {2, 500, 10000, {{1002, 2}}},
                                  {3, 1000, 15000, {{1002, 3}, {1001, 3}}},
                                  {4, 3000, 20000, {{1002, 4}, {1001, 4}}},
                                  {5, 10000, 25000, {{1002, 5}, {1001, 5}}}};
    std::vector<ChongzhiPack> chongzhiPacks{{2, 100, 10000, 10, 1001, 2, 0, 0},
                                            {3, 500, 50000, 50, 1005, 1, 0, 0},
                                            {4, 1000, 100000, 100, 0, 0, 201, 0},
                                            {5, 5000, 200000, 200, 0, 0, 0, 1}};
    // The first-recharge gift: copper and one item.
    std::int32_t firstGiftMoney = 100000;
    std::pair<std::int32_t, std::int32_t> firstGiftItem{1004, 10};
    // The cash recharged so far and the packs claimed.
    std::int64_t rechargedCash = 0;
    std::vector<std::int32_t> chongzhiPacksTaken;
    // A credit changed the records since the last reply: they ride on the next one.
    bool chongzhiRecordsDue = false;
};

// "GetVipRewardHandler" and "ChongzhiLibaoHandler".
void addChongzhiOps(GameServer& server);

// Credits an order of a tier (or of the cash tree) to the player: the cash
// with its first-purchase extra, the tier's count, the first recharge with its
// gift, the VIP experience and level, the gift packs reached; the cash tree
// runs its days from now. False, crediting nothing, for another id.
bool creditChongzhi(PlayerState& player, std::int32_t tier, std::uint64_t nowMs);

// A channel's order notice ("pay!notify.action"): the established player's
// account is credited when the channel user is the stand-in's channel user.
bool notifyChongzhi(GameServer& game, std::int32_t tier, const std::string& channelUid);

// Puts the records a credit changed on the next successful reply, once.
void rideChongzhiRecords(PlayerState& player, msg::VossaS2CProto& reply);

// The recharge chapter's start: VIP 2 at 600, never recharged, today's VIP
// reward not taken, 100 cash recharged before (pack 2 claimable), no cash tree.
void addChongzhiChapterState(PlayerState& player);

// The ids of the packs reached and not claimed, as the reward record's JSON array.
std::string claimablePacks(const ChongzhiState& state);

}  // namespace devserver
