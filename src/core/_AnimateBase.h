// Base of the frame animations: on every frame of the stage it turns the
// milliseconds since run into a loop count and a progress in [0, 1) and
// renders them; a finite animation stops itself at its duration.
//
// stop(): off the frame event, done and not running, the runner is told
// (which releases the related objects, so that waiting animations may start),
// then the end state (afterStop) and onComplete. destory(): off the frame
// event and the target dropped, without end state, callback or runner.
// run(): when onStart (or the subclass's start) throws, the animation is done
// and the runner has released its objects before the error goes on.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/AnimateOptions.h"
#include "core/_AnimateInterface.h"
#include "runtime/Stage.h"

namespace core {

class _AnimateBase : public _AnimateInterface {
public:
    // Throws std::invalid_argument for a negative duration.
    _AnimateBase(std::shared_ptr<rt::DisplayObject> target, int duration, AnimateOptions options = {});
    ~_AnimateBase() override;

    void run() final;
    void stop() final;
    void destory() override;

    std::vector<std::shared_ptr<rt::DisplayObject>> relatedObjects() const override { return {_target}; }
    bool running() const override { return _running; }
    bool done() const override { return _done; }

    bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }
    const std::shared_ptr<rt::DisplayObject>& target() const { return _target; }
    int duration() const { return _duration; }
    AnimateOptions& params() { return _params; }

protected:
    virtual void render(std::int64_t loops, double progress);
    virtual void beforeRun() {}
    virtual void afterStop() {}

    std::shared_ptr<rt::DisplayObject> _target;
    int _duration;
    AnimateOptions _params;

private:
    void onEnterFrame(rt::Event& e);
    void unhook();

    bool _running = false;
    bool _done = true;
    std::int64_t _time = 0;
    bool _loop = false;
    std::weak_ptr<rt::Stage> hookedStage_;
};

}  // namespace core
