/*
 * Shakes display objects by moving them a little on each stage frame and bringing them back at the
 * end. Both shake methods record the target's position in a ShakeRun and pass it to start, which
 * adds the one shared frame listener; onFrame advances the runs and removes the listener when none
 * are left. init must supply a live stage first, since start otherwise drops the run.
 */
#include "battle/ShakeParticle.h"

#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/Event.h"
#include "runtime/ListenerKey.h"
#include "runtime/Random.h"
#include "runtime/Stage.h"

namespace battle {

namespace {

struct ShakeRun {
    bool landscape = false;
    std::weak_ptr<rt::DisplayObject> target;
    double x = 0;
    double y = 0;
    int frames = 0;
    int count = 0;
    double zhenfu = 0;
    bool done = false;
};

struct State {
    // Held weakly: a later battle may run on another stage after this one is gone.
    std::weak_ptr<rt::DisplayObject> stage;
    std::vector<std::shared_ptr<ShakeRun>> runs;
    bool listening = false;
};

State& state() {
    static State s;
    return s;
}

int tag;  // the key of the frame listener

void unlisten() {
    State& s = state();
    // Removal needs the stage the listener was added to, so unlisten has to run before the stored
    // stage is replaced or reset.
    if (auto stage = s.stage.lock(); s.listening && stage)
        stage->removeEventListener(rt::Event::ENTER_FRAME, rt::ListenerKey(&tag, 1));
    s.listening = false;
}

// One frame of one shake; false once it has ended.
bool step(ShakeRun& run) {
    auto target = run.target.lock();
    if (!target) return false;
    if (run.landscape) {
        --run.count;
        if (run.count > 0) {
            // The sign flips each frame while the swing shrinks: 4 frames with a zhenfu of 8 give
            // offsets of -6, 4 and -2, and the fourth frame restores the start position.
            const double sign = ((run.count - run.frames) % 2 == 0) ? 1.0 : -1.0;
            target->setX(run.x + run.zhenfu / run.frames * run.count * sign);
            return true;
        }
        target->setX(run.x);
        target->setY(run.y);
        return false;
    }
    if (run.count <= 0) return false;  // rested on the last frame; this frame ends it
    --run.count;
    const double c = run.count;
    // The range shrinks with the count: for c = 29 and a random factor from 0 to 1 the value lies
    // between -2.9 and 2.9 and is cut to a whole number from -2 to 2. At c = 0 it is 0, which puts
    // the target back at its start.
    const int dx = static_cast<int>(c / 10 - rt::Random::real() * c / 5);
    const int dy = static_cast<int>(c / 10 - rt::Random::real() * c / 5);
    target->setX(run.x + dx);
    target->setY(run.y + dy);
    return true;
}

void onFrame() {
    State& s = state();
    auto runs = s.runs;  // a shake started from a target's setter plays from the next frame
    for (auto& run : runs)
        if (!run->done && !step(*run)) run->done = true;
    std::erase_if(s.runs, [](const std::shared_ptr<ShakeRun>& r) { return r->done; });
    if (s.runs.empty()) unlisten();
}

void start(std::shared_ptr<ShakeRun> run) {
    State& s = state();
    const auto stage = s.stage.lock();
    if (!stage) return;
    s.runs.push_back(std::move(run));
    if (!s.listening) {
        stage->addEventListener(rt::Event::ENTER_FRAME, rt::ListenerKey(&tag, 1),
                                [](rt::Event&) { onFrame(); });
        s.listening = true;
    }
}

}  // namespace

void ShakeParticle::init(rt::Stage* stage) {
    std::shared_ptr<rt::DisplayObject> held = stage ? stage->weak_from_this().lock() : nullptr;
    // The same live stage keeps its running shakes. expired() covers a stage that is already gone,
    // where both pointers can be null and compare equal.
    if (state().stage.lock() != held || state().stage.expired()) {
        unlisten();
        state().runs.clear();
    }
    state().stage = held;
}

void ShakeParticle::shakeLandscape(const std::shared_ptr<rt::DisplayObject>& target, int frames,
                                   double zhenfu) {
    if (!target || frames <= 0) return;
    auto run = std::make_shared<ShakeRun>();
    run->landscape = true;
    run->target = target;
    run->x = target->x();
    run->y = target->y();
    run->frames = frames;
    run->count = frames;
    run->zhenfu = zhenfu;
    start(std::move(run));
}

void ShakeParticle::Shake(const std::shared_ptr<rt::DisplayObject>& target, int _shakeCountdown) {
    if (!target) return;
    auto run = std::make_shared<ShakeRun>();
    run->target = target;
    run->x = target->x();
    run->y = target->y();
    run->count = _shakeCountdown;
    start(std::move(run));
}

std::size_t ShakeParticle::activeCount() {
    return state().runs.size();
}

void ShakeParticle::reset() {
    unlisten();
    state().runs.clear();
    state().stage.reset();
}

}  // namespace battle
