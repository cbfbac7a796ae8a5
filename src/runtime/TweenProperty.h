// One numeric property as the tween engine sees it: a getter and a setter.
// Program objects hand these out for their tweenable fields (a letter index, a flip angle, ...).
#pragma once

#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>

namespace rt {

class TweenProperty {
public:
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;

    // An empty property: what a target answers for a name it does not have.
    TweenProperty() = default;
    TweenProperty(Getter get, Setter set) : get_(std::move(get)), set_(std::move(set)) {}

    // `object->getter()` / `object->setter(v)`. A setter that takes an integer
    // receives the value truncated toward zero (clamped to the integer's range,
    // NaN as 0), as assigning a real to an integer field does.
    template <class O, class C, class G, class S>
    requires std::derived_from<O, C>
    static TweenProperty of(O* object, G (C::*getter)() const, void (C::*setter)(S)) {
        using Arg = std::remove_cvref_t<S>;
        C* self = object;
        return TweenProperty([self, getter] { return static_cast<double>((self->*getter)()); },
                             [self, setter](double v) { (self->*setter)(convert<Arg>(v)); });
    }

    // A plain numeric field `object->*field`, with the same conversion.
    template <class O, class C, class V>
    requires std::derived_from<O, C> && std::is_arithmetic_v<V>
    static TweenProperty of(O* object, V C::*field) {
        C* self = object;
        return TweenProperty([self, field] { return static_cast<double>(self->*field); },
                             [self, field](double v) { self->*field = convert<V>(v); });
    }

    explicit operator bool() const { return get_ && set_; }
    double get() const { return get_(); }
    void set(double value) const { set_(value); }

    // The conversion the setters above apply.
    template <class T>
    static T convert(double v) {
        if constexpr (std::is_integral_v<T>) {
            if (std::isnan(v)) return T{};
            const double t = std::trunc(v);
            if (t <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
            if (t >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
            return static_cast<T>(t);
        } else {
            return static_cast<T>(v);
        }
    }

private:
    Getter get_;
    Setter set_;
};

}  // namespace rt
