// The running form that every guide shares: a 500 ms tick that points the
// arrow and the dialogue at the step's target, the click filter on the stage
// (capture phase) that lets only presses on the target through, the listener
// for click names (bubbling phase) that moves the step on, and the skip
// warning. A guide supplies its steps: where each points, what click name it
// waits for, what the warning says and what a skip does.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "runtime/ListenerKey.h"

namespace rt {
class DisplayObject;
class Event;
class MouseEvent;
class Stage;
class Timer;
}  // namespace rt

namespace tutorial {

class GuideMc;
class JiantouMc;

class GuideFlow {
public:
    static constexpr double TickMs = 500;

    GuideFlow();
    virtual ~GuideFlow();
    GuideFlow(const GuideFlow&) = delete;
    GuideFlow& operator=(const GuideFlow&) = delete;

    // Builds the tick and the clips (dialogue, then the arrow above it, on the
    // guide layer), registers the listeners, shows the step and points at once.
    void start();
    // Closes an open warning, drops the tick and the listeners, takes the
    // clips off the layer and destroys them. The step and the target stay.
    void stop();
    bool running() const { return static_cast<bool>(timer_); }

    // One tick: nothing while the warning shows, else the step's pointing.
    void tick();
    // Makes both clips visible, aims them at the target and makes it current.
    void pointTo(const std::shared_ptr<rt::DisplayObject>& target);
    // Both clips invisible; the current target stays.
    void hideClips();

    void showWarning();
    void stopWarning();

    // Whether a pointer event at the stage position passes the filter.
    bool passes(double stageX, double stageY) const;

    const std::shared_ptr<JiantouMc>& arrow() const { return _arrow; }
    const std::shared_ptr<GuideMc>& guideMc() const { return _guideMc; }
    const std::shared_ptr<rt::DisplayObject>& currentObj() const { return currentObj_; }

protected:
    // The step the clips' aims pass.
    virtual int currentStep() const = 0;
    // One tick's lookup: pointTo the step's target, hideClips for a hidden
    // step, or nothing when the target is not there.
    virtual void point() = 0;
    // Shows the step's text, or stops the guide for a step without a row.
    virtual void showStep() = 0;
    // A click name reached the stage; true when it moved the step on.
    virtual bool advanceOn(const std::string& name) = 0;
    // The player confirmed the skip.
    virtual void skip() = 0;
    virtual std::string warningText() const = 0;
    // The flag that tells the rest of the client the warning shows.
    virtual bool& warningFlag() const = 0;
    // Every press passes while one of the result windows is open.
    virtual bool resultWindowOpen() const;

    // The dialogue's own OK button as the target (the final steps).
    void pointAtOwnOk();
    // A click reached the filter, after the filter's own action (passed,
    // blocked or on the warning).
    virtual void clickReached() {}
    // The filter's target; null lets every press pass.
    void setCurrentObj(std::shared_ptr<rt::DisplayObject> target) { currentObj_ = std::move(target); }

private:
    void onTimer(rt::Event& e);
    void onButtonClick(rt::Event& e);
    void onPointer(rt::Event& e);
    void filter(rt::Event& e);
    void setShellHearing(bool hearing);
    void removeListeners();

    std::shared_ptr<rt::Timer> timer_;
    std::shared_ptr<JiantouMc> _arrow;
    std::shared_ptr<GuideMc> _guideMc;
    std::shared_ptr<rt::DisplayObject> currentObj_;
    rt::Stage* listenedStage_ = nullptr;
    rt::ListenerKey clickKey_ = rt::ListenerKey::unique();
    rt::ListenerKey pointerKey_ = rt::ListenerKey::unique();
};

// The space the clips stand in: the guide layer, else the stage.
const rt::DisplayObject* guideSpace();

}  // namespace tutorial
