// An ordered list with removal by value and insertion at an index; the frame
// timers, the animation runner and the window stacks keep their lists in it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace util {

template <class T>
class Queue {
public:
    void push(T value) { items_.push_back(std::move(value)); }
    // The last element, taken off; nothing when empty.
    std::optional<T> pop() {
        if (items_.empty()) return std::nullopt;
        T v = std::move(items_.back());
        items_.pop_back();
        return v;
    }
    // The first element, taken off; nothing when empty.
    std::optional<T> shift() {
        if (items_.empty()) return std::nullopt;
        T v = std::move(items_.front());
        items_.erase(items_.begin());
        return v;
    }
    // Removes the first element equal to the value; false when there is none.
    bool remove(const T& value) {
        auto it = std::find(items_.begin(), items_.end(), value);
        if (it == items_.end()) return false;
        items_.erase(it);
        return true;
    }
    void removeAt(std::size_t index) {
        if (index < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // Inserts before the element at the index (at the end for the length).
    void addItemAt(T value, std::size_t index) {
        index = std::min(index, items_.size());
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(value));
    }
    // The index of the first element equal to the value, or -1.
    int indexOf(const T& value) const {
        auto it = std::find(items_.begin(), items_.end(), value);
        return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
    }
    bool contains(const T& value) const { return indexOf(value) >= 0; }
    // compare(a, b) below 0 puts a first; ties in no fixed order.
    void sort(const std::function<int(const T&, const T&)>& compare) {
        std::sort(items_.begin(), items_.end(), [&](const T& a, const T& b) { return compare(a, b) < 0; });
    }
    void clear() { items_.clear(); }

    std::size_t length() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const T& operator[](std::size_t i) const { return items_[i]; }
    T& operator[](std::size_t i) { return items_[i]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const std::vector<T>& items() const { return items_; }

private:
    std::vector<T> items_;
};

}  // namespace util
