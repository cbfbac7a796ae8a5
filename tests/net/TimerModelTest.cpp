#include "net/TimerModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "util/GameSession.h"

namespace {

using net::TimerModel;

class TimerModelTest : public ::testing::Test {
public:
    void SetUp() override {
        util::GameSession::reset();
        TimerModel::clearTimerEvents();
        frame = 0;
        seconds.clear();
        clock = std::make_unique<TimerModel>();
        clock->secondTimer_SN.add([this] { seconds.push_back(frame); });
    }
    void TearDown() override {
        clock.reset();
        TimerModel::clearTimerEvents();
        util::GameSession::reset();
    }
    // n frames of `ms` each, numbered on from the last.
    void frames(int n, double ms) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            clock->update(ms);
        }
    }

    std::unique_ptr<TimerModel> clock;
    int frame = 0;
    std::vector<int> seconds;  // the frames at which the signal fired
};

TEST_F(TimerModelTest, ReplySetsTheClockExactlyAndStartsTheSecondAfresh) {
    EXPECT_TRUE(std::isnan(clock->serverTime()));
    EXPECT_FALSE(clock->tickActive());
    clock->init(5000.5);
    frames(100, 33);
    clock->init(5000.5);
    EXPECT_EQ(clock->serverTime(), 5000.5);
    EXPECT_TRUE(clock->tickActive());
    EXPECT_TRUE(util::GameSession::instance().hasTickObj(clock->tickId()));
}

TEST_F(TimerModelTest, SecondSignalFollowsFrameTime) {
    struct Case {
        const char* name;
        void (*run)(TimerModelTest&);
        std::vector<int> seconds;
    };
    const Case cases[] = {
        // 31 x 33 = 1023 ms; each period is 1000 ms plus the rest of its frame.
        {"steady 33 ms", [](TimerModelTest& t) { t.frames(93, 33); }, {31, 62, 93}},
        {"a reply every 500 ms postpones it",
         [](TimerModelTest& t) {
             for (int i = 0; i < 4; ++i) {
                 t.frames(15, 33);
                 t.clock->init(1.7e12 + 500.0 * (i + 1));
             }
             t.frames(31, 33);
         },
         {91}},
        {"one 5000 ms frame fires once", [](TimerModelTest& t) { t.frames(1, 5000); }, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        clock->init(1.7e12);
        c.run(*this);
        EXPECT_EQ(seconds, c.seconds);
    }
}

TEST_F(TimerModelTest, PeriodicCallbacksRunOnServerTime) {
    clock->init(0);
    int limited = 0, endless = 0;
    const rt::ListenerKey limitedKey(this, 1), endlessKey(this, 2);
    clock->addTimerEvent(
        limitedKey, 2, [&] { ++limited; }, 3);
    clock->addTimerEvent(endlessKey, 2, [&] { ++endless; });
    frames(300, 33);  // 9.9 s
    EXPECT_EQ(limited, 3);
    EXPECT_FALSE(clock->hasTimerEvent(limitedKey));
    EXPECT_EQ(endless, 4);

    // Registering anew restarts the count.
    clock->addTimerEvent(
        limitedKey, 2, [&] { ++limited; }, 3);
    frames(100, 33);
    EXPECT_EQ(limited, 4);
    clock->removeTimerEvent(endlessKey);
    const int before = endless;
    frames(300, 33);
    EXPECT_EQ(endless, before);
    EXPECT_EQ(limited, 6);
}

TEST_F(TimerModelTest, DestroyedClockLeavesItsListenersAndTheTickService) {
    clock->init(0);
    const std::int32_t oldId = clock->tickId();
    clock->destory();
    EXPECT_FALSE(util::GameSession::instance().hasTickObj(oldId));
    EXPECT_EQ(TimerModel::instance, nullptr);

    TimerModel next;
    EXPECT_EQ(TimerModel::instance, &next);
    next.init(0);
    for (int i = 0; i < 100; ++i) next.update(33);
    EXPECT_TRUE(seconds.empty());
}

}  // namespace
