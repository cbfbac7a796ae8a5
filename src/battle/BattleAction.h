// One step for the battle screen to show: a death, birth, skill or
// clothes-burst record with the cards involved and their snapshots before and
// after, and the differences between them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "battle/KapaiAttr.h"

namespace battle {

class BattleEnity;
class BattleSkill;

class BattleAction {
public:
    static constexpr std::int32_t AT_Die = 1;
    static constexpr std::int32_t AT_Birth = 2;
    static constexpr std::int32_t AT_Skill = 3;
    static constexpr std::int32_t AT_Baoyi = 4;

    explicit BattleAction(std::int32_t kind, std::shared_ptr<const BattleSkill> shown = nullptr);

    // Keeps the cards and takes their opening snapshots.
    void setInitAttr(const std::shared_ptr<BattleEnity>& main,
                     const std::shared_ptr<BattleEnity>& minor = nullptr);
    // Takes the closing snapshots and the differences (closing minus opening);
    // a later call replaces those of an earlier one.
    void setFinallyAttr(const std::shared_ptr<BattleEnity>& main,
                        const std::shared_ptr<BattleEnity>& minor = nullptr);

    std::int32_t type = 0;
    KapaiAttr mainKapiAttr;
    std::optional<KapaiAttr> minorKapaiAttr;
    std::optional<KapaiAttr> derMainKapaiAttr;
    std::optional<KapaiAttr> derMinorKapaiAttr;
    std::optional<KapaiAttr> finalMainKapaiAttr;
    std::optional<KapaiAttr> finalMinorKapaiAttr;
    std::shared_ptr<BattleEnity> mainKapai;
    std::shared_ptr<BattleEnity> minorKapai;
    std::shared_ptr<const BattleSkill> skill;
};

}  // namespace battle
