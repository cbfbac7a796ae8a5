// Adds event listeners on behalf of an owner and remembers them, so that one
// call (clear, in the owner's destory) removes them all.
//
// A record knows when its listener has left the source by other means, or when
// the source itself was destroyed, and then leaves the source alone. A proxy
// that was cleared is spent: using it again is a programming error.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/EventDispatcher.h"
#include "runtime/ListenerKey.h"

namespace util {

class ListenerAddProxy {
public:
    using Listener = rt::EventDispatcher::Listener;

    ListenerAddProxy() = default;
    // Removes what is still recorded, so that no listener outlives its owner.
    ~ListenerAddProxy();
    ListenerAddProxy(const ListenerAddProxy&) = delete;
    ListenerAddProxy& operator=(const ListenerAddProxy&) = delete;

    // Adds the listener to the source and records it. A listener the source
    // holds already (same type, key and capture flag) changes nothing and
    // gets no second record.
    void addListener(rt::EventDispatcher& source, const std::string& type, const rt::ListenerKey& key,
                     Listener listener, bool useCapture = false, int priority = 0,
                     bool useWeakReference = false);
    template <class T, class E>
    void addListener(rt::EventDispatcher& source, const std::string& type, T* object, void (T::*method)(E&),
                     bool useCapture = false, int priority = 0, bool useWeakReference = false) {
        addListener(
            source, type, rt::ListenerKey::of(object, method),
            [object, method](rt::Event& e) {
                if (E* typed = dynamic_cast<E*>(&e)) (object->*method)(*typed);
            },
            useCapture, priority, useWeakReference);
    }

    // Removes the listener from the source and drops the first matching record.
    void removeListener(rt::EventDispatcher& source, const std::string& type, const rt::ListenerKey& key,
                        bool useCapture = false);
    template <class T, class E>
    void removeListener(rt::EventDispatcher& source, const std::string& type, T* object,
                        void (T::*method)(E&), bool useCapture = false) {
        removeListener(source, type, rt::ListenerKey::of(object, method), useCapture);
    }

    // Removes every recorded listener of one source and forgets its records.
    void clearOneDispatcher(rt::EventDispatcher& source);
    // Removes every recorded listener and spends the proxy.
    void clear();

    std::size_t recordCount() const { return records_.size(); }
    bool spent() const { return spent_; }

private:
    struct Record {
        rt::EventDispatcher* source = nullptr;
        std::string type;
        rt::ListenerKey key;
        bool useCapture = false;
        // Expires when the source drops the listener (removed elsewhere, or the
        // source destroyed); the record then leaves the source alone.
        std::weak_ptr<void> registered;
    };
    static void unregister(const Record& record);
    void checkUsable() const;

    std::vector<Record> records_;
    bool spent_ = false;
};

}  // namespace util
