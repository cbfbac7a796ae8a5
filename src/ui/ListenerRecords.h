// Listeners that a view adds to other objects (its art, the stage, a model's
// dispatcher), recorded so that the view's release removes them all at once.
// A recorded listener keeps its view alive until it returns, so a handler
// that closes or releases its own view is not freed under itself.
#pragma once

#include <memory>
#include <string>

#include "runtime/EventDispatcher.h"
#include "runtime/ListenerKey.h"

namespace util {
class ListenerAddProxy;
}

namespace ui {

class ListenerRecords {
public:
    using Listener = rt::EventDispatcher::Listener;

    ListenerRecords(const ListenerRecords&) = delete;
    ListenerRecords& operator=(const ListenerRecords&) = delete;

protected:
    ListenerRecords();
    // Removes what is still recorded.
    virtual ~ListenerRecords();

    // Adds the listener to the target and records it; a listener the target
    // holds already (same type, key and capture flag) changes nothing.
    void recordListener(rt::EventDispatcher& target, const std::string& type, const rt::ListenerKey& key,
                        Listener listener, bool useCapture, int priority);
    // Removes every recorded listener; later ones are recorded afresh.
    void removeRecordedListeners();

    // The view's own lifetime, which each listener holds while it runs.
    virtual std::weak_ptr<const void> lifeline() const = 0;

    template <class T, class E>
    static Listener bound(T* self, void (T::*method)(E&)) {
        return [self, method](rt::Event& e) {
            if (E* typed = dynamic_cast<E*>(&e)) (self->*method)(*typed);
        };
    }

private:
    std::unique_ptr<util::ListenerAddProxy> proxy_;
};

// The record of the list rows, composites, tab pages and scene windows:
// addTargetEvent, removed together at release.
class TargetEvents : public ListenerRecords {
protected:
    void addTargetEvent(rt::EventDispatcher& target, const std::string& type, const rt::ListenerKey& key,
                        Listener listener, bool useCapture = false) {
        recordListener(target, type, key, std::move(listener), useCapture, 0);
    }
    // `this->method` of the derived view as the listener.
    template <class T, class E>
    void addTargetEvent(rt::EventDispatcher& target, const std::string& type, void (T::*method)(E&),
                        bool useCapture = false) {
        T* self = static_cast<T*>(this);
        recordListener(target, type, rt::ListenerKey::of(self, method), bound(self, method), useCapture, 0);
    }
};

// The listener proxy of the grid cells and persistent scenes: addViewListener
// with a capture flag and a priority, cleared together at release.
class ViewListeners : public ListenerRecords {
protected:
    void addViewListener(rt::EventDispatcher& target, const std::string& type, const rt::ListenerKey& key,
                         Listener listener, bool useCapture = false, int priority = 0) {
        recordListener(target, type, key, std::move(listener), useCapture, priority);
    }
    template <class T, class E>
    void addViewListener(rt::EventDispatcher& target, const std::string& type, void (T::*method)(E&),
                         bool useCapture = false, int priority = 0) {
        T* self = static_cast<T*>(this);
        recordListener(target, type, rt::ListenerKey::of(self, method), bound(self, method), useCapture,
                       priority);
    }
};

}  // namespace ui
