// What the card operation and card view windows share: the level-up and
// evolve hand-overs into the heroine scene, with their refusals, and the
// details opener.
#pragma once

#include <any>
#include <memory>

namespace models {
class CardData;
}

namespace view::cardops {

inline constexpr const char* MaxLevelTip = "当前卡牌已达到最高等级，无法继续升级";
inline constexpr const char* CannotEvolveTip = "卡牌不能进化";
inline constexpr const char* BelowCapTip = "不能进化";

// At the level cap: floats MaxLevelTip and returns false. Otherwise opens the
// heroine scene when it is not open, switches it to the level-up tab with the
// card and returns true (the caller closes itself).
bool levelUp(const std::shared_ptr<models::CardData>& card);
// A kind that cannot evolve floats CannotEvolveTip; a card below its cap
// BelowCapTip (level, cap); both return false. Otherwise as levelUp, to the
// evolve tab.
bool evolve(const std::shared_ptr<models::CardData>& card);
// Opens the card details with this parameter (a card or a card row).
void details(const std::any& cardOrRow);

}  // namespace view::cardops
