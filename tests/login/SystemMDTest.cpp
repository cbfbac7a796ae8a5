// The player's settings: read from the device store and applied at once,
// toggled by the menu, the reminders switched through the local-notification
// stand-in, and kept across processes on the same data folder.
#include "login/SystemMD.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NotificationFixture.h"
#include "global/GlobalRef.h"
#include "login/PersistentObj.h"

namespace {

using core::Music;
using login::PersistentObj;
using login::SystemMD;

// Adds sound to the notification fixture. The model is held by pointer and not built in SetUp,
// because its constructor reads the store and applies the switches at once: a test must first
// store values or push a table if the constructor is to see them.
class SystemMDTest : public login::test::NotificationFixture {
protected:
    void SetUp() override {
        NotificationFixture::SetUp();
        startSound();
    }
    // Undone in reverse order: the model goes first, while the runtime and the singletons it works
    // with still exist.
    void TearDown() override {
        model.reset();
        global::GlobalRef::reset();
        NotificationFixture::TearDown();
    }
    // The stage comes from the runtime, so a runtime must exist already. The sound table has a
    // single row, "open", which is the effect that effectSounds plays, and it is installed before
    // the load that reads it.
    void startSound() {
        global::GlobalRef::setStage(runtime->stage());
        Music::initSound();
        Music::installSoundTable([] { return std::vector<core::SoundRow>{{"open", "open.mp3"}}; });
        Music::LoadSoundXmlMaterial();
    }
    // A new process on the same data folder: every singleton starts over.
    void restartProcess() {
        model.reset();
        global::GlobalRef::reset();
        runtime.reset();
        cleanState();
        rt::RuntimeOptions options;
        // The new process begins at the same virtual time as the first, so the time of day does
        // not differ between the two.
        options.virtualEpochStartMs = kNow;
        runtime = std::make_unique<rt::Runtime>(options);
        startSound();
    }
    // Goes through a store object of its own, not through the model, so a test can prepare values
    // before a model exists.
    static void store(const std::string& key, double value) {
        PersistentObj(SystemMD::path).setVaule(key, value);
    }
    static std::optional<double> stored(const std::string& key) {
        return PersistentObj(SystemMD::path).getNumber(key);
    }
    // Not a pure query: it asks for the loading music itself. With the music switched off the
    // request stays silent but is remembered, and switching on later starts that music.
    static bool musicSounds() {
        Music::play(Music::MC_Loading);
        return rt::SoundManager::getInstance().isPlaying(Music::MC_Loading);
    }
    // Compares the length of the sound log before and after a request, so the answer does not
    // depend on the effect still playing when it is checked.
    static bool effectSounds() {
        const std::size_t before = rt::SoundManager::getInstance().log().size();
        Music::playFX("open");
        return rt::SoundManager::getInstance().log().size() > before;
    }
    static void initReply() { net::S2CHanlder::instance().initCom_SN.dispatch(); }

    std::unique_ptr<SystemMD> model;
};

TEST_F(SystemMDTest, FreshDeviceStoresOneUnderEachKeyAndTheLoadingMusicPlays) {
    pushTable(row(1, "18:00", "晚饭"));
    std::vector<int> signals;
    model = std::make_unique<SystemMD>();
    model->_YinyueSigal.add([&](int v) { signals.push_back(v); });
    EXPECT_EQ(model->yinyueSwitch(), 1);
    EXPECT_EQ(model->yinxiaoSwitch(), 1);
    EXPECT_EQ(model->pushSwitch(), 1);
    EXPECT_EQ(PersistentObj(SystemMD::path).getKeyArray(),
              (std::vector<std::string>{"yinyue", "yinxiao", "pushNotification"}));
    for (const auto* key : {"yinyue", "yinxiao", "pushNotification"}) EXPECT_EQ(stored(key), 1.0) << key;
    EXPECT_TRUE(musicSounds());
    EXPECT_TRUE(effectSounds());
    EXPECT_EQ(service().scheduled().size(), 1u) << "the push switch applied at construction";
    EXPECT_TRUE(signals.empty()) << "construction raises no signal";
}

TEST_F(SystemMDTest, StoredOffSwitchesAreAppliedBeforeTheLoadingMusic) {
    store(SystemMD::Yinyue, 0);
    store(SystemMD::Yinxiao, 0);
    model = std::make_unique<SystemMD>();
    EXPECT_FALSE(musicSounds()) << "wanted, silent";
    EXPECT_FALSE(effectSounds());
    // No new play request is made here; the one from musicSounds above is what the switch brings
    // to life.
    model->changeYinyue();
    EXPECT_TRUE(rt::SoundManager::getInstance().isPlaying(Music::MC_Loading))
        << "turned on: the current music plays";
}

TEST_F(SystemMDTest, ToggleWritesTheStoreRaisesTheSignalThenApplies) {
    model = std::make_unique<SystemMD>();
    std::vector<std::string> seen;
    model->_YinyueSigal.add([&](int v) {
        // The listener takes the value passed, the stored value and the audible state at the same
        // instant, which is what shows the order. Reading the optional unchecked relies on the
        // constructor having written the key.
        seen.push_back(
            "yinyue " + std::to_string(v) + " stored " + std::to_string(int(*stored("yinyue"))) +
            (rt::SoundManager::getInstance().isPlaying(Music::MC_Loading) ? " sounding" : " silent"));
    });
    model->_YinxiaoSigal.add([&](int v) { seen.push_back("yinxiao " + std::to_string(v)); });
    model->_PushSignal.add([&](int v) { seen.push_back("push " + std::to_string(v)); });
    Music::play(Music::MC_Loading);
    model->changeYinyue();
    model->changeYinyue();
    model->changeYinxiao();
    model->changePushNotification();
    // In the first toggle the store already holds 0 while the music still sounds; in the second it
    // holds 1 while the music is still silent.
    EXPECT_EQ(seen, (std::vector<std::string>{"yinyue 0 stored 0 sounding", "yinyue 1 stored 1 silent",
                                              "yinxiao 0", "push 0"}))
        << "the signal comes after the store and before the switch is applied";
    EXPECT_EQ(model->yinyueSwitch(), 1);
    EXPECT_EQ(stored("yinxiao"), 0.0);
    EXPECT_EQ(stored("pushNotification"), 0.0);
}

TEST_F(SystemMDTest, DamagedPushValueCountsAsOnForTheMenuAndTheReminders) {
    pushTable(row(1, "18:00", "晚饭"));
    // A value of 2 is neither of the two normal states. It is kept as read, and the toggle takes
    // anything but 0 to 0, so the switch goes from 2 to 0 and the reminder is withdrawn.
    store(SystemMD::PushNotification, 2);
    model = std::make_unique<SystemMD>();
    EXPECT_EQ(model->pushSwitch(), 2);
    EXPECT_EQ(service().scheduled().size(), 1u) << "on when not 0, as the menu shows it";
    model->changePushNotification();
    EXPECT_EQ(model->pushSwitch(), 0);
    EXPECT_TRUE(service().scheduled().empty());
}

TEST_F(SystemMDTest, RemindersAreRegisteredAfterTheFirstInitReplyOfTheProcessOnly) {
    // At start-up the data tables are not loaded: nothing to register yet.
    model = std::make_unique<SystemMD>();
    EXPECT_TRUE(service().calls().empty());
    pushTable(row(1, "12:00", "午饭") + row(2, "18:00", "晚饭"));
    initReply();
    EXPECT_EQ(service().scheduled().size(), 2u);
    EXPECT_EQ(service().scheduled().at(1).firstShowing, 21 * 3600) << "passed today: first shown tomorrow";
    // Counting calls is stricter than counting reminders: withdrawing and registering the same two
    // again would leave the schedule alike but raise this number.
    const std::size_t calls = service().calls().size();
    initReply();  // a later entry into the game in the same process
    EXPECT_EQ(service().calls().size(), calls);
}

TEST_F(SystemMDTest, PushOffLeavesNoReminderAndASecondProcessKeepsTheSettings) {
    model = std::make_unique<SystemMD>();
    pushTable(row(1, "12:00", "午饭") + row(2, "18:00", "晚饭"));
    initReply();
    model->changePushNotification();
    model->changeYinxiao();
    EXPECT_TRUE(service().scheduled().empty());

    restartProcess();
    model = std::make_unique<SystemMD>();
    EXPECT_EQ(model->yinyueSwitch(), 1);
    EXPECT_EQ(model->yinxiaoSwitch(), 0);
    EXPECT_EQ(model->pushSwitch(), 0);
    EXPECT_FALSE(effectSounds());
    // The table is loaded and the reply raised as in a normal entry, so the stored 0 is what keeps
    // the schedule empty, not a lack of rows.
    pushTable(row(1, "12:00", "午饭") + row(2, "18:00", "晚饭"));
    initReply();
    EXPECT_TRUE(service().scheduled().empty());
    // An empty schedule could also come from registering and then withdrawing, so the raw calls
    // are searched for a registration too.
    for (const auto& call : service().calls())
        EXPECT_EQ(call.args.at(0).find("registerCircNt"), std::string::npos);
}

TEST_F(SystemMDTest, ModelDestroyedBeforeTheInitReplyLeavesNoHook) {
    model = std::make_unique<SystemMD>();
    model.reset();
    // The row gives a listener left on the signal something to register; without it the test would
    // pass even if the hook had survived the model.
    pushTable(row(1, "12:00", "午饭"));
    initReply();
    EXPECT_TRUE(service().calls().empty());
}

}  // namespace
