/*
 * Registers listeners on event dispatchers and signals through a proxy that records them, and
 * checks that the records take off exactly those listeners again. Clearing the proxy or destroying
 * it removes what is left, even when a source has gone first. The later tests cover the owner's
 * life: keepAlive ties the listeners to an owner, who is held during a call and no longer called
 * once gone.
 */
#include "util/ListenerAddProxy.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "runtime/Sprite.h"

namespace {

using util::ListenerAddProxy;

struct Owner {
    int calls = 0;
    void onTap(rt::Event&) { ++calls; }
};

TEST(ListenerAddProxy, OneRecordPerListenerAndOneRemoval) {
    rt::EventDispatcher source;
    Owner owner;
    ListenerAddProxy proxy;
    proxy.addListener(source, "tap", &owner, &Owner::onTap);
    proxy.addListener(source, "tap", &owner, &Owner::onTap);
    proxy.addListener(source, "tap", &owner, &Owner::onTap, true);  // capture: another listener
    EXPECT_EQ(proxy.recordCount(), 2u);
    rt::Event tap("tap");
    source.dispatchEvent(tap);
    // Of the two listeners just one runs, since the capture listener isn't called for an event
    // dispatched on the source itself.
    EXPECT_EQ(owner.calls, 1);
    proxy.clear();
    source.dispatchEvent(tap);
    EXPECT_EQ(owner.calls, 1);
    EXPECT_FALSE(source.hasEventListener("tap"));
    // Clearing is final: a cleared proxy refuses new listeners with a logic_error, so an owner
    // that wants to listen again needs a new proxy.
    EXPECT_TRUE(proxy.spent());
    EXPECT_THROW(proxy.addListener(source, "tap", &owner, &Owner::onTap), std::logic_error);
}

TEST(ListenerAddProxy, SourcesThatGoAwayOrLoseTheListenerElsewhere) {
    Owner owner;
    auto gone = std::make_unique<rt::EventDispatcher>();
    rt::EventDispatcher other;
    ListenerAddProxy proxy;
    proxy.addListener(*gone, "tap", &owner, &Owner::onTap);
    proxy.addListener(other, "tap", &owner, &Owner::onTap);
    gone.reset();  // the source is destroyed before the owner clears
    // Taking the listener off here makes the proxy's record stale. The one added next has the same
    // owner and method, so a removal by those alone would wrongly hit it.
    other.removeEventListener("tap", &owner, &Owner::onTap);
    other.addEventListener("tap", &owner, &Owner::onTap);  // the owner's own listener now
    proxy.clear();                                         // touches neither
    rt::Event tap("tap");
    other.dispatchEvent(tap);
    EXPECT_EQ(owner.calls, 1);
}

TEST(ListenerAddProxy, RemoveOneAndClearOneDispatcher) {
    rt::EventDispatcher a, b;
    Owner owner;
    ListenerAddProxy proxy;
    proxy.addListener(a, "x", &owner, &Owner::onTap);
    proxy.addListener(a, "y", &owner, &Owner::onTap);
    proxy.addListener(b, "x", &owner, &Owner::onTap);
    proxy.removeListener(a, "x", &owner, &Owner::onTap);
    EXPECT_FALSE(a.hasEventListener("x"));
    // Removing one listener drops its record as well and leaves "y" on a and "x" on b. Clearing a
    // then leaves the record for b.
    EXPECT_EQ(proxy.recordCount(), 2u);
    proxy.clearOneDispatcher(a);
    EXPECT_FALSE(a.hasEventListener("y"));
    EXPECT_TRUE(b.hasEventListener("x"));
    EXPECT_EQ(proxy.recordCount(), 1u);
}

TEST(ListenerAddProxy, DestructionRemovesWhatIsLeft) {
    rt::EventDispatcher source;
    Owner owner;
    {
        ListenerAddProxy proxy;
        proxy.addListener(source, "tap", &owner, &Owner::onTap);
    }
    EXPECT_FALSE(source.hasEventListener("tap"));
}

struct Listener {
    std::vector<std::string> heard;
    void onName(const std::string& name) { heard.push_back(name); }
    void onCode(const std::string& name, std::int32_t code) { heard.push_back(name + std::to_string(code)); }
};

TEST(ListenerAddProxy, SignalsAreRecordedAndClearedLikeEvents) {
    rt::Signal<const std::string&> names;
    rt::Signal<const std::string&, std::int32_t> codes;
    Listener owner;
    ListenerAddProxy proxy;
    proxy.addSignal(names, &owner, &Listener::onName);
    proxy.addSignal(names, &owner, &Listener::onName);  // held already: no second record
    proxy.addSignal(codes, &owner, &Listener::onCode, true);
    EXPECT_EQ(proxy.recordCount(), 2u);
    names.dispatch("a");
    codes.dispatch("b", 1);
    codes.dispatch("c", 2);  // the once-listener went after its first call
    EXPECT_EQ(owner.heard, (std::vector<std::string>{"a", "b1"}));
    proxy.removeSignal(names, &owner, &Listener::onName);
    EXPECT_EQ(names.numListeners(), 0u);
    // The record left is the one for codes: it still counts although its once-listener has already
    // run.
    EXPECT_EQ(proxy.recordCount(), 1u);
    // removeSignal doesn't use the proxy up, so the same listener can be added again; after
    // clear() below the same call throws.
    proxy.addSignal(names, &owner, &Listener::onName);
    proxy.clear();
    EXPECT_EQ(names.numListeners(), 0u);
    EXPECT_THROW(proxy.addSignal(names, &owner, &Listener::onName), std::logic_error);
}

TEST(ListenerAddProxy, SignalsThatGoAwayOrLoseTheListenerElsewhere) {
    Listener owner;
    auto gone = std::make_unique<rt::Signal<const std::string&>>();
    rt::Signal<const std::string&> other;
    {
        ListenerAddProxy proxy;
        proxy.addSignal(*gone, &owner, &Listener::onName);
        proxy.addSignal(other, &owner, &Listener::onName);
        gone.reset();                             // the signal ends before the owner clears
        other.remove(&owner, &Listener::onName);  // taken off elsewhere ...
        other.add(&owner, &Listener::onName);     // ... and the owner's own listener now
    }                                             // the proxy's end touches neither
    other.dispatch("x");
    EXPECT_EQ(owner.heard, (std::vector<std::string>{"x"}));
}

// A view held by its parent only, listening through its own proxy; the
// handler takes the view off its parent (the last reference) and then goes on
// with its members.
struct Panel : rt::Sprite {
    void listen(rt::EventDispatcher& button, rt::Signal<const std::string&>& signal) {
        // weak_from_this needs a shared pointer that already owns the panel, so listen() can't be
        // called from the constructor. The weak reference keeps the panel from owning itself
        // through its own proxy.
        proxy.keepAlive(weak_from_this());
        proxy.addListener(button, "tap", this, &Panel::onTap);
        proxy.addSignal(signal, this, &Panel::onName);
    }
    void onTap(rt::Event&) { closeAndNote("tap"); }
    void onName(const std::string& name) { closeAndNote(name); }
    void closeAndNote(const std::string& what) {
        // Drops the last lasting reference to the panel. The next line still reads notes and
        // title, which works because the proxy holds the owner until the handler has returned.
        if (auto p = parent()) p->removeChild(*this);
        (*notes).push_back(what + " " + title);
    }
    ListenerAddProxy proxy;
    std::string title = "closed";
    // Belongs to the test, so the text can still be read after the panel is freed.
    std::vector<std::string>* notes = nullptr;
};

TEST(ListenerAddProxy, OwnerStaysAliveToTheEndOfItsHandler) {
    rt::EventDispatcher button;
    rt::Signal<const std::string&> signal;
    const struct {
        const char* name;
        std::function<void()> fire;
        const char* note;
    } cases[] = {{"event",
                  [&] {
                      rt::Event tap("tap");
                      button.dispatchEvent(tap);
                  },
                  "tap closed"},
                 {"signal", [&] { signal.dispatch("reply"); }, "reply closed"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> notes;
        auto root = std::make_shared<rt::Sprite>();
        std::weak_ptr<Panel> watch;
        {
            auto panel = root->addChild(std::make_shared<Panel>());
            panel->notes = &notes;
            panel->listen(button, signal);
            // The local pointer ends with this block, which leaves the root as the panel's one
            // owner before the handler fires.
            watch = panel;
        }
        c.fire();
        EXPECT_EQ(notes, (std::vector<std::string>{c.note}));
        EXPECT_TRUE(watch.expired());                  // freed once the handler returned ...
        EXPECT_FALSE(button.hasEventListener("tap"));  // ... and its proxy took every listener off
        EXPECT_EQ(signal.numListeners(), 0u);
    }
}

TEST(ListenerAddProxy, ListenerOfAnOwnerThatIsGoneIsNotCalled) {
    rt::Signal<const std::string&> signal;
    ListenerAddProxy proxy;  // outlives the owner here
    std::vector<std::string> heard;
    auto owner = std::make_shared<int>(0);
    // The proxy keeps a weak reference: owner.reset() is enough to end the object, and the
    // listener stays silent from then on although the proxy itself still exists.
    proxy.keepAlive(owner);
    // With a lambda there is no object and method to identify the listener by, so an explicit key
    // is passed.
    proxy.addSignal(signal, rt::ListenerKey(&heard, 1),
                    [&](const std::string& name) { heard.push_back(name); });
    signal.dispatch("while alive");
    owner.reset();
    signal.dispatch("after");
    EXPECT_EQ(heard, (std::vector<std::string>{"while alive"}));
}

}  // namespace
