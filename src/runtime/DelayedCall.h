// A call made once, a number of seconds from now, on frame time; cancelled by
// kill() on its handle or, for all calls of one owner, by killDelayedCallsTo.
#pragma once

#include <functional>
#include <memory>

#include "runtime/ListenerKey.h"
#include "runtime/TweenCore.h"

namespace rt {

// Fires in the first update at or after its time (a delay of 0 or less: the
// next update), in start-time order with the tweens. Timelines use the same
// piece for their zero-length calls.
class DelayedCall : public TweenCore {
public:
    // `owner` (optional) is the key for killDelayedCallsTo(owner).
    static std::shared_ptr<DelayedCall> create(double seconds, std::function<void()> callback,
                                               const void* owner = nullptr);
    // `object->method()`, cancelled by killDelayedCallsTo(object, method) or killDelayedCallsTo(object).
    template <class T>
    static std::shared_ptr<DelayedCall> create(double seconds, T* object, void (T::*method)()) {
        return make(
            seconds, [object, method] { (object->*method)(); }, ListenerKey::of(object, method), true);
    }

    // Kills every pending call of `owner`, whichever way it was given.
    static void killDelayedCallsTo(const void* owner);
    // Kills the pending calls of `object->method` only.
    template <class T>
    static void killDelayedCallsTo(T* object, void (T::*method)()) {
        killMatching(ListenerKey::of(object, method), false);
    }

    double duration() const override { return 0; }
    bool fired() const { return done_; }

protected:
    void render(double time) override;
    void releaseCallbacks() override;

private:
    friend class Timeline;

    DelayedCall(double delay, std::function<void()> callback, ListenerKey key, bool owned);
    static std::shared_ptr<DelayedCall> make(double seconds, std::function<void()> callback, ListenerKey key,
                                             bool owned);
    static void killMatching(const ListenerKey& key, bool ownerOnly);

    std::function<void()> callback_;
    ListenerKey key_;
    bool owned_;
};

}  // namespace rt
