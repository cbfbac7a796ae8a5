/*
 * Checks SoundManager through its own records, playing() and log(), not through audible output.
 * The manager is a single shared instance, so the fixture resets it around each test to keep keys
 * and log lines from leaking. A key must be registered with loadSound() before play() or playFx()
 * accepts it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/SoundManager.h"

namespace {

using rt::SoundManager;

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override { SoundManager::reset(); }
    void TearDown() override { SoundManager::reset(); }
    SoundManager& sound() { return SoundManager::getInstance(); }
};

TEST_F(SoundManagerTest, MusicLoopsByKeyAndEffectsPlayOnce) {
    sound().loadSound("loading", "Assets/Music/music_loading.mp3");
    sound().loadSound("bg", "Assets/Music/bg.mp3");
    sound().loadSound("win", "Assets/Sound/win.mp3");

    EXPECT_TRUE(sound().play("loading", 1, 0, 2147483647));
    EXPECT_TRUE(sound().play("bg", 1, 0, 2147483647));
    EXPECT_TRUE(sound().play("bg", 1, 0, 2147483647));  // restarts, not a second copy
    EXPECT_TRUE(sound().playFx("win", 1.2));
    EXPECT_TRUE(sound().playFx("win", 1.2));
    // Four entries: "loading", "bg" once although it was played twice, and two copies of "win",
    // since effects overlap.
    ASSERT_EQ(sound().playing().size(), 4u);
    EXPECT_EQ(sound().playing()[1].file, "Assets/Music/bg.mp3");
    EXPECT_EQ(sound().playing()[1].loops, 2147483647);

    sound().stop("win");
    sound().stop("loading");
    // One stop() ends both copies of the effect.
    EXPECT_FALSE(sound().isPlaying("win"));
    EXPECT_TRUE(sound().isPlaying("bg"));
    EXPECT_FALSE(sound().play("unknown"));
    EXPECT_FALSE(sound().playFx("unknown"));

    sound().loadSound("bg", "Assets/Music/other.mp3");  // a key registered again takes the new file
    EXPECT_EQ(sound().fileOf("bg"), "Assets/Music/other.mp3");

    // The log keeps requests, not sounds: the restart of "bg" and the refused keys each have a
    // line, while loadSound() leaves none.
    EXPECT_EQ(sound().log(),
              (std::vector<std::string>{"play loading 1 0 2147483647", "play bg 1 0 2147483647",
                                        "play bg 1 0 2147483647", "fx win 1.2", "fx win 1.2", "stop win",
                                        "stop loading", "refused unknown", "refused unknown"}));
}

TEST_F(SoundManagerTest, PauseResumeStopAllAndTheApplicationsActiveState) {
    sound().loadSound("bg", "bg.mp3");
    sound().loadSound("open", "open.mp3");
    sound().play("bg", 1, 0, 5);
    sound().playFx("open");
    // Takes the place of the effect reaching its end.
    sound().finishEffect("open");
    EXPECT_FALSE(sound().isPlaying("open"));

    sound().setApplicationActive(false);
    sound().pauseAll();
    EXPECT_FALSE(sound().isPlaying("bg"));
    EXPECT_FALSE(sound().playFx("open")) << "nothing new sounds in the background";
    EXPECT_FALSE(sound().play("bg"));
    // Paused music keeps its entry although isPlaying() is false, which lets resumeAll() find it
    // again. The two refused calls added nothing.
    EXPECT_EQ(sound().playing().size(), 1u);

    sound().setApplicationActive(true);
    sound().resumeAll();
    EXPECT_TRUE(sound().isPlaying("bg"));
    sound().stopAll();
    EXPECT_TRUE(sound().playing().empty());
}

}  // namespace
