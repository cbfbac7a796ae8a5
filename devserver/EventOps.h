// The events of the devserver's game server: its family of the player state
// (the running events' switches, the progress record, the stamina claims
// and the worship) and its handlers: the event list, the stamina claim and
// the worship, each refusing what the client checks. A later event page
// adds its handler to addEventOps and its state here.
#pragma once

#include <cstdint>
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
    // The switched-on events the list answers around the reply's time, a day
    // before it to a day after it (the merchant's switch follows
    // StageState::merchantOpen).
    std::vector<std::int32_t> runningEvents{3, 4, 5, 6, 7, 8};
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

    static msg::HuodongdetailS2C defaultDetail();
    static msg::HuodongS2C defaultHuodong();
};

// The claim window (1 or 2) open at local time `nowMs` on the devserver's
// clock, from the first second of its begin minute through the last second
// of its end minute; 0 when neither is open. A window text that does not
// read as "HH:MM~HH:MM" never opens.
int openClaimWindow(const EventState& events, std::uint64_t nowMs);

// The events chapter's starting state: no event switched on (the stamina and
// worship pages alone), stamina 60 below its limit, no claim made today,
// worship row 1 at day 2 of its 3, not worshipped today.
void addEventsChapterState(PlayerState& player);

// "GetHuodongListHandler", "Lingquhandler" and "CanBaihandler".
void addEventOps(GameServer& server);

}  // namespace devserver
