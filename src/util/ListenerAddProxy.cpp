/*
 * Wraps each listener in a closure that carries a token and, if set, a weak reference to the
 * owner, and records a weak pointer to that token. The source holds the closure, so the token's
 * expiry shows that the listener is gone. Removal tests this before touching the raw source
 * pointer, which may outlive its source. Clearing spends the proxy, after which adding, removing
 * or clearing throws.
 */
#include "util/ListenerAddProxy.h"

#include <algorithm>
#include <stdexcept>

namespace util {

ListenerAddProxy::~ListenerAddProxy() {
    // A second clear() would throw, and an exception leaving a destructor ends the program.
    if (!spent_) clear();
}

void ListenerAddProxy::checkUsable() const {
    if (spent_) throw std::logic_error("ListenerAddProxy used after clear");
}

void ListenerAddProxy::keepAlive(std::weak_ptr<const void> owner) {
    // An empty pointer means no owner; one whose owner has gone is still an
    // owner (its listeners are then not called), so the test is on ownership.
    const std::weak_ptr<const void> none;
    keep_ = owner.owner_before(none) || none.owner_before(owner);
    owner_ = std::move(owner);
}

void ListenerAddProxy::addListener(rt::EventDispatcher& source, const std::string& type,
                                   const rt::ListenerKey& key, Listener listener, bool useCapture,
                                   int priority, bool useWeakReference) {
    checkUsable();
    // The closure below takes over the only strong reference, so the token lives exactly as long
    // as the listener's stored copies.
    auto token = std::make_shared<char>(0);
    std::weak_ptr<void> registered = token;
    const bool added = source.addEventListener(
        type, key,
        [token = std::move(token), owner = owner_, keep = keep_,
         listener = std::move(listener)](rt::Event& e) {
            // Locked for the whole call: if the handler drops the last outside reference to the
            // owner, it is freed only after listener(e) returns.
            std::shared_ptr<const void> hold;
            if (keep && !(hold = owner.lock())) return;
            listener(e);
        },
        useCapture, priority, useWeakReference);
    // A source that held the key already keeps its own listener: it was not
    // added here, so it is not ours to remove.
    if (!added) return;
    Record record;
    record.source = &source;
    record.type = type;
    record.key = key;
    record.useCapture = useCapture;
    record.registered = registered;
    records_.push_back(std::move(record));
}

void ListenerAddProxy::unregister(const Record& record) {
    // Must come first, since an expired token can mean that record.source has been destroyed.
    if (record.registered.expired()) return;
    record.source->removeEventListener(record.type, record.key, record.useCapture);
}

void ListenerAddProxy::removeListener(rt::EventDispatcher& source, const std::string& type,
                                      const rt::ListenerKey& key, bool useCapture) {
    checkUsable();
    // Runs even when no record matches, so a listener added to the source directly under this key
    // is removed too.
    source.removeEventListener(type, key, useCapture);
    auto it = std::find_if(records_.begin(), records_.end(), [&](const Record& r) {
        return r.source == &source && r.type == type && r.key == key && r.useCapture == useCapture;
    });
    if (it != records_.end()) records_.erase(it);
}

void ListenerAddProxy::forgetSignal(const void* signal, const rt::ListenerKey& key) {
    auto it = std::find_if(signalRecords_.begin(), signalRecords_.end(),
                           [&](const SignalRecord& r) { return r.signal == signal && r.key == key; });
    if (it != signalRecords_.end()) signalRecords_.erase(it);
}

void ListenerAddProxy::clearOneDispatcher(rt::EventDispatcher& source) {
    checkUsable();
    std::vector<Record> mine;
    // Moves this source's records to the tail and keeps the order of the rest. They leave records_
    // before any is unregistered, so the loop below does not depend on that list if a removal
    // leads back into the proxy.
    auto keep = std::stable_partition(records_.begin(), records_.end(),
                                      [&](const Record& r) { return r.source != &source; });
    mine.assign(std::make_move_iterator(keep), std::make_move_iterator(records_.end()));
    records_.erase(keep, records_.end());
    for (const Record& r : mine) unregister(r);
}

void ListenerAddProxy::clear() {
    checkUsable();
    // Set before the removals, so code they trigger cannot add a listener that would escape this
    // pass; it gets the exception instead.
    spent_ = true;
    std::vector<Record> all = std::move(records_);
    records_.clear();
    std::vector<SignalRecord> signals = std::move(signalRecords_);
    signalRecords_.clear();
    for (const Record& r : all) unregister(r);
    for (const SignalRecord& r : signals)
        if (!r.registered.expired()) r.remove();
}

}  // namespace util
