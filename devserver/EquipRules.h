// The devserver's rules for strengthening and refining equipment, as the dev
// data's equip and equipEnhance tables have them, and the outcomes of the
// next strengthens that a test or a walk scripts.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

namespace devserver {

// One equipment kind: its star and the re-roll stones refining gives.
struct EquipKindRule {
    std::int32_t star = 1;
    std::int32_t xilianshiPrice = 0;
};

// One enhance row (its level is its place from 1): the strengthen step's
// copper, the refining copper, the factors by star (star 5 whole) and the
// player level that strengthening from it needs.
struct EquipLevelRule {
    std::int32_t moneyPrice = 0;
    std::int32_t sellPrice = 0;
    std::array<double, 5> starFactors{1, 1, 1, 1, 1};
    std::int32_t needLevel = 1;
};

// A strengthen's outcome: the record's modify kind (11 level kept, 12 one
// level, 13 a crit of `levels`) and the levels gained.
struct EquipOutcome {
    std::int32_t modifyType = 12;
    std::int32_t levels = 1;
};

struct EquipRules {
    std::map<std::int32_t, EquipKindRule> kinds;
    // Row L - 1 is level L's; the last row's level is the top.
    std::vector<EquipLevelRule> levels;
    // The re-roll stone's item id (constant "xilianshi_id").
    std::int32_t xilianshiItem = 1004;
    // The next strengthens' outcomes, taken in turn; a plain success once empty.
    std::deque<EquipOutcome> outcomes;
};

// The dev data's equipment rules (EquipOps.cpp).
EquipRules devEquipRules();

// The equipment family of the devserver's player state (EquipOps): its rules
// and the scripted outcomes of the next strengthens. The piece records are
// the card family's (CardState::equips), which the init reply carries.
struct EquipState {
    EquipRules equipRules = devEquipRules();
};

}  // namespace devserver
