/*
 * Records each listener in a configuration and registers that configuration's callback on the
 * dispatcher. Configurations live in one of two lists, chosen by the suspended flag, and mapping
 * or unmapping works on the current one. While suspended, the dispatchers are left alone and only
 * the list changes. Suspending and resuming move the configurations across and remove or add their
 * callbacks.
 */
#include "lightmvc/EventMap.h"

namespace lightmvc {

void EventMap::mapListener(rt::EventDispatcher& dispatcher, const std::string& eventString,
                           const rt::ListenerKey& listenerKey, Listener listener,
                           const EventClass& eventClass, bool useCapture, int priority,
                           bool useWeakReference) {
    List& list = current();
    // Priority and weak reference are not compared, so repeating a registration with another
    // priority leaves the first one as it was.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->equalTo(&dispatcher, eventString, listenerKey, eventClass.type, useCapture)) return;

    Listener callback;
    if (!eventClass.isInstance) {
        callback = listener;
    } else {
        // The callback captures this map, so the map must outlive its registrations; CommandMap
        // clears its own in its destructor. The listener is copied here because it is moved into
        // the configuration below.
        callback = [this, listener, eventClass](rt::Event& e) {
            routeEventToListener(e, listener, eventClass);
        };
    }
    auto config = std::make_shared<EventMapConfig>(&dispatcher, eventString, listenerKey, std::move(listener),
                                                   eventClass, std::move(callback), useCapture);
    list.push_back(config);
    if (!_suspended)
        dispatcher.addEventListener(eventString, config->callbackKey(), config->callback(), useCapture,
                                    priority, useWeakReference);
}

void EventMap::unmapListener(rt::EventDispatcher& dispatcher, const std::string& eventString,
                             const rt::ListenerKey& listenerKey, std::type_index eventClass,
                             bool useCapture) {
    List& list = current();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!(*it)->equalTo(&dispatcher, eventString, listenerKey, eventClass, useCapture)) continue;
        std::shared_ptr<EventMapConfig> config = *it;
        if (!_suspended)
            dispatcher.removeEventListener(eventString, config->callbackKey(), config->useCapture());
        // A reverse iterator's base lies one past its element, so the next one's base is the
        // element itself: for the last of three, index 2. The erase invalidates the loop's
        // iterators, hence the return.
        list.erase(std::next(it).base());
        return;
    }
}

void EventMap::unmapListeners() {
    List& list = current();
    while (!list.empty()) {
        std::shared_ptr<EventMapConfig> config = list.back();
        // Taken off the list first, so the list no longer holds a configuration whose callback is
        // being removed.
        list.pop_back();
        if (!_suspended)
            config->dispatcher()->removeEventListener(config->eventString(), config->callbackKey(),
                                                      config->useCapture());
    }
}

void EventMap::suspend() {
    if (_suspended) return;
    _suspended = true;
    // Moving from the back reverses the list: a, b, c becomes c, b, a. resume() also moves from
    // the back, which restores a, b, c.
    while (!_listeners.empty()) {
        std::shared_ptr<EventMapConfig> config = _listeners.back();
        _listeners.pop_back();
        config->dispatcher()->removeEventListener(config->eventString(), config->callbackKey(),
                                                  config->useCapture());
        _suspendedListeners.push_back(std::move(config));
    }
}

void EventMap::resume() {
    if (!_suspended) return;
    _suspended = false;
    while (!_suspendedListeners.empty()) {
        std::shared_ptr<EventMapConfig> config = _suspendedListeners.back();
        _suspendedListeners.pop_back();
        config->dispatcher()->addEventListener(config->eventString(), config->callbackKey(),
                                               config->callback(), config->useCapture());
        _listeners.push_back(std::move(config));
    }
}

void EventMap::routeEventToListener(rt::Event& event, const Listener& listener,
                                    const EventClass& eventClass) {
    // A null test means the base event class, which accepts every event.
    if (!eventClass.isInstance || eventClass.isInstance(event)) listener(event);
}

}  // namespace lightmvc
