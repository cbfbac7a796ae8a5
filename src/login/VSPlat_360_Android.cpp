#include "login/VSPlat_360_Android.h"

#include "login/PlatExtrFlag.h"

namespace login {

VSPlat_360_Android::VSPlat_360_Android() : flags_{{std::string(PlatExtrFlag::IgnoreCheckSession), true}} {}

}  // namespace login
