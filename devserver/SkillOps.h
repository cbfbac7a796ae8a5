// The devserver's skill handlers: arm and remove a card's skills, upgrade a
// skill by devouring others and sell one, from the scripted player state and
// the dev data's skill rules. Refusals carry the client's own result codes.
#pragma once

#include <cstdint>

#include "devserver/GameServer.h"
#include "devserver/SkillRules.h"

namespace devserver {

// SKILL_NOT_EXISTS: a skill the request names is missing or deleted.
inline constexpr std::int32_t kSkillNotExistsCode = -23;
// INVALIED_OPER: a missing card, the top level, a closed slot, two skills of
// a kind, an armed skill devoured or sold, a text that names nothing.
inline constexpr std::int32_t kSkillInvalidCode = -12;
// USER_MONEY_LOW: the fodder's copper is more than the player has.
inline constexpr std::int32_t kSkillMoneyLowCode = -4;

// "SkillArmHandler": the card holds exactly the placement's skills in its
// open slots afterwards (a skill taken from another card leaves it);
// "SkillRemoveHandler": the card's skill comes off; "SkillUpgradeHandler":
// the fodder is deleted, its devour experience added to the main skill's
// total and its copper taken, answered 1001, or 1002 when the player's
// growth rules script a failure (the fodder gone, the main skill unchanged);
// "SkillSellhandler": the skill is deleted for its kind's sale price.
void addSkillOps(HandlerTable<GameOp>& ops, SkillRules rules = devSkillRules());

// What the client's skills walk needs beside the established player's
// skills: spare skills to arm (7, 回春 1005) and sell (8, 破军 1006), fodder
// (5, 天雷 1004; 6 and 9, 经验书 1101) and a second upgrade that fails.
void addSkillsWalkState(PlayerState& player);

}  // namespace devserver
