/*
 * Routes floating texts through one replaceable service slot.
 */
#include "global/FlowTextService.h"

namespace global {

namespace {
std::shared_ptr<FlowTextService>& slot() {
    static std::shared_ptr<FlowTextService> service = std::make_shared<FlowTextRecorder>();
    return service;
}
}  // namespace

void FlowTextRecorder::showFlowText(const std::string& text) {
    // Makes room before adding: with 64 texts it erases 64 - 64 + 1 = 1, leaving 63 for the new
    // one to follow.
    if (texts.size() >= kKept) texts.erase(texts.begin(), texts.begin() + (texts.size() - kKept + 1));
    texts.push_back(text);
}

FlowTextService& FlowTextService::current() {
    return *slot();
}

void FlowTextService::install(std::shared_ptr<FlowTextService> service) {
    slot() = service ? std::move(service) : std::make_shared<FlowTextRecorder>();
}

}  // namespace global
