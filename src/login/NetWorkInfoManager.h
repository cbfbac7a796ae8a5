// The device id sent at login: the hardware address of the interface the
// phone's system names ("wifi" on Android, "lo0" on iOS), or, on any other
// system and where that interface has none, a random id made once and kept
// in the store "deviceUdid".
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace login {

class INetworkInfo;

class NetWorkInfoManager {
public:
    static inline const std::string STORE_PATH = "deviceUdid";
    static inline const std::string UDID_KEY = "udid";

    static NetWorkInfoManager& getInstance();
    static void reset();

    // The login ways' device token: with the channel flag
    // "specialMacAddress" the first interface's address exactly as the system
    // gives it (nothing when there is none), else getWifiMac().
    std::optional<std::string> getMac();
    // The named interface's address without ":" and upper-cased; without a
    // named interface (this system) or an address, the stored random id.
    std::string getWifiMac();

    // The stored random id, made and stored on first need: epoch
    // milliseconds followed by a random integer below 2^31 - 1.
    static std::string storedUdid();

    INetworkInfo& networkInfo() { return *info_; }

private:
    NetWorkInfoManager();
    std::unique_ptr<INetworkInfo> info_;
};

}  // namespace login
