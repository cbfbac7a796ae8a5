// Base of the module and view events: an event built from a type and a data
// object whose "bubbles" and "cancelable" keys set the flags and whose other
// keys fill the event's fields of the same names.
//
// A subclass lists its fields in its constructor with fill(data, name, field);
// keys that name no field are ignored. A key whose value is of another type
// than its field is a programming error (std::bad_any_cast).
#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <type_traits>

#include "runtime/Event.h"

namespace lightmvc {

class LightEvent : public rt::Event {
public:
    using Data = std::map<std::string, std::any>;

    explicit LightEvent(std::string type, const Data& payload = {});

protected:
    template <class T>
    static void fill(const Data& data, const std::string& name, T& field) {
        auto it = data.find(name);
        if (it == data.end()) return;
        const std::any& value = it->second;
        if constexpr (std::is_same_v<T, std::string>) {
            if (const char* const* text = std::any_cast<const char*>(&value)) {
                field = *text ? *text : "";
                return;
            }
        } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            if (auto number = numberOf(value)) {
                field = static_cast<T>(*number);
                return;
            }
        }
        field = std::any_cast<T>(value);
    }

private:
    static std::optional<double> numberOf(const std::any& value);
    static bool flag(const Data& data, const char* name);
};

}  // namespace lightmvc
