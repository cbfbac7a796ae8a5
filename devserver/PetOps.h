// The mount family's handlers: unlocking a stable slot for cash, a mount's
// level-up for its level's pills and copper with a scripted verdict,
// release for soul pills, and placing a mount in a slot or taking it out,
// on the account's state and its mount rules (PetRules.h). Each refuses,
// with a code of the client's result-code table, what the client checks
// before it sends.
#pragma once

#include <cstdint>

#include "devserver/PetRules.h"
#include "devserver/Refusals.h"

namespace devserver {

class GameServer;
struct PlayerState;

// Refusals: no such live mount (PET_NOT_EXISTS), a locked slot
// (SHOULAN_LOCKED), a slot unlocked already (ALREADY_UNLOCK), pills short
// (SHOUHUNDAN_NOT_ENOUGH), a mount to take out in no slot
// (PET_NOT_IN_SHOULAN), copper short (USER_MONEY_LOW), cash short
// (USER_CASH_LOW), the player below a slot's level (USER_LEVEL_LOW);
// anything else (INVALIED_OPER): a slotted mount's release, a second of a
// kind in the stable, the top level, a slot or placement that names nothing.
inline constexpr std::int32_t kPetMissingCode = refusal::kPetNotExists;
inline constexpr std::int32_t kPetSlotLockedCode = refusal::kStableSlotLocked;
inline constexpr std::int32_t kPetSlotOpenCode = refusal::kAlreadyUnlocked;
inline constexpr std::int32_t kPetPillsShortCode = refusal::kSoulPillsShort;
inline constexpr std::int32_t kPetNotStabledCode = refusal::kPetNotStabled;
inline constexpr std::int32_t kPetMoneyShortCode = refusal::kUserMoneyLow;
inline constexpr std::int32_t kPetCashShortCode = refusal::kUserCashLow;
inline constexpr std::int32_t kPetLevelLowCode = refusal::kUserLevelLow;
inline constexpr std::int32_t kPetInvalidCode = refusal::kInvalidOper;
// The verdicts of a level-up, either way applied.
inline constexpr std::int32_t kPetLevelUpSuccess = 1101;
inline constexpr std::int32_t kPetLevelUpFailed = 1102;

// "UnlockPetHandler": the slot joins `jieshuoLanwei` and its cash is taken,
// answered with both. "PetLevelUpHandler": the level's pills and copper
// taken, the next verdict applied (a failure raises the rate, a success
// starts the new level at the start rate), answered with the pills, the
// copper and the record. "PetFangShengHandler": the spare mount deleted
// (modify kind -1) for fangsheng_num + 2 x the pills of the levels below.
// "PetBuzhenHandler": the one pair's mount into its slot, the slot's former
// mount out. "PetRemoveHandler": the mount out of its slot.
void addPetOps(GameServer& server);

// fangsheng_num of the kind + 2 x the pills of the levels below `level`, in 64 bits.
std::int64_t petReleaseRefund(const PetRules& rules, std::int32_t kind, std::int32_t level);

// The mounts chapter's additions to the established player: level 30, cash
// 100 or more, slots 1 and 2 open, 赤兔 (1) at level 2 in slot 1, 白马 (2)
// spare, 绝影 (3, kind 4) at level 3 spare, pills and copper, and the next
// two level-ups scripted: a failure, then a success.
void addMountsChapterState(PlayerState& player);

}  // namespace devserver
