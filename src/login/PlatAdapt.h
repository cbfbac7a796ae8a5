// The one place that names the channel platform class of this build.
#pragma once

#include <memory>

namespace login {

class IVSPlatform;

class PlatAdapt {
public:
    PlatAdapt() = delete;

    static std::shared_ptr<IVSPlatform> createPlatform();
};

}  // namespace login
