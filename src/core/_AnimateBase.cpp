#include "core/_AnimateBase.h"

#include <stdexcept>

#include "core/AnimateManager.h"
#include "global/GlobalRef.h"
#include "runtime/Runtime.h"
#include "util/Clock.h"

namespace core {

namespace {

rt::Stage* frameStage() {
    if (rt::Stage* s = global::GlobalRef::stage()) return s;
    if (rt::Runtime* runtime = rt::Runtime::current()) return &runtime->stage();
    return nullptr;
}

}  // namespace

_AnimateBase::_AnimateBase(std::shared_ptr<rt::DisplayObject> target, int duration, AnimateOptions options)
    : _target(std::move(target)), _duration(duration), _params(std::move(options)) {
    if (duration < 0) throw std::invalid_argument("negative animation duration");
    _loop = _params.loop;
}

_AnimateBase::~_AnimateBase() {
    unhook();
}

void _AnimateBase::unhook() {
    if (auto stage = hookedStage_.lock())
        stage->removeEventListener(rt::Event::ENTER_FRAME, rt::ListenerKey(this, 0));
    hookedStage_.reset();
}

void _AnimateBase::run() {
    _running = true;
    _done = false;
    try {
        if (_params.onStart) _params.onStart(*this);
        beforeRun();
    } catch (...) {
        // An animation that cannot start ends here: it lets go of its objects
        // at once, or every later animation on them would wait for it.
        std::shared_ptr<_AnimateInterface> keep = weak_from_this().lock();
        _running = false;
        _done = true;
        AnimateManager::remove(this, true);
        throw;
    }
    _time = util::clockMs();
    rt::Stage* stage = frameStage();
    if (!stage) return;
    unhook();
    hookedStage_ = std::static_pointer_cast<rt::Stage>(stage->shared_from_this());
    std::weak_ptr<_AnimateInterface> self = weak_from_this();
    const bool shared = !self.expired();
    stage->addEventListener(rt::Event::ENTER_FRAME, rt::ListenerKey(this, 0),
                            [this, self, shared](rt::Event& e) {
                                // The animation may be dropped by whoever stops it inside this frame.
                                std::shared_ptr<_AnimateInterface> keep;
                                if (shared && !(keep = self.lock())) return;
                                onEnterFrame(e);
                            });
}

void _AnimateBase::onEnterFrame(rt::Event&) {
    if (_done || !_running) return;
    const std::int64_t e = util::clockMs() - _time;
    if (!_loop && e >= _duration) {
        stop();
        return;
    }
    const std::int64_t loops = _duration > 0 ? e / _duration : 0;
    const double progress = _duration > 0 ? static_cast<double>(e % _duration) / _duration : 0;
    render(loops, progress);
    if (_params.onRender) _params.onRender(*this);
}

void _AnimateBase::stop() {
    std::shared_ptr<_AnimateInterface> keep = weak_from_this().lock();
    unhook();
    _running = false;
    _done = true;
    AnimateManager::remove(this);
    afterStop();
    if (_params.onComplete) _params.onComplete(*this);
}

void _AnimateBase::destory() {
    unhook();
    _target.reset();
}

void _AnimateBase::render(std::int64_t, double) {}

}  // namespace core
