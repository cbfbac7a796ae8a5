// What the account-server requests say about the channel: its unique platform
// name ("360" for the channel of this build, sent by the request builders and
// the version check), its login platform name and its operating-system type
// (sent with every account-server request). Settings that the channel
// platform manager feeds; the build's channel values until it does.
#pragma once

#include <string>

namespace global {

class ChannelPlatform {
public:
    ChannelPlatform() = delete;

    static const std::string& getOnlyPlatName();
    static void setOnlyPlatName(std::string name);

    // The login platform name, "360" for this build's channel.
    static const std::string& loginPlat();
    static void setLoginPlat(std::string name);

    // The operating-system type code, 2 (Android, home market) for this build.
    static int os();
    static void setOs(int type);

    static void reset();  // back to the build's channel values
};

}  // namespace global
