// What the window benchmarks share: the frame's share counter and the
// client's layer stack over a headless runtime.
#pragma once

#include "runtime/Runtime.h"

namespace benchmark {
class State;
}

namespace benchsupport {

// Each iteration's share of the 33 ms that one frame has at 30 fps, in
// percent, as the counter "frame_pct".
void frameShare(benchmark::State& state);

// A 640x960 runtime with the client's layer stack. A benchmark's stack loads
// its tables and maps its models and mediators, then calls `start()`, which
// builds the layers, attaches a renderer and runs two frames. The destructor
// closes every window and resets the singletons the views, the replies and
// the exchanges use, so the next benchmark starts clean.
struct ViewStack {
    ViewStack();
    ~ViewStack();
    ViewStack(const ViewStack&) = delete;
    ViewStack& operator=(const ViewStack&) = delete;

    void start();

    rt::Runtime runtime;
};

}  // namespace benchsupport
