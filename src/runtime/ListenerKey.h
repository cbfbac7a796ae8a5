// Identity of a listener, so that adding one already held changes nothing and
// removing one finds it: std::function has no equality of its own.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>

namespace rt {

class ListenerKey {
public:
    ListenerKey() = default;

    // An owner and a small number the owner chooses (one per callback it adds).
    ListenerKey(const void* owner, std::uintptr_t tag) : owner_(owner) {
        std::memcpy(member_.data(), &tag, sizeof tag);
    }

    // An object and one of its member functions: the natural identity of
    // `obj->method` as a callback.
    template <class T, class M>
    static ListenerKey of(const T* object, M T::*member) {
        static_assert(sizeof member <= sizeof(Member), "member pointer too large");
        ListenerKey key;
        key.owner_ = object;
        key.kind_ = Kind::Member;
        std::memcpy(key.member_.data(), &member, sizeof member);
        return key;
    }

    // A key that equals no other: for callbacks that are removed by the key
    // returned when they were added.
    static ListenerKey unique();

    bool isNull() const { return owner_ == nullptr && kind_ == Kind::Tag && member_ == Member{}; }
    const void* owner() const { return owner_; }

    friend bool operator==(const ListenerKey& a, const ListenerKey& b) {
        return a.owner_ == b.owner_ && a.kind_ == b.kind_ && a.member_ == b.member_;
    }
    friend bool operator!=(const ListenerKey& a, const ListenerKey& b) { return !(a == b); }

    std::size_t hash() const;

private:
    enum class Kind : std::uint8_t { Tag, Member, Unique };
    using Member = std::array<unsigned char, 2 * sizeof(void*)>;
    const void* owner_ = nullptr;
    Kind kind_ = Kind::Tag;
    Member member_{};
};

struct ListenerKeyHash {
    std::size_t operator()(const ListenerKey& k) const { return k.hash(); }
};

}  // namespace rt
