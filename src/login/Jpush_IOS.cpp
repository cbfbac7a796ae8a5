/*
 * Stores each device token the runtime delivers before raising success_SN, so listeners read the
 * new value.
 */
#include "login/Jpush_IOS.h"

namespace login {

void Jpush_IOS::init() {
    if (inited_) return;
    inited_ = true;
    remote_.styles = {"alert", "badge", "sound"};
    ++remote_.subscriptions;
    remote_.onToken = [this](const std::string& deviceToken) {
        token_ = deviceToken;
        success_SN_.dispatch();
    };
}

}  // namespace login
