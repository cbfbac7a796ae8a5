// The frame loop: owns the stage, the clock, queued input and the frame
// hooks of services; rt::getTimer() reads the clock of the live runtime.
//
// One frame() runs, in this order:
//   1. Poll hooks (services: HTTP completions, ...), in the order added;
//   2. the input queued since the last frame (pointer, keys, text,
//      activation, resize), each delivered as events;
//   3. Timers hooks (delayed calls, tweens, timers), in the order added;
//   4. the playhead of every playing movie clip on the stage, one frame;
//   5. ENTER_FRAME to every display object that listens, in the order in
//      which they began to listen;
//   6. rendering, when a renderer is attached.
// An exception thrown by a hook, a listener or an input delivery is caught
// where the runtime called it, written to the error sink, and the frame goes on.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Geometry.h"

namespace rt {

class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class Stage;
class Renderer;

enum class FramePhase { Poll, Timers };

struct RuntimeOptions {
    int screenWidth = 640;
    int screenHeight = 960;
    int designWidth = 640;
    int designHeight = 960;
    // Real: the steady clock of the machine (the executable). Virtual: time
    // moves only through advance() and runFrames() (tests).
    bool realClock = false;
    // Wall-clock milliseconds since the epoch at start on the virtual clock
    // (2027-01-01 00:00:00 UTC); the real clock reads the system's time.
    std::int64_t virtualEpochStartMs = 1798761600000;
};

class Runtime {
public:
    using Hook = std::function<void(std::int64_t nowMs)>;
    using HookId = std::uint64_t;
    using ErrorSink = std::function<void(const std::string& message)>;

    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The most recently created runtime that is still alive, or nullptr
    // (whatever order runtimes are destroyed in).
    static Runtime* current();

    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() const { return stage_; }

    // Milliseconds since the runtime started.
    std::int64_t now() const;
    // Wall-clock milliseconds since the epoch: the system's time on the real
    // clock, virtualEpochStartMs + now() on the virtual one.
    std::int64_t epochNow() const;
    // Moves the clock forward without running a frame.
    void advance(double ms);
    void frame();
    // n times: advance by 1000 / frame rate, then frame().
    void runFrames(int n);
    std::uint64_t frameCount() const { return frames_; }

    // Hooks added during a frame first run in the next one; one removed
    // during a frame is not called afterwards. Returns false for an unknown id.
    HookId addFrameHook(FramePhase phase, Hook hook);
    bool removeFrameHook(HookId id);

    // Input, in screen pixels, queued until the next frame.
    void pointerDown(double screenX, double screenY);
    void pointerUp(double screenX, double screenY);
    void pointerMove(double screenX, double screenY);
    // KEY_DOWN goes to the focused object (or the stage) and bubbles. When
    // no listener prevents it, an input field edits (backspace, enter) and
    // the back key runs the back-key default action.
    void keyDown(std::uint32_t keyCode, std::uint32_t charCode = 0);
    void keyUp(std::uint32_t keyCode, std::uint32_t charCode = 0);
    // Typed text (UTF-8) for the focused input field.
    void textInput(const std::string& utf8);
    // ACTIVATE / DEACTIVATE to every listening display object.
    void setActive(bool active);
    bool active() const { return active_; }
    // New screen size; RESIZE on the stage.
    void resize(int screenWidth, int screenHeight);

    // What an unprevented back key does (the executable closes); none by default.
    void setBackKeyDefaultAction(std::function<void()> action) { backDefault_ = std::move(action); }

    // Where caught exceptions go; stderr by default (nullptr restores it).
    void setErrorSink(ErrorSink sink);
    // Runs fn, reporting an exception to the sink under `where`; returns
    // false when it threw.
    bool guarded(const char* where, const std::function<void()>& fn);

    // Rendering happens only while a renderer is attached.
    void attachRenderer(std::shared_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }
    Renderer* renderer() const { return renderer_.get(); }

private:
    struct HookEntry {
        HookId id;
        FramePhase phase;
        Hook hook;
        bool removed = false;
    };
    struct Input;

    void runHooks(FramePhase phase);
    // Drops entries removed while hooks ran, once no hook is running.
    void compactHooks();
    void deliver(const Input& input);
    void deliverPointer(int kind, Point screen);
    void advanceClips();

    std::shared_ptr<Stage> stage_;
    RuntimeOptions options_;
    std::chrono::steady_clock::time_point start_;
    double virtualMs_ = 0;
    std::uint64_t frames_ = 0;
    HookId nextHook_ = 0;
    // Entries stay where they are while hooks run (one removed meanwhile is
    // only marked), so a frame walks the list without copying it.
    std::vector<std::unique_ptr<HookEntry>> hooks_;
    int runningHooks_ = 0;
    bool hooksRemoved_ = false;
    std::vector<Input> queue_;
    // Kept between frames so that a frame allocates nothing.
    std::vector<std::shared_ptr<MovieClip>> playingClips_;
    std::vector<const DisplayObjectContainer*> pendingContainers_;
    bool active_ = true;
    std::weak_ptr<DisplayObject> pressed_;
    std::weak_ptr<DisplayObject> over_;
    std::function<void()> backDefault_;
    ErrorSink sink_;
    std::shared_ptr<Renderer> renderer_;
};

// Milliseconds since the live runtime started (0 when there is none).
std::int32_t getTimer();

// Wall-clock milliseconds since the epoch of the live runtime (the system's
// time when there is none).
std::int64_t epochMillis();

}  // namespace rt
