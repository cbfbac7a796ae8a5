/*
 * Wraps a view's listeners so that each holds the view while it runs, and keeps them in a proxy,
 * made on first use, that takes them off together.
 */
#include "ui/ListenerRecords.h"

#include "util/ListenerAddProxy.h"

namespace ui {

ListenerRecords::ListenerRecords() = default;
ListenerRecords::~ListenerRecords() = default;

void ListenerRecords::recordListener(rt::EventDispatcher& target, const std::string& type,
                                     const rt::ListenerKey& key, Listener listener, bool useCapture,
                                     int priority) {
    if (!proxy_) proxy_ = std::make_unique<util::ListenerAddProxy>();
    std::weak_ptr<const void> owner = lifeline();
    // An owner that cannot be locked yet, such as a view still in its constructor, gets no
    // lifetime check, so its listener runs unguarded.
    const bool shared = !owner.expired();
    proxy_->addListener(
        target, type, key,
        [owner = std::move(owner), shared, listener = std::move(listener)](rt::Event& e) {
            std::shared_ptr<const void> keep;
            // A view that is being destructed has no business answering.
            if (shared && !(keep = owner.lock())) return;
            listener(e);
        },
        useCapture, priority);
}

void ListenerRecords::removeRecordedListeners() {
    if (!proxy_) return;
    // Moved out first, so a listener recorded while clear runs goes to a new proxy.
    std::unique_ptr<util::ListenerAddProxy> proxy = std::move(proxy_);
    proxy->clear();
}

}  // namespace ui
