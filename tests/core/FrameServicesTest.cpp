/*
 * Starts job slices, tick objects and timers on one runtime, gives each a callback that writes to
 * a shared log, and compares that log after a single frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimerManager.h"
#include "global/GlobalRef.h"
#include "runtime/Runtime.h"
#include "util/AsyExcute.h"
#include "util/GameSession.h"

namespace {

// Keeps the log by reference, so the vector must outlive the tick. The id is drawn at
// construction, which the test does after GameSession::reset().
struct Tick : util::ITickObj {
    explicit Tick(std::vector<std::string>& into) : log(into) {}
    void update(double) override { log.push_back("tick"); }
    bool tickActive() const override { return true; }
    std::int32_t tickId() const override { return id; }
    std::vector<std::string>& log;
    std::int32_t id = util::GameSession::createTickId();
};

// The game root starts the services in this order; within a frame their
// handlers then run in the same order: job slices, tick objects, timers.
TEST(FrameServices, RunInStartUpOrderWithinAFrame) {
    rt::Runtime runtime;
    global::GlobalRef::setStage(runtime.stage());
    util::AsyExcute::initStage(runtime.stage());
    util::GameSession::reset();
    util::GameSession::instance().setStageAndRoot(runtime.stage(), nullptr);
    util::GameSession::instance().startTick();
    core::TimerManager::init();

    std::vector<std::string> log;
    const int owner = 0;
    util::AsyExcute::excute(
        rt::ListenerKey(&owner, 1),
        [&](const std::any&) {
            log.push_back("job");
            return false;
        },
        {}, {}, 0);
    auto tick = std::make_shared<Tick>(log);
    util::GameSession::instance().addTickObj(tick);
    core::TimerManager::regesiterTimer(
        std::make_shared<core::Timer>(10, true, [&](std::int32_t) { log.push_back("timer"); }));
    // Drops anything the registrations themselves may have logged, so that the comparison covers
    // the one frame only.
    log.clear();

    // 33 ms is above the timer's period of 10, so the timer is due in this frame.
    runtime.advance(33);
    runtime.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"job", "tick", "timer"}));

    // The services are reset while the runtime and the log, which the callbacks hold by reference,
    // are still alive.
    core::TimerManager::reset();
    util::GameSession::reset();
    util::AsyExcute::reset();
    global::GlobalRef::reset();
}

}  // namespace
