// The event family's tier and merchant handlers of the devserver's game
// server: the level-race and recharge-reward claims, and the travelling
// merchant's fill-up and exchange, each refusing what the client checks.
// Their tables mirror the dev data's huodong_lv, huodong_chongzhi and
// huodong_shouji_duihuan; the claimed lists, recharge totals and fill-ups
// live in the event progress record (EventOps).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace devserver {

class GameServer;
struct PlayerState;

struct EventTierState {
    struct Reward {
        std::int32_t id = 0;
        std::int32_t num = 0;
    };
    struct LevelTier {
        std::int32_t id = 0;
        std::int32_t lv = 0;
        std::vector<Reward> items;
    };
    struct PayTier {
        std::int32_t id = 0;
        std::int32_t cash = 0;
        std::vector<Reward> items;
        Reward card;
    };
    struct Collection {
        std::int32_t id = 0;
        std::int32_t item = 0;
        std::int32_t num = 0;
        std::string rewardType;
        std::int32_t rewardId = 0;
        std::int32_t rewardNum = 0;
        std::int32_t price = 0;
        bool active = true;
    };
    std::vector<LevelTier> levelTiers{{1, 10, {{1001, 5}, {1002, 1}}},
                                      {2, 20, {{1001, 10}}},
                                      {3, 30, {{1001, 15}, {1002, 3}}},
                                      {4, 40, {{1001, 20}}},
                                      {5, 50, {}}};
    std::vector<PayTier> payTiers{{1, 100, {{1001, 5}}, {}},
                                  {2, 500, {{1001, 10}, {1005, 1}}, {}},
                                  {3, 1000, {{1005, 2}, {1004, 5}, {1006, 2}}, {202, 1}}};
    std::vector<Collection> collections{{1, 5001, 10, "item", 1005, 1, 5, true},
                                        {2, 5002, 20, "card", 202, 1, 10, true},
                                        {3, 5001, 5, "money", 0, 5000, 2, false}};
};

// The fill-ups a day allows.
inline constexpr std::int32_t kCollectSupplyMax = 10;

// The chapters' starting states: the level race and recharge rewards switched on, at
// level 30 with 400 recharged when the event began and 900 now; the merchant
// in town with 10 of item 5001 and 15 of 5002 and cash for a fill-up.
void addEventTiersChapterState(PlayerState& player);
void addMerchantChapterState(PlayerState& player);

// "OpenServerLvHandler", "OpenServerPayHandler", "CollectSupplyHandler" and
// "CollectExchangeHandler".
void addEventTierOps(GameServer& server);

}  // namespace devserver
