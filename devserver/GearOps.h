// The skill compose and mount handlers of the card family: compose skills,
// level up, release, place and remove mounts (the skills' arm, remove,
// upgrade and sale are SkillOps', the equipment's EquipOps'). Each
// answers the records that changed and the player's changed money, or refuses.
#pragma once

#include <cstdint>

#include "devserver/Refusals.h"

namespace devserver {

class GameServer;

// Refusals: the skill or mount is missing or deleted; a mount is stabled
// where that forbids the request, or a mount to take out is not stabled; a position that is closed,
// a second of a kind, or a text that names nothing; a stable slot locked;
// fragments, soul pills or copper short; the top level reached.
inline constexpr std::int32_t kGrowthSkillMissingCode = refusal::kSkillNotExists;
inline constexpr std::int32_t kGrowthPetMissingCode = refusal::kPetNotExists;
inline constexpr std::int32_t kGrowthInUseCode = refusal::kInvalidOper;
inline constexpr std::int32_t kGrowthNotStabledCode = refusal::kPetNotStabled;
inline constexpr std::int32_t kGrowthRuleCode = refusal::kInvalidOper;
inline constexpr std::int32_t kGrowthStableLockedCode = refusal::kStableSlotLocked;
inline constexpr std::int32_t kGrowthFragmentsShortCode = refusal::kNotResource;
inline constexpr std::int32_t kGrowthPillsShortCode = refusal::kSoulPillsShort;
inline constexpr std::int32_t kGrowthMoneyShortCode = refusal::kUserMoneyLow;
inline constexpr std::int32_t kGrowthTopCode = refusal::kInvalidOper;
// The results of a mount level-up, either way.
inline constexpr std::int32_t kPetLevelUpSuccess = 1101;
inline constexpr std::int32_t kPetLevelUpFailed = 1102;

void addGearOps(GameServer& server);

}  // namespace devserver
