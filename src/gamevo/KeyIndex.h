// The store's index of one list: the element of each key, in one open-addressed
// array (linear probing, a power-of-two size at most three quarters full), so
// that adding an element costs no allocation of its own and clearing frees
// nothing but the references. Keys compare as numbers: 0 and -0 are one key,
// and a not-a-number key equals no key (each such element is added anew and
// never found), as in a map of doubles.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace gamevo::detail {

template <class VO>
class KeyIndex {
public:
    std::size_t size() const { return size_; }

    // The element of `key`, or nothing.
    const std::shared_ptr<VO>* find(double key) const {
        if (slots_.empty()) return nullptr;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash(key) & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (!s.vo) return nullptr;
            if (s.key == key) return &s.vo;
        }
    }

    // The slot of `key`, added empty when the key is new (the caller fills
    // it before the next call): the slot and whether it was added.
    std::pair<std::shared_ptr<VO>*, bool> tryEmplace(double key) {
        if ((size_ + 1) * 4 > slots_.size() * 3) grow(size_ + 1);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash(key) & mask;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (!s.vo) {
                s.key = key;
                ++size_;
                return {&s.vo, true};
            }
            if (s.key == key) return {&s.vo, false};
        }
    }

    // Room for `count` keys without a rebuild.
    void reserve(std::size_t count) {
        if (count * 4 > slots_.size() * 3) grow(count);
    }

    // Drops every reference; the array keeps its size for the next fill.
    void clear() {
        if (size_ == 0) return;
        for (Slot& s : slots_) s.vo.reset();
        size_ = 0;
    }

private:
    struct Slot {
        double key = 0;
        std::shared_ptr<VO> vo;
    };

    static std::size_t hash(double key) {
        // 0 and -0 are one key. Small whole numbers (the usual keys) differ
        // only in their top bits, so every bit is mixed into the low ones.
        std::uint64_t x = key == 0 ? 0 : std::bit_cast<std::uint64_t>(key);
        x ^= x >> 30;
        x *= 0xBF58476D1CE4E5B9ull;
        x ^= x >> 27;
        x *= 0x94D049BB133111EBull;
        x ^= x >> 31;
        return static_cast<std::size_t>(x);
    }

    // An element is never empty once its slot was filled, so an empty
    // reference marks a free slot.
    void grow(std::size_t count) {
        std::size_t capacity = slots_.empty() ? 16 : slots_.size() * 2;
        while (count * 4 > capacity * 3) capacity *= 2;
        std::vector<Slot> old(capacity);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (Slot& s : old) {
            if (!s.vo) continue;
            std::size_t i = hash(s.key) & mask;
            while (slots_[i].vo) i = (i + 1) & mask;
            slots_[i] = std::move(s);
        }
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

}  // namespace gamevo::detail
