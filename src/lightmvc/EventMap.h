// Listeners registered on dispatchers and remembered, so that they can be
// removed, suspended and resumed as a group. A listener for an event class
// other than the base one is called only for instances of that class.
// A registration equal to one held is ignored.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lightmvc/EventMapConfig.h"

namespace lightmvc {

class EventMap {
public:
    using Listener = EventMapConfig::Listener;

    virtual ~EventMap() = default;

    void mapListener(rt::EventDispatcher& dispatcher, const std::string& eventString,
                     const rt::ListenerKey& listenerKey, Listener listener, const EventClass& eventClass,
                     bool useCapture = false, int priority = 0, bool useWeakReference = true);
    template <class E = rt::Event>
    void mapListener(rt::EventDispatcher& dispatcher, const std::string& eventString,
                     const rt::ListenerKey& listenerKey, Listener listener, bool useCapture = false,
                     int priority = 0, bool useWeakReference = true) {
        mapListener(dispatcher, eventString, listenerKey, std::move(listener), EventClass::of<E>(),
                    useCapture, priority, useWeakReference);
    }

    void unmapListener(rt::EventDispatcher& dispatcher, const std::string& eventString,
                       const rt::ListenerKey& listenerKey, std::type_index eventClass,
                       bool useCapture = false);
    template <class E = rt::Event>
    void unmapListener(rt::EventDispatcher& dispatcher, const std::string& eventString,
                       const rt::ListenerKey& listenerKey, bool useCapture = false) {
        unmapListener(dispatcher, eventString, listenerKey, typeid(E), useCapture);
    }

    void unmapListeners();
    // Takes every callback off its dispatcher, keeping the configurations.
    void suspend();
    // Registers them again (default priority), in their former order.
    void resume();

    bool suspended() const { return _suspended; }
    std::size_t listenerCount() const { return current().size(); }

protected:
    // Calls the listener when the event is an instance of the event class.
    virtual void routeEventToListener(rt::Event& event, const Listener& listener,
                                      const EventClass& eventClass);

private:
    using List = std::vector<std::shared_ptr<EventMapConfig>>;
    List& current() { return _suspended ? _suspendedListeners : _listeners; }
    const List& current() const { return _suspended ? _suspendedListeners : _listeners; }

    bool _suspended = false;
    List _listeners;
    List _suspendedListeners;
};

}  // namespace lightmvc
