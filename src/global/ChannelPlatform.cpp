/*
 * Holds the channel's settings in one function-local static that the getters and setters share.
 * The string getters return references into it, so a caller that keeps one sees later changes.
 */
#include "global/ChannelPlatform.h"

namespace global {

namespace {
struct Values {
    std::string onlyPlatName = "360";
    std::string loginPlat = "360";
    int os = 2;
};

Values& values() {
    static Values v;
    return v;
}
}  // namespace

const std::string& ChannelPlatform::getOnlyPlatName() {
    return values().onlyPlatName;
}

void ChannelPlatform::setOnlyPlatName(std::string value) {
    values().onlyPlatName = std::move(value);
}

const std::string& ChannelPlatform::loginPlat() {
    return values().loginPlat;
}

void ChannelPlatform::setLoginPlat(std::string value) {
    values().loginPlat = std::move(value);
}

int ChannelPlatform::os() {
    return values().os;
}

void ChannelPlatform::setOs(int type) {
    values().os = type;
}

// Assigns a fresh Values, so the member initializers above are the one place for the defaults.
void ChannelPlatform::reset() {
    values() = Values();
}

}  // namespace global
