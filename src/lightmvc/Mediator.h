// Base of every mediator: the context's two dispatchers and a listener proxy
// whose listeners, on the view and on signals of models and the reply
// dispatcher, destroy() removes in one go.
//
// A listener added through addViewListener or addSignalListener keeps the
// mediator alive until it returns, so a mediator whose handler closes its own
// window (and so destroys the mediator) is not freed under the handler.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "lightmvc/IMediator.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Signal.h"
#include "util/ListenerAddProxy.h"

namespace lightmvc {

class ViewDispatcher;

class Mediator : public IMediator, public std::enable_shared_from_this<Mediator> {
public:
    // Takes both dispatchers from the context (creating it when there is none).
    Mediator();
    ~Mediator() override;

    void initialize(const std::any& data) override;
    // Clears and drops the listener proxy; a second call does nothing more.
    void destroy() override;

protected:
    void addViewListener(rt::EventDispatcher& target, const std::string& type, const rt::ListenerKey& key,
                         util::ListenerAddProxy::Listener listener, bool useCapture = false,
                         int priority = 0);
    // `this->method` of the derived mediator as the listener.
    template <class T, class E>
    void addViewListener(rt::EventDispatcher& target, const std::string& type, void (T::*method)(E&),
                         bool useCapture = false, int priority = 0) {
        T* self = static_cast<T*>(this);
        addViewListener(
            target, type, rt::ListenerKey::of(self, method),
            [self, method](rt::Event& e) {
                if (E* typed = dynamic_cast<E*>(&e)) (self->*method)(*typed);
            },
            useCapture, priority);
    }

    // `this->method` of the derived mediator on a signal, until destroy()
    // (or removeSignalListener). Nothing after destroy().
    template <class T, class... A, class... P>
    void addSignalListener(rt::Signal<A...>& signal, void (T::*method)(P...), bool once = false) {
        if (!proxy()) return;
        _listenerProxy->addSignal(signal, static_cast<T*>(this), method, once);
    }
    template <class T, class... A, class... P>
    void removeSignalListener(rt::Signal<A...>& signal, void (T::*method)(P...)) {
        if (_listenerProxy) _listenerProxy->removeSignal(signal, static_cast<T*>(this), method);
    }

    std::unique_ptr<util::ListenerAddProxy> _listenerProxy;
    rt::EventDispatcher* coreDispatcher = nullptr;
    ViewDispatcher* viewDispatcher = nullptr;

private:
    // The proxy, told to keep this mediator alive through its calls (known
    // only once a shared pointer holds the mediator); null after destroy().
    util::ListenerAddProxy* proxy();
};

}  // namespace lightmvc
