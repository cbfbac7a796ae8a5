/*
 * Spreads long work over frames by calling a step function repeatedly within a time budget until
 * it reports that it is finished. excute registers a job under its key and runs the first slice at
 * once; onEnterFrame gives each remaining job one slice per frame. A finished job leaves through
 * removeFn, which runs its completion. initStage must come before excute, which throws otherwise.
 */
#include "util/AsyExcute.h"

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "util/Clock.h"

namespace util {

struct AsyExcute::Job {
    rt::ListenerKey key;
    StepFn _fn;
    CompleteFn _completeFn;
    std::any _arg;
    std::int32_t _limitTime = 20;
    std::int64_t _time = 0;
    bool removed = false;
    bool running = false;

    // Lets go of the functions and the argument, unless a call of the step
    // function is still under way: then the slice lets go when it returns.
    void release() {
        if (running) return;
        _fn = nullptr;
        _completeFn = nullptr;
        _arg.reset();
    }
};

struct AsyExcute::Service {
    // Weak, so the service does not keep the stage alive.
    std::weak_ptr<rt::Stage> stage;
    std::unordered_map<rt::ListenerKey, std::shared_ptr<Job>, rt::ListenerKeyHash> asyDic;
};

namespace {
const int hookOwner = 0;
// The address of hookOwner identifies the frame listener, so reset can remove exactly that one.
const rt::ListenerKey frameKey(&hookOwner, 1);
}  // namespace

std::unique_ptr<AsyExcute::Service>& AsyExcute::serviceSlot() {
    static std::unique_ptr<Service> s;
    return s;
}

AsyExcute::Service* AsyExcute::service() {
    return serviceSlot().get();
}

void AsyExcute::initStage(rt::Stage& stage) {
    // Takes the listener off the earlier stage before a new service replaces the old one.
    reset();
    serviceSlot() = std::make_unique<Service>();
    service()->stage = std::static_pointer_cast<rt::Stage>(stage.shared_from_this());
    stage.addEventListener(rt::Event::ENTER_FRAME, frameKey, &AsyExcute::onEnterFrame);
}

void AsyExcute::onEnterFrame(rt::Event&) {
    if (!service()) return;
    // Slices may add or remove jobs, which would upset iteration over the map, so the pass works
    // on a copy. A job removed earlier in the same pass is skipped by its flag.
    std::vector<std::shared_ptr<Job>> pass;
    pass.reserve(service()->asyDic.size());
    for (const auto& [key, job] : service()->asyDic) pass.push_back(job);
    for (const auto& job : pass)
        if (!job->removed) runSlice(job);
}

void AsyExcute::reset() {
    if (!service()) return;
    if (auto stage = service()->stage.lock()) stage->removeEventListener(rt::Event::ENTER_FRAME, frameKey);
    serviceSlot().reset();
}

bool AsyExcute::hasJob(const rt::ListenerKey& fnKey) {
    return service() && service()->asyDic.count(fnKey) != 0;
}

void AsyExcute::excute(const rt::ListenerKey& fnKey, StepFn fn, CompleteFn completeFn, std::any arg,
                       std::int32_t limitTime) {
    if (!service()) throw std::logic_error("AsyExcute.excute before initStage");
    auto job = std::make_shared<Job>();
    job->key = fnKey;
    job->_fn = std::move(fn);
    job->_completeFn = std::move(completeFn);
    job->_arg = std::move(arg);
    job->_limitTime = limitTime;
    // A second job under the same key replaces the first, whose completion does not run.
    std::shared_ptr<Job>& slot = service()->asyDic[fnKey];
    if (slot) {
        slot->removed = true;
        slot->release();
    }
    // Stored before the first slice, because a job that finishes at once is looked up by key in
    // removeFn to run its completion.
    slot = job;
    runSlice(job);
}

void AsyExcute::removeFn(const rt::ListenerKey& fnKey, bool runCompletion) {
    if (!service()) return;
    auto it = service()->asyDic.find(fnKey);
    if (it == service()->asyDic.end()) return;
    std::shared_ptr<Job> job = it->second;
    // Erased before the completion runs, so the completion may register a new job under the same
    // key without losing it.
    service()->asyDic.erase(it);
    job->removed = true;
    if (runCompletion && job->_completeFn) {
        CompleteFn complete = job->_completeFn;
        complete(job->_arg);
    }
    job->release();
}

// The budget runs on the slice clock: the frame clock of a headless client does
// not move inside a frame, and a slice timed on it would never end.
void AsyExcute::runSlice(const std::shared_ptr<Job>& job) {
    job->_time = sliceClockMs();
    do {
        job->running = true;
        bool finished = false;
        try {
            finished = job->_fn(job->_arg);
        } catch (...) {
            // A job that throws stays registered unless it was removed, so a later frame calls its
            // step again.
            job->running = false;
            if (job->removed) job->release();
            throw;
        }
        job->running = false;
        // Checked before finished: the step may have replaced its own job, and removeFn would then
        // take out the new one under the same key.
        if (job->removed) {
            job->release();
            return;
        }
        if (finished) {
            removeFn(job->key, true);
            return;
        }
    } while (sliceClockMs() - job->_time < job->_limitTime);
}

}  // namespace util
