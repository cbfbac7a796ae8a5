// What the device tells about itself: operating system and manufacturer
// texts, network interfaces with hardware addresses, the application
// descriptor from assets/application.xml; and the device requests the game
// makes (keep awake, audio mode, exit), recorded.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Signal.h"

namespace rt {

struct NetworkInterface {
    std::string name;
    bool active = false;
    // Lower-case hex pairs joined by ":"; empty when the interface has no
    // hardware address (loopback, tunnels, an all-zero address).
    std::string hardwareAddress;
};

struct ApplicationDescriptor {
    std::string id;
    std::string versionNumber;
    std::string filename;
    std::string name;
    std::string xml;  // the descriptor as it stands
};

class DeviceInfo {
public:
    static DeviceInfo& instance();
    static void reset();

    // "Linux <kernel release>"; neither it nor the manufacturer names iOS or
    // Android, so the game counts the device as a PC.
    std::string os() const;
    std::string manufacturer() const;
    void setOs(std::optional<std::string> text) { os_ = std::move(text); }
    void setManufacturer(std::optional<std::string> text) { manufacturer_ = std::move(text); }

    // The system's interfaces in its order, each once.
    std::vector<NetworkInterface> networkInterfaces() const;
    // Replaces the system as the source of the interfaces (tests, other devices).
    void setNetworkInterfaceSource(std::function<std::vector<NetworkInterface>()> source) {
        interfaceSource_ = std::move(source);
    }
    static std::string formatHardwareAddress(const std::uint8_t* bytes, std::size_t length);

    // Read once from "application.xml" in the application folder; its
    // children are matched by local name. Missing or malformed: empty fields.
    const ApplicationDescriptor& applicationDescriptor();

    void setKeepAwake(bool on) { keepAwake_ = on; }
    bool keepAwake() const { return keepAwake_; }
    void setAudioMode(std::string mode) { audioMode_ = std::move(mode); }
    const std::string& audioMode() const { return audioMode_; }

    // The game asks to end; the executable listens and quits after the frame.
    void exit(int code = 0);
    const std::vector<int>& exitRequests() const { return exitRequests_; }
    Signal<int> exitRequested;

private:
    DeviceInfo() = default;

    std::optional<std::string> os_;
    std::optional<std::string> manufacturer_;
    std::function<std::vector<NetworkInterface>()> interfaceSource_;
    std::optional<ApplicationDescriptor> descriptor_;
    bool keepAwake_ = false;
    std::string audioMode_;
    std::vector<int> exitRequests_;
};

}  // namespace rt
