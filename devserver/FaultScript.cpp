/*
 * Keeps a queue of faults and a request counter per route, with one mutex over them and the
 * release flag. A request removes the fault it takes, so a fault pushed three times serves three
 * requests. Threads held in wait sleep on a condition variable that release wakes.
 */
#include "devserver/FaultScript.h"

#include <algorithm>

namespace devserver {

namespace {

std::size_t indexOf(Route route) {
    return static_cast<std::size_t>(route);
}

}  // namespace

void FaultScript::push(Route route, const Fault& fault, int times) {
    const std::lock_guard lock(mutex_);
    for (int i = 0; i < times; ++i) faults_[indexOf(route)].push_back(fault);
}

void FaultScript::clear() {
    const std::lock_guard lock(mutex_);
    for (auto& queue : faults_) queue.clear();
}

std::optional<Fault> FaultScript::next(Route route, std::string_view fileName) {
    const std::lock_guard lock(mutex_);
    ++requests_[indexOf(route)];
    auto& queue = faults_[indexOf(route)];
    // A fault named for another file is passed over and keeps its place.
    const auto it = std::find_if(queue.begin(), queue.end(),
                                 [&](const Fault& f) { return f.name.empty() || f.name == fileName; });
    if (it == queue.end()) return std::nullopt;
    Fault fault = *it;
    queue.erase(it);
    return fault;
}

std::size_t FaultScript::requestCount(Route route) const {
    const std::lock_guard lock(mutex_);
    return requests_[indexOf(route)];
}

bool FaultScript::wait(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex_);
    // wait_for returns the flag's value, so a wakeup without a release goes back to sleep for the
    // rest of the delay.
    return !released_.wait_for(lock, delay, [this] { return isReleased_; });
}

void FaultScript::release() {
    {
        const std::lock_guard lock(mutex_);
        isReleased_ = true;
    }
    released_.notify_all();
}

void FaultScript::rearm() {
    const std::lock_guard lock(mutex_);
    isReleased_ = false;
}

}  // namespace devserver
