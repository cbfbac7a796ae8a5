// The battle manager's record of the battle type: which mode the current (or
// last) battle belongs to and whether its defenders are monsters. Starting and
// removing a battle arrive with the battle screen.
#pragma once

#include <cstdint>

namespace battle {

class BattleManager {
public:
    static constexpr std::int32_t BT_Copy = 1;
    static constexpr std::int32_t BT_Lueduo = 2;
    static constexpr std::int32_t BT_Leitai = 3;
    static constexpr std::int32_t BT_Maoxian = 4;
    static constexpr std::int32_t BT_Boss = 5;
    static constexpr std::int32_t BT_Monv = 6;
    static constexpr std::int32_t BT_JinkuangQugan = 7;
    static constexpr std::int32_t BT_JinkuangLveduo = 8;

    // The manager; created on first use.
    static BattleManager& instance();
    // A fresh manager for the next test (battle type 1).
    static void resetInstance();

    // True for stage, adventure and boss battles: their defending cards of
    // `kapaiType` 0 are monsters.
    bool hasNPC() const;

    // Type of the current or last battle; 1 before the first.
    std::int32_t battleType = BT_Copy;
};

}  // namespace battle
