#include "login/VSPlat_360_Android.h"

#include "login/PlatExtrFlag.h"
#include "runtime/ChannelSdk.h"

namespace login {

VSPlat_360_Android::VSPlat_360_Android()
    : flags_{{std::string(PlatExtrFlag::IgnoreCheckSession), true}},
      sdk_(std::make_shared<rt::ChannelSdk>()) {}

void VSPlat_360_Android::platExit() {
    sdk_->quit(false);
}

}  // namespace login
