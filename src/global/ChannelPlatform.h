// The channel platform's unique name ("360" for the channel of this build),
// which the request builders and the version check send; a setting until the
// channel platform objects exist.
#pragma once

#include <string>

namespace global {

class ChannelPlatform {
public:
    ChannelPlatform() = delete;

    static const std::string& getOnlyPlatName();
    static void setOnlyPlatName(std::string name);
    static void reset();  // back to "360"
};

}  // namespace global
