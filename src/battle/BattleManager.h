// The one object that starts and removes a battle: the battle type (which
// mode the current or last battle belongs to, whether its defenders are
// monsters), the battle root under the game root, the replay and the battle
// screen, and the signal that the battle is built.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/Signal.h"

namespace rt {
class DisplayObjectContainer;
class Stage;
}  // namespace rt

namespace xmldata {
struct Node_cloth;
}

namespace battle {

class BattleActionControl;
class BattleRoot;
class SceneFightProxy;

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
    // A fresh manager for the next test (battle type 1); a battle still
    // standing is removed first.
    static void resetInstance();

    BattleManager();
    ~BattleManager();
    BattleManager(const BattleManager&) = delete;
    BattleManager& operator=(const BattleManager&) = delete;

    // True for stage, adventure and boss battles: their defending cards of
    // `kapaiType` 0 are monsters.
    bool hasNPC() const;

    // Starts a battle of that type from the stored record: the battle root
    // goes onto `gameRoot`, and once it is on the stage (at once, while the
    // game root is) the layers, the replay and the screen are built,
    // battleInitCompleteSN fires and the battle tune plays.
    void startBattle(std::int32_t type, rt::Stage& stage,
                     const std::shared_ptr<rt::DisplayObjectContainer>& gameRoot);
    // Builds the battle in its root. A record the replay refuses builds no
    // screen, fires nothing and plays nothing; refusedReason tells why.
    void setBRoot(const std::shared_ptr<BattleRoot>& root);
    // Destroys the screen, tears the layers down, drops the root and kills
    // every tween, timeline and delayed call. The replay stays until the next
    // start. Safe from inside the screen's own callbacks.
    void removeBattle();

    // The replay of the current battle (the last one's after removal).
    const std::shared_ptr<BattleActionControl>& actionControl() const { return actionControl_; }
    const std::shared_ptr<SceneFightProxy>& sceneFight() const { return sceneFight_; }
    const std::shared_ptr<BattleRoot>& battleRoot() const { return bRoot_; }

    // Type of the current or last battle; 1 before the first.
    std::int32_t battleType = BT_Copy;
    // The smaller and the larger side of the stage when the battle started.
    double gameWidth = 640;
    double gameHeight = 960;
    // Why the last record was refused; empty when it was built.
    std::string refusedReason;
    rt::Signal<> battleInitCompleteSN;
    // The cloth row of the stage just fought, for the clothes-burst scene;
    // set by the battle switch, nullptr when there is none.
    std::shared_ptr<const xmldata::Node_cloth> baoyiCloth;

private:
    std::shared_ptr<BattleRoot> bRoot_;
    std::shared_ptr<SceneFightProxy> sceneFight_;
    std::shared_ptr<BattleActionControl> actionControl_;
};

// The battle switch's return to the normal screens (it rebuilds them and
// removes the battle); the screen calls it at the end and on skip. Until the
// switch installs its own, nothing happens.
void installEnterFlash(std::function<void()> enterFlash);
void enterFlash();

}  // namespace battle
