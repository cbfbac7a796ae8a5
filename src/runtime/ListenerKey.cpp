/*
 * Builds keys that match no other and hashes the same three fields that equality compares, so
 * equal keys hash alike.
 */
#include "runtime/ListenerKey.h"

#include <atomic>
#include <string_view>

namespace rt {

ListenerKey ListenerKey::unique() {
    static std::uintptr_t next = 0;
    ListenerKey key;
    // The kind keeps id 1 apart from a Tag key with a null owner and tag 1.
    key.kind_ = Kind::Unique;
    std::uintptr_t id = ++next;
    std::memcpy(key.member_.data(), &id, sizeof id);
    return key;
}

std::size_t ListenerKey::hash() const {
    std::size_t h = std::hash<const void*>{}(owner_);
    std::string_view bytes(reinterpret_cast<const char*>(member_.data()), member_.size());
    h ^= std::hash<std::string_view>{}(bytes) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h ^ static_cast<std::size_t>(kind_);
}

}  // namespace rt
