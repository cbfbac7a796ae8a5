/*
 * Checks which listeners a Signal calls, in what order, and what happens when they change the
 * signal, throw, or lose their last owner while it runs. A listener is either a closure, removed
 * by the key that add() returns, or an object with a member function, identified by that pair. The
 * last test depends on the signal holding ownership of an object for the length of its call.
 */
#include "runtime/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The signal is given only the address of a Recorder, so it must outlive the dispatches.
struct Recorder {
    std::vector<std::string> calls;
    void onValue(int v) { calls.push_back(std::to_string(v)); }
};

TEST(Signal, OrderDedupeAndOnce) {
    rt::Signal<int> sig;
    Recorder r;
    std::vector<std::string> log;
    sig.add([&](int v) { log.push_back(std::string(1, 'a').append(std::to_string(v))); });
    EXPECT_TRUE(sig.add(&r, &Recorder::onValue));
    EXPECT_FALSE(sig.add(&r, &Recorder::onValue));  // already held: nothing changes
    sig.addOnce([&](int v) { log.push_back(std::string("once").append(std::to_string(v))); });
    EXPECT_EQ(sig.numListeners(), 3u);

    sig.dispatch(1);
    sig.dispatch(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "once1", "a2"}));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(sig.remove(&r, &Recorder::onValue));
    // The addOnce() listener left at the first dispatch, so only the first closure remains.
    EXPECT_EQ(sig.numListeners(), 1u);
}

TEST(Signal, ChangesDuringDispatch) {
    rt::Signal<> sig;
    std::vector<std::string> log;
    rt::ListenerKey second;
    sig.add([&] {
        log.push_back("first");
        sig.remove(second);                        // removed: not called afterwards
        sig.add([&] { log.push_back("added"); });  // added: not called by this dispatch
    });
    second = sig.add([&] { log.push_back("second"); });
    sig.dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    // "first" runs again and adds another listener, which waits in turn, so "added" appears once
    // and not twice.
    sig.dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST(Signal, RecursiveDispatchCallsOnceListenerOnce) {
    rt::Signal<int> sig;
    int onceCalls = 0;
    sig.addOnce([&](int depth) {
        ++onceCalls;
        // The nested dispatch starts while the listener is still running, so it must have been
        // taken off the list before its call. The depth check keeps a failure from recursing
        // without end.
        if (depth == 0) sig.dispatch(1);
    });
    sig.dispatch(0);
    EXPECT_EQ(onceCalls, 1);
}

TEST(Signal, ExceptionEndsDispatch) {
    rt::Signal<> sig;
    bool later = false;
    sig.add([] { throw std::runtime_error("boom"); });
    sig.add([&] { later = true; });
    // The exception reaches the caller of dispatch(), and the listeners after the throwing one are
    // skipped.
    EXPECT_THROW(sig.dispatch(), std::runtime_error);
    EXPECT_FALSE(later);
}

// Objects that drop their last owner from their own handler.
struct Shared : std::enable_shared_from_this<Shared> {
    // Points at the test's own shared_ptr, so resetting it in the handler drops the last owner
    // outside the signal.
    std::shared_ptr<Shared>* slot = nullptr;
    std::vector<std::string>* log = nullptr;
    std::string name = "shared";
    void onFire() {
        slot->reset();
        log->push_back(name + " after reset");  // a member read after the last owner went
    }
};
struct Viewed {
    std::shared_ptr<Viewed>* slot = nullptr;
    std::vector<std::string>* log = nullptr;
    std::string name = "viewed";
    // This type doesn't derive from enable_shared_from_this; lifeline() offers the weak pointer
    // instead, empty until the test sets it.
    std::weak_ptr<const void> lineOfLife;
    std::weak_ptr<const void> lifeline() const { return lineOfLife; }
    void onFire() {
        slot->reset();
        log->push_back(name + " after reset");
    }
};

TEST(Signal, AnObjectAddingItselfStaysAliveThroughItsOwnCall) {
    rt::Signal<> sig;
    std::vector<std::string> log;
    // Owned before the add.
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    shared->slot = &shared;
    shared->log = &log;
    sig.add(shared.get(), &Shared::onFire);
    // Its own ownership, known only after the add.
    std::shared_ptr<Viewed> viewed;
    auto* bare = new Viewed;
    bare->slot = &viewed;
    bare->log = &log;
    // Nothing owns the object yet, so its lifeline has to be asked for at dispatch, not at the
    // add.
    sig.addOnce(bare, &Viewed::onFire);
    viewed.reset(bare);
    bare->lineOfLife = viewed;

    sig.dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"shared after reset", "viewed after reset"}));
    EXPECT_FALSE(shared);
    EXPECT_FALSE(viewed);
    // A listener whose owner is gone is not called.
    log.clear();
    // The first listener was added with add() and would be due again if its object were alive.
    sig.dispatch();
    EXPECT_TRUE(log.empty());
}

}  // namespace
