// Adds event and signal listeners on behalf of an owner and remembers them, so
// that one call (clear, in the owner's destory) removes them all.
//
// A record knows when its listener has left the source by other means, or when
// the source itself was destroyed, and then leaves the source alone. A proxy
// that was cleared is spent: using it again is a programming error.
//
// An owner held by shared pointers names itself with keepAlive: every call into
// a listener added afterwards holds the owner until the call returns, so an
// owner that closes itself from a handler (and so drops its last outside
// reference) is not freed under the handler; a listener whose owner is gone is
// not called at all.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/EventDispatcher.h"
#include "runtime/ListenerKey.h"
#include "runtime/Signal.h"

namespace util {

class ListenerAddProxy {
public:
    using Listener = rt::EventDispatcher::Listener;

    ListenerAddProxy() = default;
    // Removes what is still recorded, so that no listener outlives its owner.
    ~ListenerAddProxy();
    ListenerAddProxy(const ListenerAddProxy&) = delete;
    ListenerAddProxy& operator=(const ListenerAddProxy&) = delete;

    // The owner that calls into listeners added from now on keep alive; an
    // empty pointer (an owner no shared pointer holds) keeps nothing.
    void keepAlive(std::weak_ptr<const void> owner);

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

    // Adds the listener to the signal (a model's, the reply dispatcher's, a
    // value object's) and records it. A key the signal holds already changes
    // nothing and gets no record.
    template <class... A>
    void addSignal(rt::Signal<A...>& signal, const rt::ListenerKey& key,
                   std::type_identity_t<std::function<void(A...)>> listener, bool once = false) {
        checkUsable();
        auto token = std::make_shared<char>(0);
        std::weak_ptr<void> registered = token;
        typename rt::Signal<A...>::Slot slot = [token = std::move(token), owner = owner_, keep = keep_,
                                                listener = std::move(listener)](A... args) {
            std::shared_ptr<const void> hold;
            if (keep && !(hold = owner.lock())) return;
            listener(args...);
        };
        const bool added = once ? signal.addOnce(key, std::move(slot)) : signal.add(key, std::move(slot));
        if (!added) return;
        rt::Signal<A...>* source = &signal;
        signalRecords_.push_back(
            SignalRecord{source, key, std::move(registered), [source, key] { source->remove(key); }});
    }
    template <class T, class... A, class... P>
    void addSignal(rt::Signal<A...>& signal, T* object, void (T::*method)(P...), bool once = false) {
        addSignal(
            signal, rt::ListenerKey::of(object, method),
            [object, method](A... args) { (object->*method)(args...); }, once);
    }

    // Takes the listener off the signal and drops its record.
    template <class... A>
    void removeSignal(rt::Signal<A...>& signal, const rt::ListenerKey& key) {
        checkUsable();
        signal.remove(key);
        forgetSignal(&signal, key);
    }
    template <class T, class... A, class... P>
    void removeSignal(rt::Signal<A...>& signal, T* object, void (T::*method)(P...)) {
        removeSignal(signal, rt::ListenerKey::of(object, method));
    }

    // Removes every recorded listener of one source and forgets its records.
    void clearOneDispatcher(rt::EventDispatcher& source);
    // Removes every recorded listener, events and signals, and spends the proxy.
    void clear();

    // Event and signal records together.
    std::size_t recordCount() const { return records_.size() + signalRecords_.size(); }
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
    struct SignalRecord {
        const void* signal = nullptr;
        rt::ListenerKey key;
        std::weak_ptr<void> registered;  // as for events
        std::function<void()> remove;
    };
    static void unregister(const Record& record);
    void forgetSignal(const void* signal, const rt::ListenerKey& key);
    void checkUsable() const;

    std::vector<Record> records_;
    std::vector<SignalRecord> signalRecords_;
    std::weak_ptr<const void> owner_;
    bool keep_ = false;
    bool spent_ = false;
};

}  // namespace util
