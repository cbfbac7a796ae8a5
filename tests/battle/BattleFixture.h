// A clean battle per test: the dev data in the table registry (read once),
// an empty store and dispatcher, the battle type and switch query at their
// defaults, and the player logged in as the scripted records' player. Records
// arrive as the devserver encodes them and the dispatcher merges them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace battle {
class BattleAction;
class BattleActionControl;
}  // namespace battle

namespace battletest {

class BattleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The named script as the game server's reply to a stage fight, decoded
    // and handed to the dispatcher, which merges it into the store; the
    // battle type is set to the script's.
    static void deliver(const std::string& scriptName);
    // A replay set up from the store.
    static std::shared_ptr<battle::BattleActionControl> replay();
};

// "kind skill main ..." as the golden texts write one record.
std::string recordText(const battle::BattleAction& record);
// The set-up lines (sides and cards), then per go() call until the first call
// in the end state "go N: S>T dir D" and its records, one per line.
std::string replayText(battle::BattleActionControl& control);

}  // namespace battletest
