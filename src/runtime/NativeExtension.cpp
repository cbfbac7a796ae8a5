/*
 * Records calls to named functions and delivers queued statuses as events. Each instance enters
 * itself in a shared list on construction and leaves it on destruction, which is how pollAll()
 * finds it. Statuses wait in pending_ until a poll, so raising one never runs a listener on the
 * spot.
 */
#include "runtime/NativeExtension.h"

#include <algorithm>

namespace rt {

namespace {

std::vector<NativeExtension*>& live() {
    // Created on first use, so even an extension constructed during static initialisation finds
    // the list ready.
    static std::vector<NativeExtension*> extensions;
    return extensions;
}

}  // namespace

NativeExtension::NativeExtension(std::string id) : id_(std::move(id)) {
    live().push_back(this);
}

NativeExtension::~NativeExtension() {
    live().erase(std::remove(live().begin(), live().end(), this), live().end());
}

std::optional<std::string> NativeExtension::call(const std::string& function, std::vector<std::string> args) {
    calls_.push_back({function, args});
    auto it = answers_.find(function);
    if (it == answers_.end()) return std::nullopt;
    return it->second(calls_.back().args);
}

std::vector<std::string> NativeExtension::functionsCalled() const {
    std::vector<std::string> out;
    for (const auto& c : calls_) out.push_back(c.function);
    return out;
}

void NativeExtension::raiseStatus(std::string code, std::string level) {
    pending_.emplace_back(std::move(code), std::move(level));
}

void NativeExtension::poll() {
    // Statuses raised by a listener wait for the next poll.
    auto batch = std::move(pending_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    pending_.clear();
    for (auto& [code, level] : batch) {
        NativeStatusEvent event(code, level);
        dispatchEvent(event);
    }
}

void NativeExtension::pollAll() {
    const std::vector<NativeExtension*> snapshot = live();
    // Listeners may destroy or create extensions meanwhile: the destroyed are skipped, while new
    // ones wait for the next round.
    for (NativeExtension* ext : snapshot)
        if (std::find(live().begin(), live().end(), ext) != live().end()) ext->poll();
}

}  // namespace rt
