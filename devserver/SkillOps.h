// The skill family's handlers: arm and remove a card's skills, upgrade a
// skill by devouring others and sell one, on the account's state and its
// skill rules (SkillRules.h). Refusals carry the client's own result codes.
#pragma once

#include <cstdint>

#include "devserver/Refusals.h"

namespace devserver {

class GameServer;
struct PlayerState;

// A skill the request names is missing or deleted.
inline constexpr std::int32_t kSkillNotExistsCode = refusal::kSkillNotExists;
// A missing card, the top level, a closed slot, two skills of a kind, an
// armed skill devoured or sold, a text that names nothing.
inline constexpr std::int32_t kSkillInvalidCode = refusal::kInvalidOper;
// The fodder's copper is more than the player has.
inline constexpr std::int32_t kSkillMoneyLowCode = refusal::kUserMoneyLow;
// The results of a skill upgrade, either way.
inline constexpr std::int32_t kSkillUpgradeSuccess = 1001;
inline constexpr std::int32_t kSkillUpgradeFailed = 1002;

// "SkillArmHandler": the card holds exactly the placement's skills in its
// open slots afterwards (a skill taken from another card leaves it);
// "SkillRemoveHandler": the card's skill comes off; "SkillUpgradeHandler":
// the fodder is deleted, its devour experience added to the main skill's
// total and its copper taken, answered 1001, or 1002 when the skill state
// scripts a failure (the fodder gone, the main skill unchanged);
// "SkillSellhandler": the skill is deleted for its kind's sale price.
void addSkillOps(GameServer& server);

// The skills chapter's additions to the established player: spare skills to
// arm (7, 回春 1005) and sell (8, 破军 1006), fodder (5, 疾风步 1004; 6 and 9,
// 经验书 1101) and a second upgrade that fails.
void addSkillsChapterState(PlayerState& player);

}  // namespace devserver
