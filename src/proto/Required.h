// A required field that knows whether it was set: by assignment, or by a
// decode that read it. It reads as its plain value (a 64-bit value, a
// text), so callers use it as they use a plain member; a reader that must
// tell "did not arrive" from "arrived holding 0" asks has().
#pragma once

#include <type_traits>
#include <utility>

namespace proto {

template <class T>
class Required : public T {
    static_assert(std::is_class_v<T>,
                  "a required field with presence holds a class value (UInt64, Int64, text)");

public:
    Required() = default;
    Required(const T& value) : T(value), present_(true) {}
    Required& operator=(const T& value) {
        static_cast<T&>(*this) = value;
        present_ = true;
        return *this;
    }

    bool has() const { return present_; }
    // What a decode that read the field calls after storing its value.
    void markPresent() { present_ = true; }

    // Compares the values: whether a field was read is no part of its value
    // (the encoder writes every required field, so an encoded message read
    // back holds the same values, every one of them present).
    friend bool operator==(const Required& a, const Required& b) {
        return static_cast<const T&>(a) == static_cast<const T&>(b);
    }

private:
    bool present_ = false;
};

}  // namespace proto
