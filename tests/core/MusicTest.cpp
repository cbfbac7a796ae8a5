#include "core/Music.h"

#include <gtest/gtest.h>

#include "runtime/SoundManager.h"

namespace {

using core::Music;

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::SoundManager::reset();
        Music::reset();
    }
    void TearDown() override {
        rt::SoundManager::reset();
        Music::reset();
    }
};

TEST_F(MusicTest, EffectsSoundOnlyForNamesTheTableRecorded) {
    Music::registerLoadingMusic();
    EXPECT_EQ(rt::SoundManager::getInstance().fileOf(Music::LOADING), Music::LOADING_FILE);
    EXPECT_TRUE(Music::playMusic(Music::LOADING)) << "music plays by key without the table";

    Music::installSoundTable([] {
        return std::vector<core::SoundRow>{{"win", "a.mp3"}, {"bg", "bg.mp3"}, {"win", "b.mp3"}};
    });
    EXPECT_FALSE(Music::playEffect("win")) << "not recorded before the tables are parsed";
    Music::LoadSoundXmlMaterial();
    EXPECT_EQ(rt::SoundManager::getInstance().fileOf("win"), "b.mp3") << "a later row replaces the file";
    EXPECT_TRUE(Music::playEffect("win"));
    EXPECT_FALSE(Music::playEffect("lose"));
}

}  // namespace
