// Plays an editor clip through its frames at a frame rate of its own, driven
// by the tick service's elapsed time rather than the display's frame rate, a
// given number of times (0: endlessly), and reports the end.
#pragma once

#include <functional>
#include <memory>

#include "runtime/MovieClip.h"

namespace util {

class ClipControl {
public:
    ClipControl() = delete;

    using Completion = std::function<void(rt::MovieClip& clip)>;

    // Sends the clip to frame 1, stopped, and plays it: frame n shows once
    // n - 1 frames' worth of time (rounded) has passed. A control the clip
    // has already is destroyed first, without its completion. A frame rate of
    // 0 or less means GameSession::frameRate. With a loop count above 0 the
    // clip ends on its last frame once loops x frames have been reached, and
    // the completion runs with the clip. A null clip is ignored.
    static void controlClip(const std::shared_ptr<rt::MovieClip>& clip, Completion completion = {},
                            int frameRate = 0, int loop = 0);
    // Destroys the clip's control; the clip stays on its frame and the
    // completion is not called.
    static void stopControlMovie(const rt::MovieClip& clip);

    static bool isControlled(const rt::MovieClip& clip);
    // Destroys every control: for tests.
    static void reset();

private:
    class ClipControlOP;
};

}  // namespace util
