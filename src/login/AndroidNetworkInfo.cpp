/*
 * Answers both queries by scanning the runtime's interfaces in list order and returning the first
 * non-empty hardware address that fits, or nullopt.
 */
#include "login/AndroidNetworkInfo.h"

#include <algorithm>
#include <cctype>

#include "runtime/DeviceInfo.h"

namespace login {

namespace {
bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    // Sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

std::optional<std::string> AndroidNetworkInfo::getMac() {
    for (const rt::NetworkInterface& nic : rt::DeviceInfo::instance().networkInterfaces())
        if (!nic.hardwareAddress.empty()) return nic.hardwareAddress;
    return std::nullopt;
}

std::optional<std::string> AndroidNetworkInfo::getMacByName(const std::optional<std::string>& name) {
    // No name means any interface; an empty string is still a name and must match.
    if (!name) return getMac();
    for (const rt::NetworkInterface& nic : rt::DeviceInfo::instance().networkInterfaces())
        if (equalsIgnoringCase(nic.name, *name) && !nic.hardwareAddress.empty()) return nic.hardwareAddress;
    return std::nullopt;
}

}  // namespace login
