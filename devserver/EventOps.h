// The events of the devserver's game server: its family of the player state
// (the running events' switches, the progress record, the stamina claims
// and the worship) and its handlers: the event list, the stamina claim and
// the worship, each refusing what the client checks. A later event page
// adds its handler to addEventOps and its state here.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "devserver/Refusals.h"
#include "messages/VossaS2CProto.h"

namespace devserver {

class GameServer;
struct PlayerState;

// Refusals of the event requests.
constexpr std::int32_t kLingquTimeCode = refusal::kLingquTimeError;  // outside both claim windows
constexpr std::int32_t kLingquMaxCode = refusal::kLingquMax;         // the window's claims used up
constexpr std::int32_t kLingquFullCode = refusal::kTiliFull;         // stamina already full
constexpr std::int32_t kCanbaiDoneCode = refusal::kRepeatedOper;     // worshipped today already

// Refusals of the event games.
constexpr std::int32_t kEventGameInvalidCode =
    refusal::kInvalidOper;  // outside the period, a drawn or unknown slot
constexpr std::int32_t kEventGameUsedUpCode = refusal::kLingquMax;  // the scratches, bets or cards used up
constexpr std::int32_t kEventGameCashCode = refusal::kUserCashLow;  // too little cash

// The event ids of the games in the event table.
constexpr std::int32_t kLabaEvent = 5;
constexpr std::int32_t kZhuanpanEvent = 6;
constexpr std::int32_t kChoukaEvent = 7;
constexpr std::int32_t kGuagualeEvent = 8;

// A prize row of the scratch card or the wheel as the dev data has it.
struct EventPrizeRow {
    std::int32_t id = 0;
    std::string rewardType;
    std::int32_t itemId = 0;
    std::int32_t itemNum = 0;
    std::int32_t cash = 0;
    std::int32_t money = 0;
    std::int32_t dropWeight = 0;
};

// A bet row: its cash and the range of its win.
struct BetRow {
    std::int32_t costCash = 0;
    std::int32_t rewardMin = 0;
    std::int32_t rewardMax = 0;
};

// The games' rules and outcomes: the dev data's prize and bet tables mirrored,
// a seeded source, and the outcomes a walk fixes.
struct EventGameRules {
    std::vector<EventPrizeRow> guagualeRows{{1, "cash", 0, 0, 100, 0, 10},   {2, "money", 0, 0, 0, 20000, 10},
                                            {3, "item", 1001, 3, 0, 0, 10},  {4, "item", 1005, 1, 0, 0, 10},
                                            {5, "card", 301, 1, 0, 0, 10},   {6, "yongqi", 0, 10, 0, 0, 10},
                                            {7, "skill", 1001, 1, 0, 0, 10}, {8, "equip", 2001, 1, 0, 0, 10}};
    // The consts "guagualeCount" and "guagualeCostCash"; prizes per scratch.
    std::int32_t guagualeAllowed = 3;
    std::int32_t guagualeCostCash = 20;
    std::int32_t guagualePrizes = 2;
    std::vector<BetRow> betRows{{50, 50, 150}, {100, 100, 300}, {200, 200, 600}};
    std::vector<EventPrizeRow> zhuanpanRows{
        {1, "cash", 0, 0, 50, 0, 1},    {2, "money", 0, 0, 0, 10000, 1}, {3, "item", 1001, 5, 0, 0, 1},
        {4, "item", 1005, 1, 0, 0, 1},  {5, "card", 301, 1, 0, 0, 1},    {6, "pet", 2, 1, 0, 0, 1},
        {7, "skill", 1002, 1, 0, 0, 1}, {8, "equip", 2002, 1, 0, 0, 1},  {9, "shengwang", 0, 500, 0, 0, 1},
        {10, "tili", 0, 30, 0, 0, 1}};
    // The scratch card's six prize rows on offer and the flip's six slots
    // (the card kind, and the owned card once drawn); the progress record's
    // lists are written from them.
    std::vector<std::int32_t> guagualeOffered{1, 2, 3, 4, 5, 6};
    struct ChoukaSlot {
        std::int32_t xid = 0;
        double cid = 0;
    };
    std::vector<ChoukaSlot> choukaSlots;
    std::int32_t choukaCost = 10;
    std::int32_t choukaAllCost = 40;
    // The second and later spins' price.
    std::int32_t zhuanpanPrice = 20;
    std::mt19937 random{20261231};
    // Outcomes fixed by a walk's starting state: the bet's win, the wheel's
    // prize row and the scratch's prize rows.
    std::optional<std::int32_t> fixedBetWin;
    std::optional<std::int32_t> fixedWheelPrize;
    std::vector<std::int32_t> fixedScratchPrizes;
};

// One row of the worship table as the dev data has it.
struct CanbaiRow {
    std::int32_t id = 0;
    std::int32_t day = 0;
    std::int32_t item = 0;
    std::int32_t skill = 0;
    std::int32_t pet = 0;
    std::int32_t equip = 0;
    std::int32_t rewardMoney = 0;
};

// The event family of the player state.
struct EventState {
    // The switched-on events the list answers around the time of its first
    // reply, a day before it to a day after it, the same in every later reply
    // (the merchant's switch follows StageState::merchantOpen).
    std::vector<std::int32_t> runningEvents{3, 4, 5, 6, 7, 8};
    // The time of the list's first reply (ms); 0 before it.
    std::uint64_t listTimeMs = 0;
    msg::HuodongdetailS2C huodongdetail = defaultDetail();
    // Today's claims and the worship: row 1, no day counted, never worshipped.
    msg::HuodongS2C huodong = defaultHuodong();
    // The claim windows, the claims per window and the stamina per claim (the
    // dev data's consts "lingqu_time_noon", "lingqu_time_afternoon",
    // "lingqu_limit_count" and "lingqu_tili_num").
    std::string noonWindow = "12:00~14:00";
    std::string afternoonWindow = "18:00~20:00";
    std::int32_t lingquLimit = 1;
    std::int32_t lingquTili = 50;
    // The dev data's worship table.
    std::vector<CanbaiRow> canbaiRows{
        {1, 3, 1005, 0, 0, 0, 1000}, {2, 5, 0, 1002, 0, 0, 2000}, {3, 7, 0, 0, 1, 2003, 3000}};

    EventGameRules games;

    static msg::HuodongdetailS2C defaultDetail();
    static msg::HuodongS2C defaultHuodong();
};

// The claim window (1 or 2) open at local time `nowMs` on the devserver's
// clock, from the first second of its begin minute through the last second
// of its end minute; 0 when neither is open. A window text that does not
// read as "HH:MM~HH:MM" never opens.
int openClaimWindow(const EventState& events, std::uint64_t nowMs);

// Writes the games' lists and prices into the progress record.
void syncEventGames(EventState& events);

// The events chapter's starting state: no event switched on (the stamina and
// worship pages alone), stamina 60 below its limit, no claim made today,
// worship row 1 at day 2 of its 3, not worshipped today.
void addEventsChapterState(PlayerState& player);

// The event games chapter's starting state: the four games running, cash,
// six cards dealt, the bet's win 123, the wheel's prize the card row 5 and
// a scratch of three prizes.
void addEventGamesChapterState(PlayerState& player);

// "GetHuodongListHandler", "Lingquhandler" and "CanBaihandler", then the games'.
void addEventOps(GameServer& server);
// "GuagualeRewardHandler", "CaishenRewardhandler", "ChoukaHandler",
// "ChoukaAllHandler" and "ZhuanpanHandler".
void addEventGameOps(GameServer& server);

}  // namespace devserver
