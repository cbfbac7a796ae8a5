// Time-sliced jobs: a step function called again and again within a budget of
// milliseconds per frame until it reports completion; a completion function
// then runs with the job's argument. The budget is measured on the slice clock
// (util::sliceClockMs), which moves while the slice runs. At most one job per step function,
// identified by a key (an object and its member function, or a chosen key).
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/ListenerKey.h"
#include "runtime/Stage.h"

namespace util {

class AsyExcute {
public:
    using StepFn = std::function<bool(const std::any& arg)>;
    using CompleteFn = std::function<void(const std::any& arg)>;

    // Creates the empty job table and hooks the stage's frame event; jobs
    // may be started only afterwards.
    static void initStage(rt::Stage& stage);

    // Stores a job under the key (dropping a job stored there, whose completion
    // is not called) and runs its first slice at once. Throws std::logic_error
    // before initStage.
    static void excute(const rt::ListenerKey& fnKey, StepFn fn, CompleteFn completeFn = {}, std::any arg = {},
                       std::int32_t limitTime = 20);
    template <class T>
    static void excute(T* object, bool (T::*step)(const std::any&), CompleteFn completeFn = {},
                       std::any arg = {}, std::int32_t limitTime = 20) {
        excute(
            rt::ListenerKey::of(object, step),
            [object, step](const std::any& a) { return (object->*step)(a); }, std::move(completeFn),
            std::move(arg), limitTime);
    }

    // Deletes the key's job; with runCompletion its completion function runs
    // once with the argument. Nothing for a key without a job.
    static void removeFn(const rt::ListenerKey& fnKey, bool runCompletion = false);
    template <class T>
    static void removeFn(T* object, bool (T::*step)(const std::any&), bool runCompletion = false) {
        removeFn(rt::ListenerKey::of(object, step), runCompletion);
    }

    static bool hasJob(const rt::ListenerKey& fnKey);
    // Unhooks the stage and drops the table: for tests.
    static void reset();

private:
    struct Job;
    struct Service;
    static std::unique_ptr<Service>& serviceSlot();
    static Service* service();
    static void runSlice(const std::shared_ptr<Job>& job);
    static void onEnterFrame(rt::Event& e);
};

}  // namespace util
