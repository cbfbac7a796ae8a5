/*
 * Stores listeners per event type as shared entries and runs them along a path of dispatchers.
 * dispatchEvent collects the ancestors first, then calls invoke on one node at a time for the
 * capture, target and bubble phases; dispatchToSelf calls it for this node alone. invoke works on
 * a copy of the list, and the removed flag in the shared entries tells it which listeners were
 * dropped meanwhile. The copies live in static storage without a lock, so all dispatching must
 * stay on one thread.
 */
#include "runtime/EventDispatcher.h"

#include <algorithm>
#include <deque>

namespace rt {

EventDispatcher::~EventDispatcher() {
    // The listeners are let go with the table already empty: what their end
    // sets off (an owner's clean-up) may still ask this object to remove a
    // listener, and finds none.
    auto old = std::move(listeners_);
    // A moved-from map is valid but not guaranteed to be empty, hence the explicit clear.
    listeners_.clear();
    for (auto& [type, list] : old)
        for (auto& e : list) e->removed = true;
}

// The key alone does not identify the listener: removal also needs the same type and useCapture.
ListenerKey EventDispatcher::addEventListener(const std::string& type, Listener listener, bool useCapture,
                                              int priority, bool useWeakReference) {
    ListenerKey key = ListenerKey::unique();
    addEventListener(type, key, std::move(listener), useCapture, priority, useWeakReference);
    return key;
}

bool EventDispatcher::addEventListener(const std::string& type, const ListenerKey& key, Listener listener,
                                       bool useCapture, int priority, bool useWeakReference) {
    List& list = listeners_[type];
    for (const auto& e : list)
        if (e->key == key && e->useCapture == useCapture) return false;
    bool first = list.empty();
    auto entry = std::make_shared<Entry>();
    entry->key = key;
    entry->listener = std::move(listener);
    entry->priority = priority;
    entry->useCapture = useCapture;
    entry->weak = useWeakReference;
    // Keep the list sorted by descending priority, stable for equal ones.
    auto pos = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->priority < priority; });
    // With priorities 5, 0 held, a new 3 goes between them and a new 0 goes last.
    list.insert(pos, std::move(entry));
    // Called last, when the entry is in place and the list reference is no longer needed, so an
    // override may itself change the listeners.
    if (first) listenersChanged(type, true);
    return true;
}

bool EventDispatcher::removeEventListener(const std::string& type, const ListenerKey& key, bool useCapture) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return false;
    List& list = it->second;
    for (auto e = list.begin(); e != list.end(); ++e) {
        if ((*e)->key == key && (*e)->useCapture == useCapture) {
            (*e)->removed = true;
            // A running invoke may still hold this entry in its snapshot; the flag set just before
            // makes it skip the listener.
            list.erase(e);
            if (list.empty()) {
                // This destroys the list too, so neither it nor the iterators may be used
                // afterwards. No empty list stays in the table, which keeps the first/last
                // notifications right.
                listeners_.erase(it);
                listenersChanged(type, false);
            }
            return true;
        }
    }
    return false;
}

// The table is emptied before the first notification, so an override that adds listeners does not
// disturb the loop over the old ones.
void EventDispatcher::removeAllEventListeners() {
    auto old = std::move(listeners_);
    listeners_.clear();
    for (auto& [type, list] : old) {
        for (auto& e : list) e->removed = true;
        listenersChanged(type, false);
    }
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = listeners_.find(type);
    return it != listeners_.end() && !it->second.empty();
}

// Ignores phase and bubbling, so true does not promise that a listener will run, while false means
// that none can.
bool EventDispatcher::willTrigger(const std::string& type) const {
    for (const EventDispatcher* node = this; node; node = node->eventParent())
        if (node->hasEventListener(type)) return true;
    return false;
}

void EventDispatcher::invoke(Event& event, bool capturePhase) {
    auto it = listeners_.find(event.type());
    if (it == listeners_.end()) return;
    // One snapshot list per nesting depth of dispatches, kept from one
    // dispatch to the next, so that steady dispatching allocates nothing.
    static std::deque<List> snapshots;
    static std::size_t depth = 0;
    // Growing a deque at its end keeps references to its elements valid, so the snapshots of outer
    // dispatches survive a nested one.
    if (snapshots.size() <= depth) snapshots.emplace_back();
    List& snapshot = snapshots[depth];
    snapshot.assign(it->second.begin(), it->second.end());
    struct Level {
        List& snapshot;
        Level(List& s) : snapshot(s) { ++depth; }
        // Runs on exceptions as well. The list is cleared before the depth drops, so a dispatch
        // set off by a listener's destruction takes the next list, not the one being cleared.
        ~Level() {
            snapshot.clear();
            --depth;
        }
    } level{snapshot};
    event.currentTarget_ = this;
    for (auto& entry : snapshot) {
        if (entry->removed || entry->useCapture != capturePhase) continue;
        entry->listener(event);
        // A plain stopPropagation does not end this loop; the callers check it between nodes.
        if (event.stoppedNow_) return;
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    event.target_ = this;
    // The stop flags are reset so that an event can be sent again, but defaultPrevented_ carries
    // over.
    event.stopped_ = event.stoppedNow_ = false;
    // Most events (a child added, removed) meet no listener on their path.
    if (!willTrigger(event.type())) {
        event.phase_ = EventPhase::None;
        event.currentTarget_ = nullptr;
        return !event.defaultPrevented_;
    }

    std::vector<EventDispatcher*> ancestors;
    std::vector<std::shared_ptr<const void>> pins;
    // The default pin is empty, so a class that does not override pinForDispatch must be kept
    // alive by its owner during the dispatch.
    pins.push_back(pinForDispatch());
    for (EventDispatcher* node = eventParent(); node; node = node->eventParent()) {
        ancestors.push_back(node);
        pins.push_back(node->pinForDispatch());
    }

    // Capture: from the root down to the target's parent.
    event.phase_ = EventPhase::Capturing;
    // The nearest parent comes first in ancestors, so for a button in a panel on a stage this
    // reverse walk visits stage, panel, and the bubble loop panel, stage.
    for (auto it = ancestors.rbegin(); it != ancestors.rend() && !event.stopped_; ++it)
        (*it)->invoke(event, true);

    if (!event.stopped_) {
        event.phase_ = EventPhase::AtTarget;
        // The false means that capture listeners on the target itself are not called.
        invoke(event, false);
    }

    if (event.bubbles_) {
        event.phase_ = EventPhase::Bubbling;
        for (auto* node : ancestors) {
            if (event.stopped_) break;
            node->invoke(event, false);
        }
    }

    event.phase_ = EventPhase::None;
    event.currentTarget_ = nullptr;
    return !event.defaultPrevented_;
}

bool EventDispatcher::dispatchToSelf(Event& event) {
    auto pin = pinForDispatch();
    event.target_ = this;
    event.stopped_ = event.stoppedNow_ = false;
    event.phase_ = EventPhase::AtTarget;
    invoke(event, false);
    event.phase_ = EventPhase::None;
    event.currentTarget_ = nullptr;
    return !event.defaultPrevented_;
}

}  // namespace rt
