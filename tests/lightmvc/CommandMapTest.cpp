/*
 * Checks how a command map turns an event on the core dispatcher into a short-lived command: the
 * command is created, gets the event and framework objects injected, runs excute(), and is then
 * cleared and unmapped. An entry is found by event type together with the exact event class. The
 * commands here write to one static trace, because the tests never create them and have no other
 * handle on what ran. The fixture empties that trace before each test. Nested, throwing and
 * one-time commands test the clean-up.
 */
#include <gtest/gtest.h>

#include "MvcFixture.h"
#include "lightmvc/Command.h"
#include "lightmvc/LightEvent.h"

namespace {

using namespace lightmvc;

struct Trace {
    static inline std::vector<std::string> calls;
};

// The name is filled in the constructor's body, after the member itself exists. Without a "name"
// in the payload it stays empty, as in the probe test.
struct GameEvent : LightEvent {
    explicit GameEvent(std::string type, const Data& payload = {}) : LightEvent(std::move(type), payload) {
        fill(payload, "name", name);
    }
    std::string name;
};
// Adds nothing but a class of its own, which tells an exact class match from a mere "is a
// GameEvent".
struct SubGameEvent : GameEvent {
    using GameEvent::GameEvent;
};
struct OtherEvent : LightEvent {
    using LightEvent::LightEvent;
};

// Each N makes a separate class, with its own injection key and its own static kept, so two
// commands can be told apart in the trace.
template <int N>
struct Cmd : Command {
    static void declareInjections(InjectDecl<Cmd>& d) {
        d.field("evt", &Cmd::evt).field("logger", &Cmd::logger).field("dispatcher", &Cmd::dispatcher);
    }
    void excute() override {
        Trace::calls.push_back("cmd" + std::to_string(N) + " " + (evt ? evt->name : "no event"));
        // Must be recorded during the run, as the three pointers are null again once excute() has
        // returned.
        seenAll = evt && logger && dispatcher;
        // Held past the end of its run, so that a test can look at it.
        kept = Context::getInsance().inject().getInstance<Cmd>();
    }
    GameEvent* evt = nullptr;
    ILogger* logger = nullptr;
    rt::EventDispatcher* dispatcher = nullptr;
    bool seenAll = false;
    static inline std::shared_ptr<Cmd> kept;
};

// Raises another event of its own class inside excute, for another command.
struct OuterCmd : Command {
    static void declareInjections(InjectDecl<OuterCmd>& d) { d.field("evt", &OuterCmd::evt); }
    void excute() override {
        // Dispatching is synchronous: the command for the inner event has run and been cleaned up
        // before the next trace line reads evt. Both events are of class GameEvent and so share
        // one injection key, which has to give the outer event back.
        GameEvent inner("inner", {{"name", "inner event"}});
        Context::getInsance().coreDispatcher().dispatchEvent(inner);
        Trace::calls.push_back("outer still holds " + (evt ? evt->name : std::string("nothing")));
    }
    GameEvent* evt = nullptr;
};

struct ThrowingCmd : Command {
    static void declareInjections(InjectDecl<ThrowingCmd>& d) { d.field("evt", &ThrowingCmd::evt); }
    void excute() override {
        // Traced before the throw, so the test can see both that the command ran and which event
        // it was given.
        Trace::calls.push_back("throwing " + evt->name);
        throw std::runtime_error("boom");
    }
    GameEvent* evt = nullptr;
};

class CommandMapTest : public MvcTest {
protected:
    void SetUp() override {
        MvcTest::SetUp();
        Trace::calls.clear();
    }
    void raise(rt::Event& e) { Context::getInsance().coreDispatcher().dispatchEvent(e); }
    CommandMap& commands() { return Context::getInsance().commandMap(); }
    IInjector& inject() { return Context::getInsance().inject(); }
};

TEST_F(CommandMapTest, CommandRunsWithItsInjectedFieldsAndIsGoneAfterwards) {
    commands().map<GameEvent, Cmd<1>>("start");
    GameEvent e("start", {{"name", "first"}});
    raise(e);
    EXPECT_EQ(Trace::calls, (std::vector<std::string>{"cmd1 first"}));
    // Moving out of the static leaves it empty, so the local pointer alone keeps the finished
    // command alive for the checks below.
    const std::shared_ptr<Cmd<1>> cmd = std::move(Cmd<1>::kept);
    ASSERT_NE(cmd, nullptr);
    EXPECT_TRUE(cmd->seenAll);     // injected while it ran ...
    EXPECT_EQ(cmd->evt, nullptr);  // ... and cleared after excute
    EXPECT_EQ(cmd->logger, nullptr);
    EXPECT_EQ(cmd->dispatcher, nullptr);
    EXPECT_FALSE(inject().hasMapping<Cmd<1>>());
    EXPECT_FALSE(inject().hasMapping<GameEvent>());
    raise(e);  // a new command per event
    EXPECT_EQ(Trace::calls.size(), 2u);
}

TEST_F(CommandMapTest, OnceCommandRunsForTheFirstEventOnly) {
    commands().map<GameEvent, Cmd<1>>("start", true);
    GameEvent e("start", {{"name", "x"}});
    raise(e);
    raise(e);
    EXPECT_EQ(Trace::calls, (std::vector<std::string>{"cmd1 x"}));
    EXPECT_FALSE(commands().hasCommand("start", typeid(GameEvent)));
    // The one-time entry was the last for "start", so the map's listener has to leave the
    // dispatcher too.
    EXPECT_FALSE(Context::getInsance().coreDispatcher().hasEventListener("start"));
}

TEST_F(CommandMapTest, EventClassMustMatchExactly) {
    commands().map<GameEvent, Cmd<1>>("start");
    OtherEvent other("start");
    SubGameEvent sub("start", {{"name", "sub"}});
    raise(other);  // fails the filter
    raise(sub);    // passes the filter, finds no entry for its own class
    EXPECT_TRUE(Trace::calls.empty());
}

TEST_F(CommandMapTest, MappingAPairTwiceKeepsOneListenerAndTheLastClass) {
    commands().map<GameEvent, Cmd<1>>("start");
    // For the same type and event class the later command replaces the earlier one, unlike the
    // injector, where the first mapping stays. A second listener would show up as two trace
    // entries for one event.
    commands().map<GameEvent, Cmd<2>>("start");
    GameEvent e("start", {{"name", "x"}});
    raise(e);
    EXPECT_EQ(Trace::calls, (std::vector<std::string>{"cmd2 x"}));
    // Names the event class and type but no command class, since a pair holds one command at a
    // time.
    commands().unmap<GameEvent>("start");
    raise(e);
    EXPECT_EQ(Trace::calls.size(), 1u);
    commands().unmap<GameEvent>("start");  // no entry: nothing
}

TEST_F(CommandMapTest, NestedEventOfTheSameClassKeepsTheOuterEvent) {
    commands().map<GameEvent, OuterCmd>("outer");
    commands().map<GameEvent, Cmd<1>>("inner");
    GameEvent e("outer", {{"name", "outer event"}});
    raise(e);
    EXPECT_EQ(Trace::calls, (std::vector<std::string>{"cmd1 inner event", "outer still holds outer event"}));
}

TEST_F(CommandMapTest, ThrowingCommandLeavesNothingMapped) {
    commands().map<GameEvent, ThrowingCmd>("start");
    GameEvent first("start", {{"name", "first"}});
    EXPECT_THROW(raise(first), std::runtime_error);
    EXPECT_FALSE(inject().hasMapping<ThrowingCmd>());
    EXPECT_FALSE(inject().hasMapping<GameEvent>());
    // The entry for "start" outlives the exception, so the command runs again. The trace must then
    // name "second", which shows that the first event did not stay behind in the injector.
    GameEvent second("start", {{"name", "second"}});
    EXPECT_THROW(raise(second), std::runtime_error);
    EXPECT_EQ(Trace::calls, (std::vector<std::string>{"throwing first", "throwing second"}));
}

struct Probe : Command {
    static void declareInjections(InjectDecl<Probe>& d) {
        d.field("logger", &Probe::logger)
            .field("dispatcher", &Probe::dispatcher)
            .field("inject", &Probe::inject);
    }
    void excute() override {
        Context& c = Context::getInsance();
        // Compares addresses, so an equal copy would not pass. The result goes into a static
        // because the command is gone when the test looks; it starts as false, so a command that
        // never ran fails the test.
        ok = logger == &c.logger() && dispatcher == &c.coreDispatcher() && inject == &c.inject();
    }
    ILogger* logger = nullptr;
    rt::EventDispatcher* dispatcher = nullptr;
    IInjector* inject = nullptr;
    static inline bool ok = false;
};

TEST_F(CommandMapTest, CommandsSeeTheFrameworkObjects) {
    commands().map<GameEvent, Probe>("probe");
    GameEvent e("probe");
    raise(e);
    EXPECT_TRUE(Probe::ok);
}

}  // namespace
