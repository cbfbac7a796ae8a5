// An optional int32 or double field: a value with a presence flag of its own,
// so that a present 0 differs from an absent field.
#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

namespace proto {

// Assigning any value (0 included) makes the field present; clear() makes it
// absent and sets the value to 0. An absent int32 reads as 0; a double that was
// never set reads as not-a-number.
template <class T>
class Flagged {
    static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, double>,
                  "only int32 and double fields carry a presence flag");

public:
    Flagged() = default;
    Flagged(T value) : value_(value), present_(true) {}
    Flagged& operator=(T value) {
        value_ = value;
        present_ = true;
        return *this;
    }

    operator T() const { return value_; }
    T value() const { return value_; }
    bool has() const { return present_; }
    void clear() {
        value_ = T{};
        present_ = false;
    }

    friend bool operator==(const Flagged& a, const Flagged& b) {
        if (a.present_ != b.present_) return false;
        return a.value_ == b.value_ || (a.value_ != a.value_ && b.value_ != b.value_);
    }
    // Against a plain number: compares the value, whatever the flag.
    template <class U>
    requires std::is_arithmetic_v<U>
    friend bool operator==(const Flagged& a, U b) { return a.value_ == b; }

private:
    static constexpr T initial() {
        if constexpr (std::is_same_v<T, double>)
            return std::numeric_limits<double>::quiet_NaN();
        else
            return T{};
    }

    T value_ = initial();
    bool present_ = false;
};

}  // namespace proto
