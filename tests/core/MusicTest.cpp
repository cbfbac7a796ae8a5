/*
 * Drives the music service through its switches, play and stop, and judges it by the log the sound
 * player keeps of its requests. The fixture ties the service to a runtime's stage and loads a
 * four-row sound table. Expectations read only the log entries added since the previous read, so
 * each depends on the reads before it. The wanted music and the sounding music are checked apart,
 * because a switch, a stop or an inactive application silences the second without changing the
 * first.
 */
#include "core/Music.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "global/GlobalRef.h"
#include "runtime/Runtime.h"
#include "runtime/SoundManager.h"

namespace {

using core::Music;
using global::GlobalRef;
using Log = std::vector<std::string>;

// Tail of the logged request for background music; its last number is the largest signed 32-bit
// integer.
const std::string LOOPED = " 1 0 2147483647";

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Music and the sound player keep static state that outlives a fixture, so both are
        // emptied before each test as well as after it.
        rt::SoundManager::reset();
        Music::reset();
        GlobalRef::setStage(runtime.stage());
        Music::initSound();
        Music::installSoundTable([] {
            return std::vector<core::SoundRow>{
                {"win", "a.mp3"}, {"bg", "bg.mp3"}, {"battle", "battle.mp3"}, {"win", "b.mp3"}};
        });
        Music::LoadSoundXmlMaterial();
    }
    void TearDown() override {
        Music::reset();
        GlobalRef::reset();
        rt::SoundManager::reset();
    }

    // What the sound player was asked since the last call.
    Log asked() {
        // Copies the entries from index seen_ on and moves seen_ to the end: with three entries
        // logged and seen_ at 1 it returns the last two and sets seen_ to 3. The log must not
        // shrink between calls, or the start would lie past the end.
        const Log& all = rt::SoundManager::getInstance().log();
        Log fresh(all.begin() + static_cast<long>(seen_), all.end());
        seen_ = all.size();
        return fresh;
    }
    // Runs a frame after the change, so an expectation covers the change together with the frame
    // that follows it.
    void setActive(bool active) {
        runtime.setActive(active);
        runtime.frame();
    }
    static bool sounds(const std::string& key) { return rt::SoundManager::getInstance().isPlaying(key); }

    rt::Runtime runtime;
    std::size_t seen_ = 0;
};

TEST_F(MusicTest, RegistersTheLoadingMusicAndEveryTableRow) {
    auto& manager = rt::SoundManager::getInstance();
    EXPECT_EQ(manager.fileOf(Music::MC_Loading), Music::LOADING_FILE);
    EXPECT_EQ(manager.fileOf("win"), "b.mp3") << "a later row replaces the file";
    EXPECT_TRUE(Music::isKnownSound("battle"));
    EXPECT_FALSE(Music::isKnownSound(Music::MC_Loading)) << "registered, but not by the table";

    // The new table has no "win", so that key can only be known from the first parse.
    Music::installSoundTable([] { return std::vector<core::SoundRow>{{"lose", "l.mp3"}}; });
    Music::LoadSoundXmlMaterial();
    EXPECT_TRUE(Music::isKnownSound("lose"));
    EXPECT_TRUE(Music::isKnownSound("win")) << "a later parse adds and never empties";
}

TEST_F(MusicTest, TheWantedMusicSoundsOnlyWithTheSwitchOn) {
    Music::play("bg");
    EXPECT_EQ(Music::curBackMusic, "bg");
    EXPECT_EQ(asked(), Log{}) << "switch off: wanted, silent";

    Music::changeYinyueSwitch(true);
    EXPECT_EQ(asked(), Log{"play bg" + LOOPED});
    EXPECT_TRUE(sounds("bg"));

    Music::play("battle");
    EXPECT_EQ(asked(), (Log{"stop bg", "play battle" + LOOPED}));

    Music::changeYinyueSwitch(false);
    EXPECT_EQ(asked(), Log{"stop battle"});
    EXPECT_EQ(Music::curBackMusic, "battle") << "the switch does not change the wanted music";

    // "battle" has been silent since the switch went off, yet a second stop for it is logged: play
    // stops the previously wanted key without asking whether it sounds, then merely records the
    // new one.
    Music::play("bg");
    EXPECT_EQ(asked(), Log{"stop battle"}) << "the old one is stopped even when silent";
    EXPECT_FALSE(sounds("bg"));
}

TEST_F(MusicTest, ASwitchWithoutWantedMusicPlaysNothing) {
    Music::changeYinyueSwitch(true);
    Music::changeYinyueSwitch(false);
    EXPECT_EQ(asked(), Log{});
    EXPECT_EQ(Music::curBackMusic, "");
}

TEST_F(MusicTest, PlayingTheCurrentKeyDoesNothingAlsoAfterStop) {
    Music::changeYinyueSwitch(true);
    Music::play("bg");
    Music::play("bg");
    EXPECT_EQ(asked(), Log{"play bg" + LOOPED}) << "the second play changes nothing";

    Music::stop("bg");
    // The key still equals the wanted music, which stop left in place, so this counts as a repeat
    // and sends nothing. Only the switch below starts it again, although it was already on.
    Music::play("bg");
    EXPECT_EQ(asked(), Log{"stop bg"});
    EXPECT_FALSE(sounds("bg"));
    EXPECT_EQ(Music::curBackMusic, "bg") << "stop leaves the wanted music";

    Music::changeYinyueSwitch(true);  // the switch brings the stopped music back
    EXPECT_EQ(asked(), Log{"play bg" + LOOPED});
}

TEST_F(MusicTest, EffectsOnlyForTableKeysWithTheSwitchOnWhileActive) {
    struct Case {
        const char* what;
        bool fxSwitch;
        std::string key;
        bool louder;
        Log expected;
    };
    // The music switch stays off in all rows, so effects depend on their own switch alone. "lose"
    // is loaded by another test; Music::reset() has to forget it for the last row to hold when the
    // tests share a process.
    const std::vector<Case> cases = {
        {"table key", true, "win", false, {"fx win 1"}},
        {"table key, over the music", true, "win", true, {"fx win 1.2"}},
        {"switch off", false, "win", false, {}},
        {"registered at start-up, not by the table", true, Music::MC_Loading, false, {}},
        {"not registered at all", true, "lose", true, {}},
    };
    for (const Case& c : cases) {
        Music::changeYinxiaoSwitch(c.fxSwitch);
        c.louder ? Music::playFxDownBackMusic(c.key) : Music::playFX(c.key);
        EXPECT_EQ(asked(), c.expected) << c.what;
    }
}

TEST_F(MusicTest, TheBackgroundPausesAllAndTheReturnAsksForTheMusicAgain) {
    Music::changeYinyueSwitch(true);
    Music::changeYinxiaoSwitch(true);
    Music::play("bg");
    Music::playFX("win");
    // The result is dropped on purpose: the call only moves the read position past the requests
    // made to reach the starting state.
    asked();

    setActive(false);
    EXPECT_EQ(asked(), Log{"pauseAll"});
    EXPECT_FALSE(sounds("bg"));

    Music::playFX("win");
    Music::play("battle");
    EXPECT_EQ(asked(), Log{"stop bg"}) << "no effect, and the new music only recorded";
    EXPECT_EQ(Music::curBackMusic, "battle");

    setActive(true);
    // The music asked for is the one wanted at the return, "battle", not the "bg" that sounded
    // when the application went inactive.
    EXPECT_EQ(asked(), (Log{"resumeAll", "play battle" + LOOPED})) << "the effect is not played later";
    EXPECT_TRUE(sounds("battle"));
    EXPECT_EQ(Music::curBackMusic, "battle");
}

TEST_F(MusicTest, TheReturnPlaysNothingWithoutSwitchOrWantedMusic) {
    setActive(false);
    setActive(true);
    EXPECT_EQ(asked(), (Log{"pauseAll", "resumeAll"})) << "no music wanted";

    Music::play("bg");  // music switch off
    setActive(false);
    setActive(true);
    EXPECT_EQ(asked(), (Log{"pauseAll", "resumeAll"}));
    EXPECT_EQ(Music::curBackMusic, "bg");
    Music::changeYinyueSwitch(true);
    EXPECT_EQ(asked(), Log{"play bg" + LOOPED});
}

TEST_F(MusicTest, HooksOnceAndUnhooksOnReset) {
    Music::initSound();
    setActive(false);
    // With two hooks the log would hold "pauseAll" twice.
    EXPECT_EQ(asked(), Log{"pauseAll"}) << "a second init adds no second hook";
    setActive(true);
    asked();

    // Only Music is reset here. The runtime and the sound player live on, so a hook left behind
    // would still show up in the log.
    Music::reset();
    setActive(false);
    setActive(true);
    EXPECT_EQ(asked(), Log{});
}

TEST_F(MusicTest, TheExitStopsEverything) {
    Music::changeYinyueSwitch(true);
    Music::changeYinxiaoSwitch(true);
    Music::play("bg");
    Music::playFX("win");
    asked();
    Music::stopForExitGame();
    // One request covers music and effect alike; no separate stop per key is logged.
    EXPECT_EQ(asked(), Log{"stopAll"});
    EXPECT_TRUE(rt::SoundManager::getInstance().playing().empty());
}

}  // namespace
