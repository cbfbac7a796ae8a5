// Views whose base makes the art from a getter that the subclass overrides
// (rows, composites, tab pages, scene materials, scene windows) are made in
// two steps, since a base's constructor cannot reach the overrides yet:
// construction, then the base's build step, which makes the art from the
// getter, wraps it (initModule) and registers the listeners.
#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

namespace ui {

// A base's art getter that the subclass did not override: "子类必须改写".
class MustOverrideError : public std::logic_error {
public:
    MustOverrideError() : std::logic_error("子类必须改写") {}
};

// A new view of class V, built.
template <class V, class... Args>
std::shared_ptr<V> newView(Args&&... args) {
    auto view = std::make_shared<V>(std::forward<Args>(args)...);
    view->build();
    return view;
}

// A class of views as a getter names it: a function that makes a new one.
template <class Base>
using ViewClass = std::shared_ptr<Base> (*)();

template <class V, class Base = V>
ViewClass<Base> viewClass() {
    return []() -> std::shared_ptr<Base> { return newView<V>(); };
}

}  // namespace ui
