// Where value objects are allocated: each object (with its shared count) comes
// from a free list of blocks of its size and goes back there when the last
// reference drops, so that the hundreds of objects a reset frees and the next
// init reply creates reuse the same blocks instead of going through the
// general allocator each time. A list keeps at most `Limit` blocks; beyond
// that, and for anything but single objects, the general allocator serves.
// Under AddressSanitizer a block on a list is poisoned past its link, so a
// use of the object after the last reference is still caught (and the leak
// check still follows the links).
#pragma once

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define GAMEVO_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAMEVO_POOL_ASAN 1
#endif
#endif

#ifdef GAMEVO_POOL_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace gamevo::detail {

// The free blocks of one size. Plain pointers only, so nothing of it is
// destroyed at exit: an object released during static destruction still
// finds its list (blocks left there are freed with the process).
template <std::size_t Size>
class FreeBlocks {
public:
    static constexpr std::size_t Limit = 2048;

    static void* take() {
        Node* node = head_;
        if (!node) return nullptr;
#ifdef GAMEVO_POOL_ASAN
        ASAN_UNPOISON_MEMORY_REGION(node + 1, Size - sizeof(Node));
#endif
        head_ = node->next;
        --count_;
        return node;
    }

    // Whether the list took the block (else the caller frees it).
    static bool give(void* block) {
        if (count_ >= Limit) return false;
        head_ = ::new (block) Node{head_};
        ++count_;
#ifdef GAMEVO_POOL_ASAN
        ASAN_POISON_MEMORY_REGION(head_ + 1, Size - sizeof(Node));
#endif
        return true;
    }

private:
    struct Node {
        Node* next;
    };
    static_assert(Size >= sizeof(Node));

    static inline Node* head_ = nullptr;
    static inline std::size_t count_ = 0;
};

// The allocator that std::allocate_shared rebinds to its object-and-count
// block: single blocks through the free list of their size.
template <class T>
struct VoPoolAllocator {
    using value_type = T;

    VoPoolAllocator() = default;
    template <class U>
    VoPoolAllocator(const VoPoolAllocator<U>&) noexcept {}

    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    T* allocate(std::size_t n) {
        if (n == 1)
            if (void* block = FreeBlocks<sizeof(T)>::take()) return static_cast<T*>(block);
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }

    void deallocate(T* block, std::size_t n) noexcept {
        if (n == 1 && FreeBlocks<sizeof(T)>::give(block)) return;
        ::operator delete(block);
    }

    template <class U>
    bool operator==(const VoPoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace gamevo::detail
