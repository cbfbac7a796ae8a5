/*
 * Drives the session's frame ticks with objects that record the elapsed time of each update. The
 * fixture resets the session, gives it the runtime's stage and leaves startTick to the tests,
 * because that call sets the moment from which the first frame counts. Objects go in either by
 * shared pointer or by plain address.
 */
#include "util/GameSession.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/Runtime.h"

namespace {

using util::GameSession;

struct Ticker : util::ITickObj {
    explicit Ticker(std::int32_t tickId = GameSession::createTickId()) : id(tickId) {}
    void update(double elapsed) override {
        updates.push_back(elapsed);
        // Runs last, as the callback may drop the final owner of this object; nothing in update
        // touches a member after it.
        if (onUpdate) onUpdate();
    }
    bool tickActive() const override { return active; }
    std::int32_t tickId() const override { return id; }
    std::int32_t id;
    bool active = true;
    std::vector<double> updates;
    std::function<void()> onUpdate;
};

class GameSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameSession::reset();
        GameSession::instance().setStageAndRoot(runtime.stage(), nullptr);
    }
    void TearDown() override { GameSession::reset(); }
    void frame(double ms) {
        runtime.advance(ms);
        runtime.frame();
    }
    rt::Runtime runtime;
};

TEST_F(GameSessionTest, TickIdsCountFrom1001) {
    EXPECT_EQ(GameSession::createTickId(), 1001);
    EXPECT_EQ(GameSession::createTickId(), 1002);
    EXPECT_EQ(GameSession::createTickId(), 1003);
}

TEST_F(GameSessionTest, ElapsedTimeAndInactiveFrames) {
    // Time that passes before startTick must not count: the first update gets 40, not 540.
    runtime.advance(500);
    GameSession::instance().startTick();
    auto t = std::make_shared<Ticker>();
    GameSession::instance().addTickObj(t);
    frame(40);  // the first frame passes the time since startTick
    t->active = false;
    frame(30);
    frame(30);
    frame(30);
    t->active = true;
    // The three inactive frames add up to 90 ms, and none of it is made up later: the update gets
    // 25, not 115.
    frame(25);  // only the elapsed time of its own frame
    EXPECT_EQ(t->updates, (std::vector<double>{40, 25}));
}

TEST_F(GameSessionTest, AnObjectUnderAnIdInUseReplacesTheEarlierOne) {
    GameSession::instance().startTick();
    auto first = std::make_shared<Ticker>(5000);
    auto second = std::make_shared<Ticker>(5000);
    GameSession::instance().addTickObj(first);
    GameSession::instance().addTickObj(second);
    GameSession::instance().addTickObj(std::shared_ptr<util::ITickObj>());  // ignored
    frame(10);
    EXPECT_TRUE(first->updates.empty());
    EXPECT_EQ(second->updates.size(), 1u);
}

TEST_F(GameSessionTest, TableChangesDuringAPass) {
    GameSession::instance().startTick();
    // These live on the stack and go in by address, so the session doesn't own them and they must
    // be taken out before the test returns.
    Ticker a(1), b(2), c(3);
    std::weak_ptr<Ticker> self;
    {
        auto selfRemoving = std::make_shared<Ticker>(4);
        self = selfRemoving;
        // Drops the service's hold on itself, and so the last owner, inside update.
        selfRemoving->onUpdate = [raw = selfRemoving.get()] { GameSession::instance().removeTickObj(raw); };
        // The lambda above holds a plain pointer, since a shared one would make the object own
        // itself. When this block ends, the session has the last reference and the weak pointer
        // can show the release.
        GameSession::instance().addTickObj(selfRemoving);
    }
    Ticker late(5);
    a.onUpdate = [&] {
        GameSession::instance().removeTickObj(&b);  // not updated after its removal
        GameSession::instance().addTickObj(&late);  // served from the next frame
    };
    GameSession::instance().addTickObj(&a);
    GameSession::instance().addTickObj(&b);
    GameSession::instance().addTickObj(&c);
    frame(16);
    EXPECT_EQ(a.updates.size(), 1u);
    EXPECT_TRUE(b.updates.empty());
    EXPECT_EQ(c.updates.size(), 1u);
    EXPECT_TRUE(late.updates.empty());
    EXPECT_TRUE(self.expired());
    // Without this the second frame would remove b and add late once more.
    a.onUpdate = nullptr;
    frame(16);
    EXPECT_EQ(late.updates, (std::vector<double>{16}));
    GameSession::instance().removeTickObj(&a);
    GameSession::instance().removeTickObj(&c);
    GameSession::instance().removeTickObj(&late);
}

}  // namespace
