// The growth plan's handlers of the devserver's game server and its family
// of the player state: the plan record the init reply carries, the price,
// the VIP level needed and the rows (mirroring the dev data's consts
// "jihua_cash", "jihua_need_vip" and its jihua table).
#pragma once

#include <cstdint>
#include <vector>

#include "messages/VossaS2CProto.h"

namespace devserver {

class GameServer;
struct PlayerState;

struct GrowthState {
    struct PlanRow {
        std::int32_t id = 0;
        std::int32_t cash = 0;
        std::int32_t lvLimit = 0;
    };
    msg::ChengzhangS2C chengzhang = notBought();
    std::int32_t jihuaCash = 1000;
    std::int32_t jihuaNeedVip = 2;
    std::vector<PlanRow> planRows{{1, 100, 10}, {2, 200, 20}, {3, 300, 30}, {4, 500, 40}, {5, 1000, 50}};

    static msg::ChengzhangS2C notBought();
};

// The growth chapter's starting state: level 30, VIP at the plan's level,
// cash for the plan, not bought.
void addGrowthChapterState(PlayerState& player);

// "BuyChengzhangJihuaHandler" and "LingquChengzhangJihuaHandler".
void addGrowthOps(GameServer& server);

}  // namespace devserver
