/*
 * Runs a callback once when the tween engine's playhead reaches it, as a tween of zero length.
 * Creation hands the call to the engine at its delay; cancelling searches the engine's snapshot
 * for calls whose key matches.
 */
#include "runtime/DelayedCall.h"

#include "runtime/Timeline.h"
#include "runtime/TweenEngine.h"

namespace rt {

DelayedCall::DelayedCall(double delay, std::function<void()> callback, ListenerKey key, bool owned)
    : TweenCore(delay), callback_(std::move(callback)), key_(key), owned_(owned) {}

std::shared_ptr<DelayedCall> DelayedCall::create(double seconds, std::function<void()> callback,
                                                 const void* owner) {
    return make(seconds, std::move(callback), ListenerKey(owner, 0), owner != nullptr);
}

std::shared_ptr<DelayedCall> DelayedCall::make(double seconds, std::function<void()> callback,
                                               ListenerKey key, bool owned) {
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<DelayedCall> c(new DelayedCall(seconds, std::move(callback), key, owned));
    TweenEngine& engine = TweenEngine::instance();
    engine.placeOnTop(c, c->delay());
    return c;
}

void DelayedCall::killDelayedCallsTo(const void* owner) {
    if (owner) killMatching(ListenerKey(owner, 0), true);
}

// Calls created without an owner are skipped, so only their handle can cancel them. The locked
// pointer keeps a call alive while kill runs on it.
void DelayedCall::killMatching(const ListenerKey& key, bool ownerOnly) {
    for (const auto& weak : TweenEngine::instance().snapshot()) {
        const auto core = weak.lock();
        auto* call = dynamic_cast<DelayedCall*>(core.get());
        if (!call || !call->owned_) continue;
        if (ownerOnly ? call->key_.owner() == key.owner() : call->key_ == key) call->kill();
    }
}

// A time within the epsilon below zero already counts as reached.
void DelayedCall::render(double t) {
    if (t < -kTweenTimeEpsilon) {
        done_ = false;  // the playhead went back before it: it may fire again
        return;
    }
    if (done_) return;
    // Set before the callback runs, so a render nested in the callback cannot fire it again.
    done_ = true;
    if (callback_) invoke(callback_);
}

void DelayedCall::releaseCallbacks() {
    callback_ = nullptr;
}

}  // namespace rt
