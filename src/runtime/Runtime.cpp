/*
 * Drives the program frame by frame and turns raw input into events on the display tree. The
 * public input calls only append to queue_; frame() later drains it through deliver(), which hands
 * pointer input on to deliverPointer(). Hooks, input deliveries and clip steps run inside
 * guarded(), so one that throws does not stop the rest of the frame. Such a callback may call back
 * into the runtime, even into frame(), which is why the shared lists are swapped out, moved out or
 * only marked while they are walked. getTimer() and epochMillis() reach the clock through the list
 * of live runtimes.
 */
#include "runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "runtime/KeyboardEvent.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Renderer.h"
#include "runtime/SoundManager.h"
#include "runtime/Stage.h"
#include "runtime/StandardServices.h"
#include "runtime/TextField.h"
#include "runtime/WebView.h"

namespace rt {

namespace {

// Live runtimes in order of creation; the last one is the current runtime.
// Never destroyed, so a runtime that outlives static destruction still finds it.
std::vector<Runtime*>& liveRuntimes() {
    static auto* live = new std::vector<Runtime*>;
    return *live;
}

// Unscoped so that the values convert to the plain int that Input::pointer and deliverPointer()
// carry.
enum PointerKind { Down, Up, Move };

void writeToStderr(const std::string& message) {
    std::fprintf(stderr, "runtime: %s\n", message.c_str());
}

}  // namespace

// One queued input; `kind` tells which fields count: pointer, x and y for Pointer, the two codes
// for keys, text for Text, flag for Active, and x and y as width and height for Resize. The full
// type must stand before the constructor and destructor below, which need it to destroy queue_.
struct Runtime::Input {
    enum class Kind { Pointer, KeyDown, KeyUp, Text, Active, Resize } kind = Kind::Pointer;
    int pointer = 0;
    double x = 0, y = 0;
    std::uint32_t keyCode = 0, charCode = 0;
    std::string text;
    bool flag = false;

    static Input of(Kind kind) {
        Input in;
        in.kind = kind;
        return in;
    }
    static Input pointerAt(int pointer, double x, double y) {
        Input in = of(Kind::Pointer);
        in.pointer = pointer;
        in.x = x;
        in.y = y;
        return in;
    }
};

Runtime::Runtime(RuntimeOptions options)
    : stage_(std::make_shared<Stage>(options.screenWidth, options.screenHeight, options.designWidth,
                                     options.designHeight)),
      options_(options),
      start_(std::chrono::steady_clock::now()),
      sink_(writeToStderr) {
    std::vector<Runtime*>& live = liveRuntimes();
    // Only a runtime created while no other is alive installs the services. It is not yet in the
    // list at that point, so current() still returns nullptr during the installation.
    if (live.empty()) installStandardServices(*this);
    live.push_back(this);
}

Runtime::~Runtime() {
    std::vector<Runtime*>& live = liveRuntimes();
    // Removes by value, not from the end, since runtimes may die in any order: with A, B and C
    // alive, destroying B leaves C current, and destroying C then makes A current.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

Runtime* Runtime::current() {
    const std::vector<Runtime*>& live = liveRuntimes();
    return live.empty() ? nullptr : live.back();
}

std::int64_t Runtime::now() const {
    double ms = virtualMs_;
    // Time added through advance() counts on the real clock too, on top of the time that has
    // really passed.
    if (options_.realClock)
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    // Frame steps such as 1000/24 do not add up exactly in binary; a tiny
    // allowance keeps 24 steps at 24 fps at exactly 1000 ms.
    return static_cast<std::int64_t>(std::floor(ms + 1e-6));
}

std::int64_t Runtime::epochNow() const {
    // The system time is returned as it is, so advance() shifts now() but not this value on the
    // real clock.
    if (options_.realClock)
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    return options_.virtualEpochStartMs + now();
}

void Runtime::advance(double ms) {
    // Zero, negative and NaN steps fail this test, so advance() cannot move the clock back.
    if (ms > 0) virtualMs_ += ms;
}

void Runtime::runFrames(int n) {
    for (int i = 0; i < n; ++i) {
        // The clock moves first, so the hooks of the frame see the new time: at 24 fps the first
        // frame of a fresh virtual clock runs at 41 ms, the second at 83. The rate is read again
        // for each step, so a change made during a frame sets the length of the next one.
        advance(1000.0 / stage_->frameRate());
        frame();
    }
}

void Runtime::setErrorSink(ErrorSink sink) {
    // sink_ is never left empty, so guarded() can call it without a check.
    sink_ = sink ? std::move(sink) : ErrorSink(writeToStderr);
}

// Reports to the sink as "where: what", for example "timer hook: bad index"; something thrown that
// is not a std::exception has no text to show and is reported as unknown.
bool Runtime::guarded(const char* where, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        sink_(std::string(where) + ": " + e.what());
    } catch (...) {
        sink_(std::string(where) + ": unknown exception");
    }
    return false;
}

Runtime::HookId Runtime::addFrameHook(FramePhase phase, Hook hook) {
    // Ids start at 1, so 0 is never a valid id. Each entry has its own allocation, so a hook that
    // adds another may make the vector grow without moving the entry that is running.
    hooks_.push_back(std::make_unique<HookEntry>(HookEntry{++nextHook_, phase, std::move(hook)}));
    return hooks_.back()->id;
}

bool Runtime::removeFrameHook(HookId id) {
    for (auto it = hooks_.begin(); it != hooks_.end(); ++it) {
        // An entry already marked counts as gone, so removing the same id twice during a pass
        // returns false the second time.
        if ((*it)->id != id || (*it)->removed) continue;
        if (runningHooks_ > 0) {
            // A running hook may be this one: keep its entry to the end of the pass.
            (*it)->removed = true;
            hooksRemoved_ = true;
        } else {
            hooks_.erase(it);
        }
        return true;
    }
    return false;
}

// Calls the hooks of one phase with a single time, read once, so all of them agree on it even when
// one moves the clock.
void Runtime::runHooks(FramePhase phase) {
    std::int64_t t = now();
    // Hooks added by a hook are appended after `count` and wait for the next pass.
    const std::size_t count = hooks_.size();
    // A depth, not a flag: a hook that calls frame() starts a nested pass. While the depth is
    // above zero nothing is erased, so the indices of the outer pass stay right.
    ++runningHooks_;
    for (std::size_t i = 0; i < count; ++i) {
        HookEntry* h = hooks_[i].get();
        if (h->removed || h->phase != phase) continue;
        guarded(phase == FramePhase::Poll ? "poll hook" : "timer hook", [&] { h->hook(t); });
    }
    // Only the outermost pass compacts. guarded() swallows what a hook throws, so the count comes
    // back down after a failing hook as well.
    if (--runningHooks_ == 0 && hooksRemoved_) compactHooks();
}

void Runtime::compactHooks() {
    hooksRemoved_ = false;
    std::erase_if(hooks_, [](const std::unique_ptr<HookEntry>& h) { return h->removed; });
}

void Runtime::frame() {
    ++frames_;
    runHooks(FramePhase::Poll);

    if (!queue_.empty()) {
        std::vector<Input> inputs;
        // Taking the whole queue first means that input queued by a listener waits for the next
        // frame and cannot change the vector being walked.
        inputs.swap(queue_);
        for (const Input& in : inputs) guarded("input", [&] { deliver(in); });
    }

    runHooks(FramePhase::Timers);
    advanceClips();

    DisplayObject::forEachListener(Event::ENTER_FRAME, [this](DisplayObject& object) {
        guarded("enterFrame", [&] {
            Event e(Event::ENTER_FRAME);
            object.dispatchToSelf(e);
        });
    });

    if (renderer_) guarded("render", [&] { renderer_->render(*stage_); });
}

// Works in two passes: first collects the playing clips under the stage, then advances them. Frame
// scripts can change the tree, so none runs while the raw container pointers in `pending` are in
// use.
void Runtime::advanceClips() {
    // The lists are reused from frame to frame; a frame run from inside a
    // clip's frame script finds them taken and makes its own.
    std::vector<std::shared_ptr<MovieClip>> playing = std::move(playingClips_);
    std::vector<const DisplayObjectContainer*> pending = std::move(pendingContainers_);
    playing.clear();
    pending.assign(1, stage_.get());
    while (!pending.empty()) {
        const DisplayObjectContainer* c = pending.back();
        pending.pop_back();
        const auto& kids = c->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            const DisplayObjectContainer* child = (*it)->asContainer();
            if (!child) continue;
            pending.push_back(child);
            // Clips with a single frame have nowhere to go and are left out. A clip is listed when
            // its parent is visited, so a parent advances before its descendants, and the last of
            // several siblings goes first.
            if (auto* clip = dynamic_cast<const MovieClip*>(child);
                clip && clip->isPlaying() && clip->totalFrames() > 1)
                playing.push_back(std::static_pointer_cast<MovieClip>(*it));
        }
    }
    for (const auto& clip : playing)
        if (clip->stage()) guarded("movie clip", [&] { clip->advanceFrame(); });
    // Drops the references now; otherwise the reused list would keep removed clips alive until the
    // next frame.
    playing.clear();
    playingClips_ = std::move(playing);
    pendingContainers_ = std::move(pending);
}

void Runtime::pointerDown(double x, double y) {
    queue_.push_back(Input::pointerAt(Down, x, y));
}

void Runtime::pointerUp(double x, double y) {
    queue_.push_back(Input::pointerAt(Up, x, y));
}

void Runtime::pointerMove(double x, double y) {
    queue_.push_back(Input::pointerAt(Move, x, y));
}

void Runtime::keyDown(std::uint32_t keyCode, std::uint32_t charCode) {
    Input in = Input::of(Input::Kind::KeyDown);
    in.keyCode = keyCode;
    in.charCode = charCode;
    queue_.push_back(std::move(in));
}

void Runtime::keyUp(std::uint32_t keyCode, std::uint32_t charCode) {
    Input in = Input::of(Input::Kind::KeyUp);
    in.keyCode = keyCode;
    in.charCode = charCode;
    queue_.push_back(std::move(in));
}

void Runtime::textInput(const std::string& utf8) {
    Input in = Input::of(Input::Kind::Text);
    in.text = utf8;
    queue_.push_back(std::move(in));
}

void Runtime::setActive(bool active) {
    Input in = Input::of(Input::Kind::Active);
    in.flag = active;
    queue_.push_back(std::move(in));
}

void Runtime::resize(int w, int h) {
    Input in = Input::of(Input::Kind::Resize);
    in.x = w;
    in.y = h;
    queue_.push_back(std::move(in));
}

void Runtime::deliver(const Input& in) {
    switch (in.kind) {
        case Input::Kind::Pointer:
            deliverPointer(in.pointer, {in.x, in.y});
            break;
        case Input::Kind::KeyDown:
        case Input::Kind::KeyUp: {
            bool down = in.kind == Input::Kind::KeyDown;
            std::shared_ptr<DisplayObject> target = stage_->focus();
            // A focused object that has left the stage gets no keys; they go to the stage instead.
            if (!target || !target->stage()) target = stage_;
            KeyboardEvent e(down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, in.keyCode, in.charCode);
            bool proceed = target->dispatchEvent(e);
            if (!down || !proceed) break;
            if (auto* field = dynamic_cast<TextField*>(target.get());
                field && field->type() == TextFieldType::INPUT)
                field->receiveKey(in.keyCode);
            // Runs after the listeners and only on key down, so a listener that prevents the event
            // keeps the default action from running.
            if (in.keyCode == Keyboard::BACK && backDefault_) backDefault_();
            break;
        }
        case Input::Kind::Text: {
            std::shared_ptr<DisplayObject> target = stage_->focus();
            auto* field = dynamic_cast<TextField*>(target.get());
            // Unlike keys, text has no fallback: without a focused input field on the stage it is
            // dropped.
            if (field && field->stage() && field->type() == TextFieldType::INPUT)
                field->receiveTextInput(in.text);
            break;
        }
        case Input::Kind::Active: {
            // Repeating the current state sends no event. active_ starts as true, so a first
            // setActive(true) does nothing.
            if (in.flag == active_) break;
            active_ = in.flag;
            // Set before the events go out, so a DEACTIVATE listener that tries to start a sound
            // is already refused.
            SoundManager::getInstance().setApplicationActive(active_);
            const std::string& type = active_ ? Event::ACTIVATE : Event::DEACTIVATE;
            DisplayObject::forEachListener(type, [&](DisplayObject& object) {
                guarded(type.c_str(), [&] {
                    Event e(type);
                    object.dispatchToSelf(e);
                });
            });
            break;
        }
        case Input::Kind::Resize:
            stage_->setScreenSize(static_cast<int>(in.x), static_cast<int>(in.y));
            break;
    }
}

void Runtime::deliverPointer(int kind, Point screen) {
    Point p = stage_->screenToStage(screen);
    // A web view lies above the whole tree: a press on it, and the drag that
    // follows, never reach the stage.
    const WebPointer phase = kind == Down ? WebPointer::Down : kind == Up ? WebPointer::Up : WebPointer::Move;
    // Returns before over_ is touched, so a pointer taken by the web view causes no MOUSE_OUT on
    // the object below.
    if (WebView::takePointer(phase, p)) return;
    std::shared_ptr<DisplayObject> target = stage_->hitTarget(p);
    auto send = [&](const std::shared_ptr<DisplayObject>& to, const std::string& type) {
        Point local = to->globalToLocal(p);
        MouseEvent e(type, true, false, p.x, p.y, local.x, local.y);
        // True for a press, and for a move while the object pressed last is still alive; false for
        // a release.
        e.buttonDown = kind == Down || (kind == Move && !pressed_.expired());
        to->dispatchEvent(e);
    };

    // over_ and pressed_ are weak and keep no object alive; one that has been destroyed gets no
    // MOUSE_OUT and no CLICK.
    std::shared_ptr<DisplayObject> previous = over_.lock();
    if (previous != target) {
        over_ = target;
        if (previous) send(previous, MouseEvent::MOUSE_OUT);
        send(target, MouseEvent::MOUSE_OVER);
    }

    switch (kind) {
        case Down: {
            pressed_ = target;
            auto* field = dynamic_cast<TextField*>(target.get());
            // Focus changes before MOUSE_DOWN is sent, so its listeners see the new focus.
            // Pressing anything but an input field clears it.
            if (field && field->type() == TextFieldType::INPUT)
                stage_->setFocus(target);
            else if (stage_->focus())
                stage_->setFocus(nullptr);
            send(target, MouseEvent::MOUSE_DOWN);
            break;
        }
        case Up: {
            std::shared_ptr<DisplayObject> pressed = pressed_.lock();
            pressed_.reset();
            send(target, MouseEvent::MOUSE_UP);
            // A click needs press and release on the same object: pressing A and releasing over B
            // sends MOUSE_UP to B and no CLICK. The local `pressed` holds the object through the
            // MOUSE_UP listeners.
            if (pressed && pressed == target) send(target, MouseEvent::CLICK);
            break;
        }
        default:
            send(target, MouseEvent::MOUSE_MOVE);
            break;
    }
}

std::int32_t getTimer() {
    Runtime* rt = Runtime::current();
    return rt ? static_cast<std::int32_t>(rt->now()) : 0;
}

std::int64_t epochMillis() {
    Runtime* rt = Runtime::current();
    if (rt) return rt->epochNow();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace rt
