/*
 * Classifies the platform by searching a text that an installable callback supplies. The callback
 * runs again on each query, so an answer can change between calls.
 */
#include "global/DeviceType.h"

namespace global {

namespace {
std::function<std::string()>& source() {
    static std::function<std::string()> fn;
    return fn;
}
}  // namespace

void DeviceType::setManufacturerSource(std::function<std::string()> fn) {
    source() = std::move(fn);
}

std::string DeviceType::manufacturer() {
    return source() ? source()() : std::string("Linux");
}

bool DeviceType::isOnIOS() {
    return manufacturer().find("iOS") != std::string::npos;
}

bool DeviceType::isOnAndroid() {
    return manufacturer().find("Android") != std::string::npos;
}

bool DeviceType::isOnPC() {
    // Read once, so that both searches test the same text.
    const std::string text = manufacturer();
    return text.find("iOS") == std::string::npos && text.find("Android") == std::string::npos;
}

}  // namespace global
