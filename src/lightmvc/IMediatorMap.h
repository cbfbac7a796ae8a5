// The mediator map: binds one mediator to a view of a mapped class while the
// view is shown. Views are looked up by their exact run-time class, so a
// subclass of a mapped view class finds no mediator.
#pragma once

#include <any>
#include <type_traits>
#include <typeindex>

#include "lightmvc/IMediator.h"
#include "lightmvc/InjectTarget.h"
#include "runtime/EventDispatcher.h"

namespace lightmvc {

// A view class with its mediator class, and the conversions the map needs.
struct MediatorBinding {
    InjectKey view;
    InjectTarget viewTarget;
    InjectKey mediator;
    InjectTarget mediatorTarget;
    // The view, given as a pointer to its most-derived object, as a pointer to
    // the view class (valid because the lookup is by exact class).
    void* (*viewFromObject)(void* object) = nullptr;
    IMediator* (*asMediator)(void* mediator) = nullptr;
    // The view (as a pointer to the view class) as an event dispatcher, whose
    // end the map watches; null for view classes that are none.
    rt::EventDispatcher* (*asDispatcher)(void* view) = nullptr;

    template <class View, class Med>
    static MediatorBinding of() {
        static_assert(std::is_polymorphic_v<View>, "a view class has run-time type information");
        static_assert(std::is_base_of_v<IMediator, Med>, "a mediator derives from IMediator");
        return MediatorBinding{InjectKey::of<View>(),
                               InjectTarget::of<View, View>(),
                               InjectKey::of<Med>(),
                               InjectTarget::of<Med, Med>(),
                               [](void* o) -> void* { return static_cast<View*>(o); },
                               [](void* m) -> IMediator* { return static_cast<Med*>(m); },
                               dispatcherOf<View>()};
    }

private:
    template <class View>
    static constexpr rt::EventDispatcher* (*dispatcherOf())(void*) {
        if constexpr (std::is_base_of_v<rt::EventDispatcher, View>)
            return [](void* v) -> rt::EventDispatcher* { return static_cast<View*>(v); };
        else
            return nullptr;
    }
};

class IMediatorMap {
public:
    virtual ~IMediatorMap() = default;

    // Records the pair, replacing an earlier mediator class of the view class.
    virtual void map(const MediatorBinding& binding) = 0;
    // Forgets the pair; a live mediator is destroyed at once and the view
    // stays without one.
    virtual void unmap(std::type_index viewClass) = 0;
    // The bind: maps the view under its class, creates the mediator with its
    // injected fields and initialises it with the data. Throws
    // MediatorNotRecycledError while a mediator of the class is live.
    virtual void activeMediator(std::type_index viewClass, void* viewObject, const std::any& data) = 0;
    // The unbind: destroys the view's mediator and unmaps it and the view. A
    // view that is an event dispatcher and goes away while bound is unbound
    // as it goes: the mediator is unmapped (its injected fields, the view
    // among them, become null) and then destroyed, so nothing keeps a
    // pointer to the view.
    virtual void inactiveMediator(std::type_index viewClass, void* viewObject) = 0;

    template <class View, class Med>
    void map() {
        map(MediatorBinding::of<View, Med>());
    }
    template <class View>
    void unmap() {
        unmap(typeid(View));
    }
    template <class V>
    void activeMediator(V& view) {
        std::any data;
        if constexpr (requires { view.mediatorData(); }) data = view.mediatorData();
        activeMediator(typeid(view), dynamic_cast<void*>(&view), data);
    }
    template <class V>
    void inactiveMediator(V& view) {
        inactiveMediator(typeid(view), dynamic_cast<void*>(&view));
    }
};

}  // namespace lightmvc
