/*
 * Steps the tween engine's clock by hand and records which delayed calls fire, when and in what
 * order. Delays are given in seconds, frames in milliseconds. Most calls are made without keeping
 * the returned pointer, so the engine has to hold them until they fire or are killed.
 */
#include "runtime/DelayedCall.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "runtime/Timeline.h"

namespace {

using rt::DelayedCall;

class DelayedCallTest : public tween_test::TweenFixture {};

// Its address is the key for cancelling, and its methods are targets for calls. It borrows the
// log, which has to outlive it.
struct Owner {
    std::vector<std::string>* log;
    void retry() { log->push_back("retry"); }
    void close() { log->push_back("close"); }
};

TEST_F(DelayedCallTest, FiresOnceInTheFirstFrameAtOrAfterItsTime) {
    std::vector<std::string> log;
    // Delays count from here, so the calls fall due at 600, 400 and 100. Frame 399 is one short of
    // the second.
    frame(100);
    DelayedCall::create(0.5, [&] { log.push_back("0.5@" + std::to_string(engine().nowMs())); });
    DelayedCall::create(0.3, [&] { log.push_back("0.3@" + std::to_string(engine().nowMs())); });
    DelayedCall::create(0, [&] { log.push_back("0@" + std::to_string(engine().nowMs())); });
    frame(399);
    EXPECT_EQ(log, std::vector<std::string>{"0@399"});
    frame(600);  // both due: in the order of their times
    EXPECT_EQ(log, (std::vector<std::string>{"0@399", "0.3@600", "0.5@600"}));
    framesUntil(2000);
    EXPECT_EQ(log.size(), 3u);
    // Calls that have fired leave the root timeline, so they do not pile up there.
    EXPECT_TRUE(engine().root().children().empty());
}

TEST_F(DelayedCallTest, CancelOneOrEveryCallOfAnOwner) {
    std::vector<std::string> log;
    Owner a{&log};
    Owner b{&log};
    auto single = DelayedCall::create(1, [&] { log.push_back("single"); });
    DelayedCall::create(
        1, [&] { log.push_back("a plain"); }, &a);
    DelayedCall::create(1, &a, &Owner::retry);
    DelayedCall::create(1, &a, &Owner::close);
    DelayedCall::create(1, &b, &Owner::retry);
    DelayedCall::create(
        1, [&] { log.push_back("b plain"); }, &b);

    single->kill();
    DelayedCall::killDelayedCallsTo(&a, &Owner::retry);  // only that method of that object
    // Half a second in, nothing is due yet, so the cancelling below still comes in time.
    frame(500);
    DelayedCall::killDelayedCallsTo(&b);  // everything of b, whichever way it was given
    framesUntil(1500);
    EXPECT_EQ(log, (std::vector<std::string>{"a plain", "close"}));
    EXPECT_TRUE(single->isKilled());
    EXPECT_FALSE(single->fired());
}

TEST_F(DelayedCallTest, CallsMadeByCallsWaitForALaterFrame) {
    std::vector<std::int64_t> fired;
    std::shared_ptr<DelayedCall> later;
    DelayedCall::create(0.1, [&] {
        fired.push_back(engine().nowMs());
        // If a call with no delay ran in the frame that made it, one that renews itself would
        // never let the frame end.
        later = DelayedCall::create(0, [&] { fired.push_back(engine().nowMs()); });
        // Cancelling a call that is due in this same frame stops it.
        DelayedCall::killDelayedCallsTo(&fired);
    });
    // Due in the same frame as the call above but made after it, so its turn comes second and the
    // -1 never appears.
    DelayedCall::create(
        0.1, [&] { fired.push_back(-1); }, &fired);
    frame(100);
    EXPECT_EQ(fired, std::vector<std::int64_t>{100});
    frame(133);
    EXPECT_EQ(fired, (std::vector<std::int64_t>{100, 133}));
}

}  // namespace
