#include "login/PlatformManager.h"

#include "login/IVSPlatform.h"
#include "login/PlatAdapt.h"

namespace login {

namespace {
std::unique_ptr<PlatformManager>& slot() {
    static std::unique_ptr<PlatformManager> instance;
    return instance;
}
std::shared_ptr<IVSPlatform>& injected() {
    static std::shared_ptr<IVSPlatform> platform;
    return platform;
}
}  // namespace

PlatformManager& PlatformManager::getInstance() {
    if (!slot()) slot() = std::make_unique<PlatformManager>();
    return *slot();
}

void PlatformManager::reset(std::shared_ptr<IVSPlatform> platform) {
    slot().reset();
    injected() = std::move(platform);
}

IVSPlatform& PlatformManager::platformObj() {
    if (!platformObj_) platformObj_ = injected() ? injected() : PlatAdapt::createPlatform();
    return *platformObj_;
}

bool PlatformManager::getFlagByAttr(std::string_view key) {
    const IVSPlatform::Flags* flags = platformObj().ExtrFlagObj();
    if (!flags) return false;
    auto it = flags->find(key);
    return it != flags->end() && it->second;
}

bool PlatformManager::supportPlatExit() {
    return platformObj().supportPlatExit();
}

void PlatformManager::platExit() {
    if (platformObj().supportPlatExit()) platformObj().platExit();
}

}  // namespace login
