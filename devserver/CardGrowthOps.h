// The devserver's card growth handlers: level-up by devouring and evolution,
// from the scripted player state and its card rules; each refuses what the
// client checks before it sends.
#pragma once

#include <cstdint>
#include <map>

#include "devserver/GameServer.h"
#include "devserver/Refusals.h"

namespace devserver {

// Refusals: no such live main card, fodder that is missing, deployed, the
// main card itself or more than six, a main card at its cap (level-up) or
// below it or of a kind that does not evolve (evolution), short copper,
// short materials or pills, a deployed main card or material.
inline constexpr std::int32_t kGrowNoCardCode = refusal::kInvalidOper;
inline constexpr std::int32_t kGrowFodderCode = refusal::kInvalidOper;
inline constexpr std::int32_t kGrowLevelCode = refusal::kLevelNotReached;
inline constexpr std::int32_t kGrowMoneyCode = refusal::kUserMoneyLow;
inline constexpr std::int32_t kGrowMaterialCode = refusal::kNotResource;
inline constexpr std::int32_t kGrowPillCode = refusal::kNotResource;
inline constexpr std::int32_t kGrowDeployedCode = refusal::kInvalidOper;

// The dev data's kapai rows as the growth handlers read them.
std::map<std::int32_t, CardRules::Kind> devCardKinds();

// "CardLevelUpHandelr": the fodder deleted, the main card's experience and
// levels raised, the copper of the fodder's `hecheng_price` taken.
// "CardJinhuaHandler": the main card and its materials deleted, the evolved
// card added with `modifyType` 1 at its starting level, wearing the main
// card's equipment and armed skills, pills and copper taken.
void addCardGrowthOps(GameServer& server);

}  // namespace devserver
