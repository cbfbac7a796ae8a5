// The card draw of the devserver's game server: its family of the player
// state (the draw record, the two pools, the pity card, the free periods, a
// seeded source) and its six handlers, each refusing what the client checks.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "devserver/Refusals.h"
#include "messages/VossaS2CProto.h"

namespace devserver {

class GameServer;

// Refusals of the draw's requests.
constexpr std::int32_t kXuanxiuCopperShortCode = refusal::kUserMoneyLow;
constexpr std::int32_t kXuanxiuCashShortCode = refusal::kUserCashLow;
constexpr std::int32_t kXuanxiuNotDueCode = refusal::kTimeNotAchieved;        // a free draw not due yet
constexpr std::int32_t kXuanxiuCapacityCode = refusal::kCardCapacityReached;  // the card capacity reached
constexpr std::int32_t kXuanxiuIndexCode = refusal::kIndexWrong;              // an index outside the batch
constexpr std::int32_t kXuanxiuRepeatedCode = refusal::kRepeatedOper;         // a second pick of one batch

// The record every draw reply carries: a batch without a pick and a free
// premium draw waiting.
msg::NewxuanxiuS2C defaultXuanxiuRecord();

// The draw family of the player state.
struct XuanxiuState {
    msg::NewxuanxiuS2C newxuanxiu = defaultXuanxiuRecord();
    // The cards of the open audition and of the premium draw; the premium
    // draw's guaranteed card at the end of its count.
    std::vector<std::int32_t> haixuanPool{101, 201, 301, 401, 501, 601, 701, 801};
    std::vector<std::int32_t> jingxuanPool{102, 202, 403, 502, 601};
    std::int32_t jingxuanPityCard = 404;
    // Premium draws counted up to the guaranteed card (the dev data's
    // "jingxuan_cishu_all").
    std::int32_t jingxuanPityCount = 10;
    // A picked batch is replaced free after this long; a free premium draw
    // comes back after this long.
    std::uint64_t haixuanPeriodMs = 10 * 60 * 1000;
    std::uint64_t jingxuanPeriodMs = 24 * 60 * 60 * 1000;
    // The copper fee of a new batch per player level (the dev data's level
    // rows' `xuanxiu`) and the card capacity (level 9's 29 and VIP 2's 10).
    std::int32_t haixuanFeePerLevel = 100;
    std::int32_t xuanxiuCardCapacity = 39;
    std::mt19937 xuanxiuRandom{20261229};
};

// "XuanxiuInitHandler_V2", "HaixuanChooseHandler_V2", "HaixuanRefreshHandler_V2",
// "JingxuanChooseHandler_V2", "HaixuanBatchChooseHandler_V2" and
// "JingxuanBatchChooseHandler_V2".
void addXuanxiuOps(GameServer& server);

}  // namespace devserver
