// What an opener hands a popup window: an object of named values (empty when
// the opener passes nothing), or one value that the window takes whole. The
// key "parent" names the parent window; the window reads the rest by its own
// keys ("data" for the alert and the reward windows).
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace ui {

class _WindowBase;

class WindowParams {
public:
    using Object = std::map<std::string, std::any>;

    static inline const std::string PARENT = "parent";
    static inline const std::string DATA = "data";

    // An empty object.
    WindowParams() : value_(Object{}) {}
    // An object of named values: WindowParams({{"data", reward}}).
    WindowParams(Object keys) : value_(std::move(keys)) {}
    // One value taken whole by the window (a card, a row of a table...).
    template <class T>
    static WindowParams whole(T value) {
        WindowParams p;
        p.value_ = std::move(value);
        return p;
    }

    // Whether the params are an object (as opposed to one whole value).
    bool isObject() const { return value_.type() == typeid(Object); }
    bool has(const std::string& key) const;
    // The named value as T; nullptr when absent, of another type, or not an object.
    template <class T>
    const T* get(const std::string& key) const {
        const std::any* v = find(key);
        return v ? std::any_cast<T>(v) : nullptr;
    }
    // Sets a named value; whole params become an object first.
    void set(const std::string& key, std::any value);

    // The whole value as T; nullptr when it is of another type.
    template <class T>
    const T* as() const {
        return std::any_cast<T>(&value_);
    }
    const std::any& value() const { return value_; }

    // The parent window named under "parent" (given as a shared or a weak
    // pointer to a window); empty when there is none.
    std::weak_ptr<_WindowBase> parent() const;

private:
    const std::any* find(const std::string& key) const;
    std::any value_;
};

}  // namespace ui
