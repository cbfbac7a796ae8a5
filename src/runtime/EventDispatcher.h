// Listener lists keyed by event type, with the capture/target/bubble walk
// along the display tree (a display object names its parent through
// eventParent()).
//
// Rules: listeners of one node run by descending priority, then in the order
// they were added. Adding a listener whose (type, key, useCapture) is held
// changes nothing. A listener added during a dispatch is not called by it; one
// removed during a dispatch is not called afterwards. The propagation path is
// fixed (and kept alive) when the dispatch starts. stopPropagation ends the
// walk after the current node, stopImmediatePropagation at once. An exception
// from a listener ends the dispatch and propagates to the caller.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/Event.h"
#include "runtime/ListenerKey.h"

namespace rt {

class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher() = default;
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Anonymous listener; the returned key removes it.
    ListenerKey addEventListener(const std::string& type, Listener listener, bool useCapture = false,
                                 int priority = 0, bool useWeakReference = false);
    // Keyed listener; returns false (and changes nothing) when already held.
    bool addEventListener(const std::string& type, const ListenerKey& key, Listener listener,
                          bool useCapture = false, int priority = 0, bool useWeakReference = false);
    // `object->method` as a listener, keyed by the pair. E may be Event or a
    // subclass; a listener for a subclass is skipped for events of other classes.
    template <class T, class E>
    bool addEventListener(const std::string& type, T* object, void (T::*method)(E&), bool useCapture = false,
                          int priority = 0, bool useWeakReference = false) {
        return addEventListener(
            type, ListenerKey::of(object, method),
            [object, method](Event& e) {
                if (E* typed = dynamic_cast<E*>(&e)) (object->*method)(*typed);
            },
            useCapture, priority, useWeakReference);
    }

    bool removeEventListener(const std::string& type, const ListenerKey& key, bool useCapture = false);
    template <class T, class E>
    bool removeEventListener(const std::string& type, T* object, void (T::*method)(E&),
                             bool useCapture = false) {
        return removeEventListener(type, ListenerKey::of(object, method), useCapture);
    }
    void removeAllEventListeners();

    bool hasEventListener(const std::string& type) const;
    // True when this node or an ancestor listens for the type.
    bool willTrigger(const std::string& type) const;

    // Dispatches with this object as the target. Returns false when a
    // listener prevented the default action of a cancelable event.
    bool dispatchEvent(Event& event);
    // Runs only this object's target-phase listeners: for events broadcast to
    // every listening object (enter frame, activate), which do not propagate.
    bool dispatchToSelf(Event& event);

protected:
    // The next node of the propagation path; display objects return their parent.
    virtual EventDispatcher* eventParent() const { return nullptr; }
    // Shared ownership of this node while a dispatch walks through it, so a
    // listener that drops the last outside reference does not free the path.
    virtual std::shared_ptr<const void> pinForDispatch() const { return {}; }
    // Called when the first listener of a type is added or the last removed.
    virtual void listenersChanged(const std::string& /*type*/, bool /*hasListeners*/) {}

private:
    struct Entry {
        ListenerKey key;
        Listener listener;
        int priority = 0;
        bool useCapture = false;
        bool weak = false;
        bool removed = false;
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    // Runs this node's listeners of one phase; returns false when the event
    // was stopped immediately.
    void invoke(Event& event, bool capturePhase);

    std::unordered_map<std::string, List> listeners_;
};

}  // namespace rt
