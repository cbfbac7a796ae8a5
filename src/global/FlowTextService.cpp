#include "global/FlowTextService.h"

namespace global {

namespace {
std::shared_ptr<FlowTextService>& slot() {
    static std::shared_ptr<FlowTextService> service = std::make_shared<FlowTextRecorder>();
    return service;
}
}  // namespace

FlowTextService& FlowTextService::current() {
    return *slot();
}

void FlowTextService::install(std::shared_ptr<FlowTextService> service) {
    slot() = service ? std::move(service) : std::make_shared<FlowTextRecorder>();
}

}  // namespace global
