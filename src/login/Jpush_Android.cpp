/*
 * Holds the single native push extension in a function-local static that owns it. PreInit fills
 * it, and extension() lends a pointer that reset() makes invalid.
 */
#include "login/Jpush_Android.h"

#include <memory>

#include "runtime/PushService.h"

namespace login {

namespace {
std::unique_ptr<rt::PushService>& slot() {
    static std::unique_ptr<rt::PushService> extension;
    return extension;
}
}  // namespace

void Jpush_Android::PreInit() {
    if (slot()) return;
    slot() = std::make_unique<rt::PushService>();
    slot()->call(rt::PushService::FN_REG);
    slot()->call(rt::PushService::FN_INIT);
}

rt::PushService* Jpush_Android::extension() {
    return slot().get();
}

void Jpush_Android::reset() {
    slot().reset();
}

}  // namespace login
