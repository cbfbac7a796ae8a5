// Which operating system the client runs on, worked out on every read from
// the manufacturer text that the runtime reports.
#pragma once

#include <functional>
#include <string>

namespace global {

class DeviceType {
public:
    DeviceType() = delete;

    static bool isOnIOS();      // the text contains "iOS"
    static bool isOnAndroid();  // the text contains "Android"
    static bool isOnPC();       // neither

    // Where the manufacturer text comes from; the application points it at
    // the runtime's device information. Without a source the text is "Linux".
    static void setManufacturerSource(std::function<std::string()> source);

private:
    static std::string manufacturer();
};

}  // namespace global
