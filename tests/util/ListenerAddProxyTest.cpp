#include "util/ListenerAddProxy.h"

#include <gtest/gtest.h>

#include <memory>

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
    EXPECT_EQ(owner.calls, 1);
    proxy.clear();
    source.dispatchEvent(tap);
    EXPECT_EQ(owner.calls, 1);
    EXPECT_FALSE(source.hasEventListener("tap"));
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

}  // namespace
