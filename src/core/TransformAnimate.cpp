#include "core/TransformAnimate.h"

namespace core {

TransformAnimate::TransformAnimate(std::shared_ptr<rt::DisplayObject> target, int duration,
                                   AnimateOptions options)
    : _AnimateBase(std::move(target), duration, std::move(options)) {
    if (!_params.to) _params.to.emplace();
}

void TransformAnimate::beforeRun() {
    if (!_params.from) _params.from.emplace();
    if (_target)
        for (const auto& [key, end] : *_params.to)
            if (!_params.from->count(key)) (*_params.from)[key] = getProperty(*_target, key);
    setLoop(false);
}

void TransformAnimate::render(std::int64_t, double p) {
    if (!_target) return;
    for (const auto& [key, end] : *_params.to) {
        const double start = _params.from->at(key);
        setProperty(*_target, key, start + (end - start) * p);
    }
}

void TransformAnimate::afterStop() {
    if (!_target) return;
    for (const auto& [key, end] : *_params.to) setProperty(*_target, key, end);
}

}  // namespace core
