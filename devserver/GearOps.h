// The skill compose handler of the card family (the skills' arm, remove,
// upgrade and sale are SkillOps', the equipment's EquipOps', the mounts'
// PetOps'). It answers the records that changed, or refuses.
#pragma once

#include <cstdint>

#include "devserver/Refusals.h"

namespace devserver {

class GameServer;

// Refusals: the skill kind composes from nothing; a fragment is short.
inline constexpr std::int32_t kGrowthSkillMissingCode = refusal::kSkillNotExists;
inline constexpr std::int32_t kGrowthFragmentsShortCode = refusal::kNotResource;

void addGearOps(GameServer& server);

}  // namespace devserver
