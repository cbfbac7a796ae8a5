/*
 * Turns progress into property values and a frame number at each render. beforeRun has to come
 * first, as render reads the start values with at().
 */
#include "core/McAnimate.h"

#include <algorithm>
#include <cmath>

namespace core {

McAnimate::McAnimate(std::shared_ptr<rt::MovieClip> clip, int duration, AnimateOptions options)
    : _AnimateBase(std::move(clip), duration, std::move(options)) {
    // The other methods dereference `to` unchecked, so it must exist even when empty.
    if (!_params.to) _params.to.emplace();
}

void McAnimate::beforeRun() {
    if (!_params.from) _params.from.emplace();
    if (_target)
        for (const auto& [key, end] : *_params.to)
            if (!_params.from->count(key)) (*_params.from)[key] = getProperty(*_target, key);
    setLoop(false);
}

void McAnimate::render(std::int64_t, double p) {
    rt::MovieClip* mc = clip();
    if (!mc) return;
    for (const auto& [key, end] : *_params.to) {
        const double start = _params.from->at(key);
        // Truncates toward zero: from 0 to 5 at p = 0.5 gives 2.5, set as 2.
        setProperty(*mc, key, std::trunc(start + (end - start) * p));
    }
    mc->gotoAndStop(std::max(1, static_cast<int>(mc->totalFrames() * p)));
}

void McAnimate::afterStop() {
    rt::MovieClip* mc = clip();
    if (!mc) return;
    // Writes the exact, untruncated end values, whatever the last render set.
    for (const auto& [key, end] : *_params.to) setProperty(*mc, key, end);
    mc->stop();
}

}  // namespace core
