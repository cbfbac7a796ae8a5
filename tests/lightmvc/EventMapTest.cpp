/*
 * Checks the bookkeeping of an event map, which registers listeners on a dispatcher and can
 * suspend, resume or remove them together, and then how a LightEvent fills its fields from named
 * data. The listeners append their names to one shared log, so its content shows who was called
 * and in which order.
 */
#include "lightmvc/EventMap.h"

#include <gtest/gtest.h>

#include "lightmvc/LightEvent.h"

namespace {

using lightmvc::EventMap;

struct Special : rt::Event {
    using rt::Event::Event;
};

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void on(rt::Event&) { log->push_back(name); }
};

TEST(EventMap, DuplicatesFiltersSuspendAndResume) {
    rt::EventDispatcher source;
    EventMap map;
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    // The key names the object and its method. It is needed because fn builds a new lambda on each
    // call, and two lambdas cannot be compared to find a duplicate.
    auto key = [](Listener& l) { return rt::ListenerKey::of(&l, &Listener::on); };
    auto fn = [](Listener& l) { return [&l](rt::Event& e) { l.on(e); }; };

    map.mapListener(source, "t", key(a), fn(a));
    map.mapListener(source, "t", key(a), fn(a));  // equal: ignored
    // The class given here acts as a filter: the plain event reaches a alone, and the special one
    // reaches a and then b, hence "a", "a", "b".
    map.mapListener<Special>(source, "t", key(b), fn(b));
    EXPECT_EQ(map.listenerCount(), 2u);

    rt::Event plain("t");
    Special special("t");
    source.dispatchEvent(plain);
    source.dispatchEvent(special);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "b"}));

    log.clear();
    map.suspend();
    source.dispatchEvent(special);
    EXPECT_TRUE(log.empty());
    map.mapListener(source, "t", key(a), fn(a));  // held in the suspended list: ignored
    EXPECT_EQ(map.listenerCount(), 2u);
    map.resume();
    source.dispatchEvent(special);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));  // registration order as before

    log.clear();
    // Names the same event class as the mapping did, as the filter is part of what identifies the
    // entry.
    map.unmapListener<Special>(source, "t", key(b));
    source.dispatchEvent(special);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    map.unmapListeners();
    EXPECT_FALSE(source.hasEventListener("t"));
}

struct SwitchEvent : lightmvc::LightEvent {
    SwitchEvent(std::string type, const Data& payload) : LightEvent(std::move(type), payload) {
        fill(payload, "battleType", battleType);
        fill(payload, "label", label);
    }
    std::string battleType;
    int label = 0;
};

TEST(LightEvent, DataFillsFlagsAndNamedFields) {
    SwitchEvent e("switchToBattle",
                  {{"battleType", "map"}, {"label", 2.0}, {"bubbles", true}, {"unknown", 5}});
    EXPECT_EQ(e.battleType, "map");
    // The value was given as the double 2.0 and is converted to the int field. A string is not
    // converted: the constructor throws, as the last check shows. The key "unknown" is passed
    // over.
    EXPECT_EQ(e.label, 2);
    EXPECT_TRUE(e.bubbles());
    EXPECT_FALSE(e.cancelable());
    EXPECT_THROW(SwitchEvent("x", {{"label", std::string("two")}}), std::bad_any_cast);
}

}  // namespace
