/*
 * Answers with a device id by falling through its sources: the raw address when the platform flag
 * asks for it, else the address of the interface named for the running system, and last a random
 * id read from or written to a PersistentObj. The one instance owns the interface reader, and an
 * address is read anew on each call.
 */
#include "login/NetWorkInfoManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "global/DeviceType.h"
#include "login/AndroidNetworkInfo.h"
#include "login/PersistentObj.h"
#include "login/PlatExtrFlag.h"
#include "login/PlatformManager.h"
#include "runtime/Random.h"
#include "runtime/Runtime.h"

namespace login {

namespace {
std::unique_ptr<NetWorkInfoManager>& slot() {
    static std::unique_ptr<NetWorkInfoManager> instance;
    return instance;
}
}  // namespace

NetWorkInfoManager::NetWorkInfoManager() : info_(std::make_unique<AndroidNetworkInfo>()) {}

NetWorkInfoManager& NetWorkInfoManager::getInstance() {
    if (!slot()) slot().reset(new NetWorkInfoManager());
    return *slot();
}

void NetWorkInfoManager::reset() {
    slot().reset();
}

std::optional<std::string> NetWorkInfoManager::getMac() {
    if (PlatformManager::getInstance().getFlagByAttr(PlatExtrFlag::SpecialMacAddress)) return info_->getMac();
    return getWifiMac();
}

std::string NetWorkInfoManager::getWifiMac() {
    std::optional<std::string> name;
    if (global::DeviceType::isOnIOS())
        name = "lo0";
    else if (global::DeviceType::isOnAndroid())
        name = "wifi";
    // Without a named interface the first interface's address would be a
    // hardware id of the machine, sent to every server: use the random id.
    if (name) {
        // An address such as "02:ab:cd:00:00:01" leaves here as "02ABCD000001".
        if (std::optional<std::string> mac = info_->getMacByName(name)) {
            mac->erase(std::remove(mac->begin(), mac->end(), ':'), mac->end());
            // The cast to unsigned char is needed because toupper is undefined for negative char
            // values.
            for (char& c : *mac) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return *mac;
        }
    }
    return storedUdid();
}

std::string NetWorkInfoManager::storedUdid() {
    PersistentObj store(STORE_PATH);
    // An empty stored string counts as no id, so a new one is made and replaces it.
    if (auto udid = store.getString(UDID_KEY); udid && !udid->empty()) return *udid;
    const auto random = static_cast<std::int64_t>(std::floor(rt::Random::real() * 2147483647.0));
    // The two numbers are joined as text, not added: 1700000000000 and 1073741823 (a draw of 0.5)
    // give "17000000000001073741823".
    const std::string udid = std::to_string(rt::epochMillis()) + std::to_string(random);
    store.setVaule(UDID_KEY, std::string_view(udid));
    return udid;
}

}  // namespace login
