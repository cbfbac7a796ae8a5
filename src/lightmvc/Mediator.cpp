/*
 * Gives each mediator one listener proxy that lives from construction to destroy(); a null proxy
 * marks the destroyed state, in which adding listeners silently does nothing.
 */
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

util::ListenerAddProxy* Mediator::proxy() {
    // Refreshed on each use because weak_from_this() is still empty in the constructor, before a
    // shared pointer owns the mediator.
    if (_listenerProxy) _listenerProxy->keepAlive(weak_from_this());
    return _listenerProxy.get();
}

void Mediator::addViewListener(rt::EventDispatcher& target, const std::string& type,
                               const rt::ListenerKey& key, util::ListenerAddProxy::Listener listener,
                               bool useCapture, int priority) {
    if (util::ListenerAddProxy* p = proxy())
        p->addListener(target, type, key, std::move(listener), useCapture, priority, false);
}

}  // namespace lightmvc
