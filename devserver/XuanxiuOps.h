// The card draw of the devserver's game server: its per-player state (the
// draw record, the two pools, the pity card, the free periods, a seeded
// source) and its six handlers.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "devserver/HandlerTable.h"
#include "messages/VossaC2SProto.h"
#include "messages/VossaS2CProto.h"

namespace devserver {

struct PlayerState;

struct XuanxiuState {
    // Refusals, by the client's result codes: copper short, cash short, a
    // free draw not due yet, the card capacity reached, an index outside the
    // batch, a second pick of one batch.
    static constexpr std::int32_t kCopperShortCode = -4;
    static constexpr std::int32_t kCashShortCode = -5;
    static constexpr std::int32_t kNotDueCode = -6;
    static constexpr std::int32_t kCapacityCode = -7;
    static constexpr std::int32_t kIndexCode = -9;
    static constexpr std::int32_t kRepeatedCode = -16;

    // The whole record every reply carries: a batch without a pick and a
    // free premium draw waiting.
    msg::NewxuanxiuS2C record = defaultRecord();
    // The cards of the open audition and of the premium draw; the premium
    // draw's guaranteed card at the end of its count.
    std::vector<std::int32_t> haixuanPool{101, 201, 301, 401, 501, 601, 701, 801};
    std::vector<std::int32_t> jingxuanPool{102, 202, 402, 502, 901};
    std::int32_t pityCard = 404;
    // Premium draws counted up to the guaranteed card (the dev data's
    // "jingxuan_cishu_all").
    std::int32_t pityCount = 10;
    // A picked batch is replaced free after this long; a free premium draw
    // comes back after this long.
    std::uint64_t batchPeriodMs = 10 * 60 * 1000;
    std::uint64_t premiumPeriodMs = 24 * 60 * 60 * 1000;
    // The copper fee of a new batch per player level (the dev data's level
    // rows' `xuanxiu`) and the card capacity (level 9's 29 and VIP 2's 10).
    std::int32_t batchFeePerLevel = 100;
    std::int32_t cardCapacity = 39;
    std::mt19937 random{20261229};

    static msg::NewxuanxiuS2C defaultRecord();
};

using XuanxiuOp =
    std::function<void(const msg::VossaC2SProto& request, PlayerState& state, msg::VossaS2CProto& reply)>;

// "XuanxiuInitHandler_V2", "HaixuanChooseHandler_V2", "HaixuanRefreshHandler_V2",
// "JingxuanChooseHandler_V2", "HaixuanBatchChooseHandler_V2" and
// "JingxuanBatchChooseHandler_V2".
void addXuanxiuOps(HandlerTable<XuanxiuOp>& ops);

}  // namespace devserver
