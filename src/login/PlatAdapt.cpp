/*
 * Makes a new channel object per call; PlatformManager keeps its own.
 */
#include "login/PlatAdapt.h"

#include "login/VSPlat_360_Android.h"

namespace login {

std::shared_ptr<IVSPlatform> PlatAdapt::createPlatform() {
    return std::make_shared<VSPlat_360_Android>();
}

}  // namespace login
