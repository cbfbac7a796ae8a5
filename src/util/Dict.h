// A table from keys to values that counts its keys.
#pragma once

#include <cstddef>
#include <map>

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
    auto begin() const { return table_.begin(); }
    auto end() const { return table_.end(); }

private:
    std::map<K, V> table_;
};

}  // namespace util
