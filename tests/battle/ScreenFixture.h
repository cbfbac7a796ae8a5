// A battle screen per test: a runtime on a virtual clock at 30 frames per
// second, the frame tick service, the art library, a fixture game root on
// the stage, and a fixture return (the battle switch's) that removes the
// battle. Records come from the devserver's scripts as in BattleTest.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "runtime/Runtime.h"

namespace devserver {
struct BattleRecord;
}
namespace rt {
class Sprite;
}
namespace battle {
class SceneFightProxy;
}

namespace battletest {

class FightScreenTest : public BattleTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The record as the game server's reply, merged into the store.
    static void deliverRecord(const devserver::BattleRecord& record);
    // Delivers the script and starts its battle on the game root.
    void start(const std::string& scriptName);
    void startRecord(const devserver::BattleRecord& record);

    // Seconds on the tween clock since the battle was started.
    double elapsed() const;
    void frames(int n) { runtime->runFrames(n); }
    // Frames until `done` holds (checked after each frame); false after `limit` frames.
    bool runUntil(const std::function<bool()>& done, int limit = 3000);
    // Frames until `done`, then the elapsed time at which it first held; -1 if never.
    double timeWhen(const std::function<bool()>& done, int limit = 3000);
    battle::SceneFightProxy* screen() const;
    // Taps the stage at a design point.
    void tap(double x, double y);

    // Stand-in animations for every action: a timeline of `seconds`; an
    // entry brings a card view in from beside its slot, fills the side's
    // panel and scrolls its strip; a death marks the portrait and takes the
    // card view off. Each is logged as it is built, starts and ends.
    struct ShowLog {
        std::int32_t kind = 0;
        bool gongji = false;
        bool sync = false;
        double built = -1, start = -1, end = -1;
        std::uint64_t builtFrame = 0, startFrame = 0, endFrame = 0;
    };
    void installFixtureAnimations(double seconds = 0.5);
    std::vector<ShowLog> shows;

    std::unique_ptr<rt::Runtime> runtime;
    std::shared_ptr<rt::Sprite> gameRoot;
    // Calls of the fixture return, and the frame of the last one.
    int returns = 0;
    // Runs in the fixture return before the battle is removed.
    std::function<void()> beforeReturn;
    std::uint64_t returnFrame = 0;
    double startTime = 0;
};

}  // namespace battletest
