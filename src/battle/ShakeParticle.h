// Screen and card shakes on the stage's frame event: a landscape shake that
// alternates left and right with a falling amplitude, and a random jitter
// that fades out. Each remembers the target's place when it starts and puts
// it back there at its end.
#pragma once

#include <cstddef>
#include <memory>

namespace rt {
class DisplayObject;
class Stage;
}  // namespace rt

namespace battle {

class ShakeParticle {
public:
    ShakeParticle() = delete;

    // The stage whose frame event drives the shakes.
    static void init(rt::Stage* stage);
    // Over `frames` frames: x = remembered x + zhenfu / frames * c * s with c
    // counting down from frames - 1 and s starting at -1 and alternating; the
    // frame on which c reaches 0 restores the remembered place and ends it.
    static void shakeLandscape(const std::shared_ptr<rt::DisplayObject>& target, int frames, double zhenfu);
    // Random jitter within count/10 points, fading to rest on the remembered
    // place on the frame the count reaches 0; the next frame ends it.
    static void Shake(const std::shared_ptr<rt::DisplayObject>& target, int _shakeCountdown = 60);

    // Shakes still listening to the frame event.
    static std::size_t activeCount();
    // Drops every shake and the stage: for tests.
    static void reset();
};

}  // namespace battle
