// Typed callback lists: the game's `_SN` signals.
//
// Order: listeners run in the order they were added. Adding a listener whose
// key is already held changes nothing (not even its once-flag or position).
// During a dispatch: a listener added is not called by that dispatch; a
// listener removed is not called afterwards; a nested dispatch of the same
// signal runs the listeners held at its own start. A once-listener is removed
// before it runs, so a recursive dispatch does not call it twice.
// An exception thrown by a listener ends that dispatch and propagates.
//
// Keep-alive: an object held by shared pointers that adds its own member
// function (`add(this, &T::handler)`) is held for the length of each call, so
// a handler that drops the object's last owner (a mediator unbinding itself, a
// window closing) is not freed under itself. The owner is the object's
// `lifeline()` where the class has one (the views' own ownership), otherwise
// its `weak_from_this()`; it is looked up at the add, or at the first call
// when no shared pointer held the object yet. A listener whose owner is gone
// is not called.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/ListenerKey.h"

namespace rt {

template <class... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Anonymous listener; remove it with the returned key.
    ListenerKey add(Slot slot) {
        ListenerKey key = ListenerKey::unique();
        insert(key, std::move(slot), false);
        return key;
    }
    ListenerKey addOnce(Slot slot) {
        ListenerKey key = ListenerKey::unique();
        insert(key, std::move(slot), true);
        return key;
    }
    // Keyed listener: a second add with the same key changes nothing.
    bool add(const ListenerKey& key, Slot slot) { return insert(key, std::move(slot), false); }
    bool addOnce(const ListenerKey& key, Slot slot) { return insert(key, std::move(slot), true); }

    template <class T, class R, class... P>
    bool add(T* object, R (T::*method)(P...)) {
        return insert(ListenerKey::of(object, method), bind(object, method), false);
    }
    template <class T, class R, class... P>
    bool addOnce(T* object, R (T::*method)(P...)) {
        return insert(ListenerKey::of(object, method), bind(object, method), true);
    }

    bool remove(const ListenerKey& key) {
        for (auto it = slots_.begin(); it != slots_.end(); ++it) {
            if ((*it)->key == key) {
                (*it)->removed = true;
                slots_.erase(it);
                return true;
            }
        }
        return false;
    }
    template <class T, class R, class... P>
    bool remove(T* object, R (T::*method)(P...)) {
        return remove(ListenerKey::of(object, method));
    }

    void removeAll() {
        for (auto& s : slots_) s->removed = true;
        slots_.clear();
    }

    bool has(const ListenerKey& key) const {
        for (const auto& s : slots_)
            if (s->key == key) return true;
        return false;
    }
    std::size_t numListeners() const { return slots_.size(); }

    void dispatch(Args... args) {
        if (slots_.empty()) return;
        std::vector<std::shared_ptr<Entry>> snapshot = slots_;
        for (auto& entry : snapshot) {
            if (entry->removed) continue;
            if (entry->once) remove(entry->key);
            entry->slot(args...);
        }
    }

private:
    struct Entry {
        ListenerKey key;
        Slot slot;
        bool once = false;
        bool removed = false;
    };

    // The shared ownership of an object, empty while none holds it.
    template <class T>
    static std::weak_ptr<const void> ownerOf(T* object) {
        if constexpr (requires {
                          { object->lifeline() } -> std::convertible_to<std::weak_ptr<const void>>;
                      })
            return object->lifeline();
        else if constexpr (requires { object->weak_from_this(); })
            return object->weak_from_this();
        else
            return {};
    }

    template <class T, class R, class... P>
    static Slot bind(T* object, R (T::*method)(P...)) {
        std::weak_ptr<const void> owner = ownerOf(object);
        bool known = !owner.expired();
        return [object, method, owner = std::move(owner), known](Args... args) mutable {
            // While the listener is held the object is alive, so it may be
            // asked once for the owner that came after the add.
            if (!known && !(owner = ownerOf(object)).expired()) known = true;
            std::shared_ptr<const void> hold;
            if (known && !(hold = owner.lock())) return;
            (object->*method)(args...);
        };
    }

    bool insert(const ListenerKey& key, Slot slot, bool once) {
        if (has(key)) return false;
        auto entry = std::make_shared<Entry>();
        entry->key = key;
        entry->slot = std::move(slot);
        entry->once = once;
        slots_.push_back(std::move(entry));
        return true;
    }

    std::vector<std::shared_ptr<Entry>> slots_;
};

}  // namespace rt
