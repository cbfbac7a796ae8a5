#include "global/ChannelPlatform.h"

namespace global {

namespace {
std::string& name() {
    static std::string value = "360";
    return value;
}
}  // namespace

const std::string& ChannelPlatform::getOnlyPlatName() {
    return name();
}

void ChannelPlatform::setOnlyPlatName(std::string value) {
    name() = std::move(value);
}

void ChannelPlatform::reset() {
    name() = "360";
}

}  // namespace global
