/*
 * Stores one registration unchanged after construction and decides whether another request means
 * the same one.
 */
#include "lightmvc/EventMapConfig.h"

namespace lightmvc {

// The callback gets a unique key of its own, so one listener mapped for two event classes gives
// two registrations that can be removed separately.
EventMapConfig::EventMapConfig(rt::EventDispatcher* dispatcher, std::string eventString,
                               rt::ListenerKey listenerKey, Listener listener, EventClass eventClass,
                               Listener callback, bool useCapture)
    : dispatcher_(dispatcher),
      eventString_(std::move(eventString)),
      listenerKey_(listenerKey),
      listener_(std::move(listener)),
      eventClass_(eventClass),
      callback_(std::move(callback)),
      callbackKey_(rt::ListenerKey::unique()),
      useCapture_(useCapture) {}

// Listeners are compared by key, since std::function objects cannot be compared with each other.
// The event class must match exactly; a subclass counts as different.
bool EventMapConfig::equalTo(const rt::EventDispatcher* dispatcher, const std::string& eventString,
                             const rt::ListenerKey& listenerKey, std::type_index eventClass,
                             bool useCapture) const {
    return eventString_ == eventString && eventClass_.type == eventClass && dispatcher_ == dispatcher &&
           listenerKey_ == listenerKey && useCapture_ == useCapture;
}

}  // namespace lightmvc
