// Scrubs an editor clip through its frames over the duration (frame
// max(1, int(frames x progress)), so with N frames over D the clip shows
// frame 1 for the first 2D / N and never frame N) and moves integer
// properties; when it stops the clip stays stopped on the last frame shown.
#pragma once

#include "core/_AnimateBase.h"
#include "runtime/MovieClip.h"

namespace core {

class McAnimate : public _AnimateBase {
public:
    McAnimate(std::shared_ptr<rt::MovieClip> clip, int duration, AnimateOptions options = {});

protected:
    void beforeRun() override;
    void render(std::int64_t loops, double progress) override;
    void afterStop() override;

private:
    rt::MovieClip* clip() const { return static_cast<rt::MovieClip*>(_target.get()); }
};

}  // namespace core
