// The id index of one data table: rows by key in one flat array (insertion
// order) and an open-addressing table of positions, built once per parse
// without an allocation per row. Text keys are views of the rows' own ids.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace xmldata {

template <class Row, class Key>
class RowIdIndex {
    static constexpr bool kTextKey = std::is_same_v<Key, std::string>;

public:
    // Text keys are held as views: into the row's `id` for rows the registry
    // indexes, into a copy the index keeps for keys given to operator[].
    using key_type = std::conditional_t<kTextKey, std::string_view, Key>;
    using mapped_type = std::shared_ptr<const Row>;
    using value_type = std::pair<key_type, mapped_type>;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using iterator = const_iterator;

    RowIdIndex() = default;
    RowIdIndex(RowIdIndex&&) noexcept = default;
    RowIdIndex& operator=(RowIdIndex&&) noexcept = default;
    RowIdIndex(const RowIdIndex& other) { *this = other; }
    RowIdIndex& operator=(const RowIdIndex& other) {
        if (this == &other) return *this;
        clear();
        reserve(other.size());
        for (const value_type& entry : other) {
            if constexpr (kTextKey) {
                if (!ownsKey(other, entry)) {
                    (*this)[std::string(entry.first)] = entry.second;
                    continue;
                }
            }
            insertOrAssign(entry.first, entry.second);
        }
        return *this;
    }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    const_iterator find(key_type key) const {
        if (slots_.empty()) return end();
        const std::uint64_t slot = slots_[slotOf(key, hashOf(key))];
        return slot == kEmpty ? end() : entries_.begin() + positionIn(slot);
    }
    std::size_t count(key_type key) const { return find(key) == end() ? 0 : 1; }

    // Throws std::out_of_range for a key without a row.
    const mapped_type& at(key_type key) const {
        const_iterator it = find(key);
        if (it == end()) throw std::out_of_range("RowIdIndex::at: no row of that key");
        return it->second;
    }

    // The row of the key, an empty pointer added when there was none.
    mapped_type& operator[](const Key& key) {
        if (const_iterator it = find(key); it != end()) return entries_[it - begin()].second;
        if constexpr (kTextKey)
            return entries_[add(*keys_.emplace_back(std::make_unique<std::string>(key)), nullptr)].second;
        else
            return entries_[add(key, nullptr)].second;
    }

    // Indexes the row under a key that lives as long as the row (for text
    // keys, a view of the row's own text); a later equal key replaces the
    // earlier row and its key.
    void insertOrAssign(key_type key, mapped_type row) {
        if (2 * (entries_.size() + 1) > slots_.size()) rehash(slotsFor(entries_.size() + 1));
        const std::uint64_t hash = hashOf(key);
        std::uint64_t& slot = slots_[slotOf(key, hash)];
        if (slot != kEmpty) {
            entries_[positionIn(slot)] = value_type(key, std::move(row));
            return;
        }
        slot = slotValue(entries_.size(), hash);
        entries_.emplace_back(key, std::move(row));
    }

    // Room for n rows without growing.
    void reserve(std::size_t n) {
        entries_.reserve(n);
        if (slotsFor(n) > slots_.size()) rehash(slotsFor(n));
    }

    void clear() {
        entries_.clear();
        slots_.clear();
        keys_.clear();
    }

private:
    // A slot holds an entry's position (low half) and the high half of its
    // key's hash, which settles most mismatches without reading the entry.
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
    static std::size_t positionIn(std::uint64_t slot) { return static_cast<std::uint32_t>(slot); }
    static std::uint64_t slotValue(std::size_t position, std::uint64_t hash) {
        return (hash & 0xffffffff00000000ull) | static_cast<std::uint32_t>(position);
    }

    // At most half the slots are used, so a probe ends soon.
    static std::size_t slotsFor(std::size_t n) {
        std::size_t slots = 8;
        while (slots < 2 * n) slots *= 2;
        return slots;
    }
    std::size_t mask() const { return slots_.size() - 1; }

    static std::uint64_t hashOf(key_type key) {
        std::uint64_t h;
        if constexpr (kTextKey) {
            // Eight bytes at a time, each step mixed by a multiply: ids are short.
            h = key.size();
            const char* p = key.data();
            std::size_t left = key.size();
            for (; left >= 8; left -= 8, p += 8) {
                std::uint64_t word;
                std::memcpy(&word, p, 8);
                h = (h ^ word) * 0x9E3779B97F4A7C15ull;
                h ^= h >> 29;
            }
            std::uint64_t tail = 0;
            if (left) std::memcpy(&tail, p, left);
            h = (h ^ tail) * 0x9E3779B97F4A7C15ull;
        } else {
            h = static_cast<std::uint64_t>(static_cast<std::uint32_t>(key)) * 0x9E3779B97F4A7C15ull;
        }
        // Fibonacci hashing: the high bits spread runs of consecutive ids.
        return h ^ (h >> 32);
    }
    // The slot that holds the key, or the empty slot where it would go.
    std::size_t slotOf(key_type key, std::uint64_t hash) const {
        std::size_t slot = static_cast<std::size_t>(hash) & mask();
        const std::uint64_t tag = hash & 0xffffffff00000000ull;
        for (;; slot = (slot + 1) & mask()) {
            const std::uint64_t held = slots_[slot];
            if (held == kEmpty) return slot;
            if ((held & 0xffffffff00000000ull) == tag && entries_[positionIn(held)].first == key) return slot;
        }
    }

    std::size_t add(key_type key, mapped_type row) {
        if (2 * (entries_.size() + 1) > slots_.size()) rehash(slotsFor(entries_.size() + 1));
        const std::size_t at = entries_.size();
        entries_.emplace_back(key, std::move(row));
        place(at);
        return at;
    }
    void place(std::size_t at) {
        const std::uint64_t hash = hashOf(entries_[at].first);
        std::size_t slot = static_cast<std::size_t>(hash) & mask();
        while (slots_[slot] != kEmpty) slot = (slot + 1) & mask();
        slots_[slot] = slotValue(at, hash);
    }
    void rehash(std::size_t slots) {
        slots_.assign(slots, kEmpty);
        for (std::size_t at = 0; at < entries_.size(); ++at) place(at);
    }

    // Whether the entry's key is a view of its own row's id (else a copy kept by `other`).
    static bool ownsKey(const RowIdIndex& other, const value_type& entry) {
        for (const auto& key : other.keys_)
            if (key->data() == entry.first.data()) return false;
        return true;
    }

    std::vector<value_type> entries_;
    std::vector<std::uint64_t> slots_;
    // Keys given to operator[] (text keys only), each in a place of its own.
    std::vector<std::unique_ptr<std::string>> keys_;
};

}  // namespace xmldata
