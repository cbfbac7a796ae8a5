// The dev data's skill rules that the devserver's skill handlers apply: each
// kind's devour experience, copper and sale price (skill.xml), the
// experience of each level (skill_upgrade.xml), the devour factor and the
// card levels that open the three slots (const.xml), and the experience
// arithmetic over them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace devserver {

struct SkillRules {
    struct Kind {
        std::int32_t costMoney = 0;  // copper paid when devoured
        std::int32_t baseExp = 0;    // base_pro
        std::int32_t sellPrice = 0;
    };
    std::map<std::int32_t, Kind> kinds;
    // need_pro of levels 1 to N; N is the top level.
    std::vector<std::int32_t> needExp;
    double expPercent = 0.8;  // "skill_exp_percent"
    // "skill_unlock_lv1" to "skill_unlock_lv3".
    std::array<std::int32_t, 3> openLevels{1, 20, 40};

    std::int32_t topLevel() const { return static_cast<std::int32_t>(needExp.size()); }
    // The slots a card of that level has open.
    std::int32_t openSlots(std::int32_t cardLevel) const {
        return static_cast<std::int32_t>(std::count_if(openLevels.begin(), openLevels.end(),
                                                       [&](std::int32_t need) { return cardLevel >= need; }));
    }
    // The experience of the levels below plus that within the level.
    std::int64_t totalExp(std::int32_t level, std::int32_t exp) const {
        std::int64_t total = std::max(exp, 0);
        for (std::int32_t l = 1; l < level && l <= topLevel(); ++l)
            total += needExp[static_cast<std::size_t>(l - 1)];
        return total;
    }
    // int(total x factor) + base_pro: what the skill gives when devoured.
    std::int64_t devourExp(std::int32_t kind, std::int32_t level, std::int32_t exp) const {
        const auto it = kinds.find(kind);
        const std::int64_t base = it == kinds.end() ? 0 : it->second.baseExp;
        return static_cast<std::int64_t>(static_cast<double>(totalExp(level, exp)) * expPercent) + base;
    }
    // The level and experience a total reaches; the top level keeps no experience.
    std::pair<std::int32_t, std::int32_t> levelOf(std::int64_t total) const {
        std::int64_t below = 0;
        for (std::int32_t level = 1; level < topLevel(); ++level) {
            const std::int64_t need = needExp[static_cast<std::size_t>(level - 1)];
            if (total < below + need) return {level, static_cast<std::int32_t>(total - below)};
            below += need;
        }
        return {std::max(topLevel(), 1), 0};
    }
};

// The rules of assets/devdata/: skill.xml, skill_upgrade.xml and const.xml.
inline SkillRules devSkillRules() {
    SkillRules rules;
    const SkillRules::Kind plain{200, 20, 100};
    const SkillRules::Kind composed{600, 60, 300};
    for (const std::int32_t kind : {0, 1, 2}) rules.kinds[kind] = plain;
    for (std::int32_t kind = 1001; kind <= 1014; ++kind) rules.kinds[kind] = composed;
    for (const std::int32_t kind : {2001, 2002, 2003}) rules.kinds[kind] = composed;
    rules.kinds[1101] = {400, 40, 200};
    for (std::int32_t level = 1; level <= 10; ++level) rules.needExp.push_back(100 * level);
    return rules;
}

// The skill family of the devserver's player state (SkillOps): its rules, and
// the scripted outcomes of the next upgrades. The skill records themselves
// are the card family's (CardState::skills), which the init reply carries.
struct SkillState {
    SkillRules skillRules = devSkillRules();
    // The next skill upgrade fails (1002) while set; before it, whether each
    // of the next upgrades fails, taken in turn.
    bool failNextSkillUpgrade = false;
    std::deque<bool> skillUpgradeFails;
};

}  // namespace devserver
