// A table from keys to values that counts its keys and picks a key or a value
// at random (on the runtime's random source).
#pragma once

#include <cstddef>
#include <iterator>
#include <map>
#include <optional>

#include "runtime/Random.h"

namespace util {

template <class K, class V>
class Dict {
public:
    // The value of the key, or nullptr.
    V* get(const K& key) {
        auto it = table_.find(key);
        return it == table_.end() ? nullptr : &it->second;
    }
    const V* get(const K& key) const {
        auto it = table_.find(key);
        return it == table_.end() ? nullptr : &it->second;
    }
    void set(const K& key, V value) { table_.insert_or_assign(key, std::move(value)); }
    bool has(const K& key) const { return table_.count(key) != 0; }
    bool remove(const K& key) { return table_.erase(key) != 0; }
    void clear() { table_.clear(); }

    // The number of keys.
    std::size_t length() const { return table_.size(); }
    // A key drawn uniformly from the keys; none for an empty table.
    std::optional<K> randomKey() const {
        if (table_.empty()) return std::nullopt;
        return std::next(table_.begin(), randomIndex())->first;
    }
    // The value of a key drawn uniformly; nullptr for an empty table.
    V* randomItem() {
        if (table_.empty()) return nullptr;
        return &std::next(table_.begin(), randomIndex())->second;
    }

    auto begin() const { return table_.begin(); }
    auto end() const { return table_.end(); }

private:
    // In key order; the table is not empty.
    std::ptrdiff_t randomIndex() const {
        return static_cast<std::ptrdiff_t>(rt::Random::below(table_.size()));
    }

    std::map<K, V> table_;
};

}  // namespace util
