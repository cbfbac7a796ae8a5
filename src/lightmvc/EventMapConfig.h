// One listener an event map registered: the dispatcher, the event type, the
// listener with its identity, the event class it filters for, and the
// callback actually registered on the dispatcher.
#pragma once

#include <functional>
#include <string>
#include <typeindex>

#include "runtime/EventDispatcher.h"
#include "runtime/ListenerKey.h"

namespace lightmvc {

// An event class as a filter: its identity and its instance test.
struct EventClass {
    std::type_index type;
    bool (*isInstance)(rt::Event&) = nullptr;  // null for the base event class

    template <class E>
    static EventClass of() {
        if constexpr (std::is_same_v<E, rt::Event>)
            return EventClass{typeid(rt::Event), nullptr};
        else
            return EventClass{typeid(E), [](rt::Event& e) { return dynamic_cast<E*>(&e) != nullptr; }};
    }
};

class EventMapConfig {
public:
    using Listener = rt::EventDispatcher::Listener;

    EventMapConfig(rt::EventDispatcher* dispatcher, std::string eventString, rt::ListenerKey listenerKey,
                   Listener listener, EventClass eventClass, Listener callback, bool useCapture);

    rt::EventDispatcher* dispatcher() const { return dispatcher_; }
    const std::string& eventString() const { return eventString_; }
    const rt::ListenerKey& listenerKey() const { return listenerKey_; }
    const Listener& listener() const { return listener_; }
    const EventClass& eventClass() const { return eventClass_; }
    const Listener& callback() const { return callback_; }
    // The identity of the callback on the dispatcher.
    const rt::ListenerKey& callbackKey() const { return callbackKey_; }
    bool useCapture() const { return useCapture_; }

    bool equalTo(const rt::EventDispatcher* dispatcher, const std::string& eventString,
                 const rt::ListenerKey& listenerKey, std::type_index eventClass, bool useCapture) const;

private:
    rt::EventDispatcher* dispatcher_;
    std::string eventString_;
    rt::ListenerKey listenerKey_;
    Listener listener_;
    EventClass eventClass_;
    Listener callback_;
    rt::ListenerKey callbackKey_;
    bool useCapture_;
};

}  // namespace lightmvc
