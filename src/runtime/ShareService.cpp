/*
 * Keeps share requests in order in one shared instance, created on first use.
 */
#include "runtime/ShareService.h"

#include <memory>

namespace rt {

namespace {
std::unique_ptr<ShareService>& holder() {
    static std::unique_ptr<ShareService> service;
    return service;
}
}  // namespace

ShareService& ShareService::getInstance() {
    auto& service = holder();
    // The constructor is private, so std::make_unique could not call it.
    if (!service) service.reset(new ShareService());
    return *service;
}

void ShareService::reset() {
    // References from getInstance() dangle after this.
    holder().reset();
}

void ShareService::share(std::string textKey, std::optional<std::string> invitationCode) {
    requests_.push_back({std::move(textKey), std::move(invitationCode)});
}

}  // namespace rt
