/*
 * Answers questions about the device from the operating system, unless a replacement text or
 * interface source was set, and loads the application descriptor on first use. All of it lives in
 * one lazily created instance; reset destroys that instance with its overrides, cached descriptor
 * and recorded requests, so references obtained earlier must not be used afterwards.
 */
#include "runtime/DeviceInfo.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <sys/socket.h>
#include <sys/utsname.h>

#include <algorithm>
#include <memory>

#include "runtime/AppFolders.h"
#include "runtime/XmlDocument.h"

namespace rt {

namespace {

std::unique_ptr<DeviceInfo>& holder() {
    static std::unique_ptr<DeviceInfo> device;
    return device;
}

// getifaddrs lists an interface once per address, so entries are merged by name: eth0 with a
// packet, an IPv4 and an IPv6 entry gives one result. A failed query gives an empty list.
std::vector<NetworkInterface> systemInterfaces() {
    std::vector<NetworkInterface> out;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return out;
    for (ifaddrs* it = list; it; it = it->ifa_next) {
        if (!it->ifa_name) continue;
        auto known =
            std::find_if(out.begin(), out.end(), [&](const auto& n) { return n.name == it->ifa_name; });
        if (known == out.end()) {
            out.push_back({it->ifa_name, false, {}});
            // push_back may reallocate and invalidate the iterator, so it is taken anew.
            known = out.end() - 1;
        }
        known->active = known->active || ((it->ifa_flags & IFF_UP) && (it->ifa_flags & IFF_RUNNING));
        // ifa_addr may be null for an interface without an address. The hardware address comes
        // only from the AF_PACKET entry.
        if (it->ifa_addr && it->ifa_addr->sa_family == AF_PACKET && known->hardwareAddress.empty()) {
            const auto* ll = reinterpret_cast<const sockaddr_ll*>(it->ifa_addr);
            // sll_addr holds 8 bytes, so a longer reported length is cut to that.
            known->hardwareAddress =
                DeviceInfo::formatHardwareAddress(ll->sll_addr, std::min<std::size_t>(ll->sll_halen, 8));
        }
    }
    ::freeifaddrs(list);
    return out;
}

}  // namespace

DeviceInfo& DeviceInfo::instance() {
    auto& device = holder();
    if (!device) device.reset(new DeviceInfo());
    return *device;
}

void DeviceInfo::reset() {
    holder().reset();
}

std::string DeviceInfo::os() const {
    if (os_) return *os_;
    utsname u{};
    if (::uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}

std::string DeviceInfo::manufacturer() const {
    return manufacturer_ ? *manufacturer_ : "Linux";
}

std::vector<NetworkInterface> DeviceInfo::networkInterfaces() const {
    return interfaceSource_ ? interfaceSource_() : systemInterfaces();
}

// The bytes 0x0A, 0x1B give "0a:1b".
std::string DeviceInfo::formatHardwareAddress(const std::uint8_t* bytes, std::size_t length) {
    // An all-zero address (the loopback's) identifies no device: reporting it
    // would give every machine the same device id.
    if (length == 0 || std::all_of(bytes, bytes + length, [](std::uint8_t b) { return b == 0; })) return {};
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < length; ++i) {
        if (i) out += ':';
        out += hex[bytes[i] >> 4];
        out += hex[bytes[i] & 0x0F];
    }
    return out;
}

const ApplicationDescriptor& DeviceInfo::applicationDescriptor() {
    if (descriptor_) return *descriptor_;
    // Filled before the read, so a missing or malformed file is remembered as empty fields and not
    // read again. The raw xml is kept even when parsing fails.
    descriptor_.emplace();
    auto bytes = AppFolders::instance().read(AppFolder::Application, "application.xml");
    if (!bytes) return *descriptor_;
    descriptor_->xml.assign(bytes->begin(), bytes->end());
    XmlDocument doc = XmlDocument::parse(descriptor_->xml);
    if (!doc.ok()) return *descriptor_;
    XmlElement root = doc.root();
    descriptor_->id = root.childByLocalName("id").text();
    descriptor_->versionNumber = root.childByLocalName("versionNumber").text();
    descriptor_->filename = root.childByLocalName("filename").text();
    descriptor_->name = root.childByLocalName("name").text();
    return *descriptor_;
}

// Returns to the caller after notifying the listeners; the request is recorded first, so a
// listener already finds it in exitRequests.
void DeviceInfo::exit(int code) {
    exitRequests_.push_back(code);
    exitRequested.dispatch(code);
}

}  // namespace rt
