#include "lightmvc/Mediator.h"

#include "lightmvc/Context.h"

namespace lightmvc {

Mediator::Mediator() : _listenerProxy(std::make_unique<util::ListenerAddProxy>()) {
    Context& context = Context::getInsance();
    coreDispatcher = &context.coreDispatcher();
    viewDispatcher = &context.viewDispatcher();
}

Mediator::~Mediator() = default;

void Mediator::initialize(const std::any&) {}

void Mediator::destroy() {
    if (!_listenerProxy) return;
    _listenerProxy->clear();
    _listenerProxy.reset();
}

void Mediator::addViewListener(rt::EventDispatcher& target, const std::string& type,
                               const rt::ListenerKey& key, util::ListenerAddProxy::Listener listener,
                               bool useCapture, int priority) {
    if (!_listenerProxy) return;
    std::weak_ptr<Mediator> self = weak_from_this();
    const bool shared = !self.expired();
    _listenerProxy->addListener(
        target, type, key,
        [self = std::move(self), shared, listener = std::move(listener)](rt::Event& e) {
            std::shared_ptr<Mediator> keep;
            if (shared) {
                keep = self.lock();
                if (!keep) return;
            }
            listener(e);
        },
        useCapture, priority, false);
}

}  // namespace lightmvc
