// The devserver's rules for strengthening and refining equipment, as the dev
// data's equip and equipEnhance tables have them, and the outcomes of the
// next strengthens that a test or a walk scripts.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace devserver {

// One equipment kind: its star, the re-roll stones refining gives, and its
// main stat (the first of atk, hp, def, speed above 0; empty for none).
struct EquipKindRule {
    std::int32_t star = 1;
    std::int32_t xilianshiPrice = 0;
    std::string mainStat;
};

// One re-roll row (by star): the cap at level 1 and per level, the stones of
// a re-roll and the cash of the cash way.
struct XilianRule {
    std::int32_t shangxian = 0;
    std::int32_t shangxianUp = 0;
    std::int32_t costShi = 0;
    std::int32_t costCash = 0;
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
    // The re-roll rows by star, the stone factor of the stones-only way
    // ("xilian_beishu", whole) and the copper of the copper way by player
    // level (row L - 1 is level L's; 0 past the last).
    std::map<std::int32_t, XilianRule> xilian;
    std::int32_t xilianBeishu = 2;
    std::vector<std::int32_t> xilianMoney;
};

// The dev data's equipment rules (EquipOps.cpp).
EquipRules devEquipRules();

// The equipment family of the devserver's player state (EquipOps): its rules,
// the scripted outcomes of the next strengthens and the re-rolls' source. The piece records are
// the card family's (CardState::equips), which the init reply carries.
struct EquipState {
    EquipRules equipRules = devEquipRules();
    // The seeded source of the re-roll proposals.
    std::mt19937 xilianRandom{20261230};
};

}  // namespace devserver
