// A channel platform object: what differs per distribution channel (its
// behaviour flags, its splash picture, its exit dialog).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace rt {
class DisplayObject;
}

namespace login {

// The channel splash's options.
struct PlatSplashArg {
    std::optional<std::uint32_t> backColor;  // 24-bit background colour
};

class IVSPlatform {
public:
    using Flags = std::map<std::string, bool, std::less<>>;
    // Makes a new instance of the channel's splash picture.
    using PicClass = std::function<std::shared_ptr<rt::DisplayObject>()>;

    virtual ~IVSPlatform() = default;

    // The behaviour flags by PlatExtrFlag key, or nullptr when the channel has none.
    virtual const Flags* ExtrFlagObj() const = 0;
    virtual bool supportPlatSplash() const = 0;
    // Empty when the channel has no splash picture.
    virtual PicClass platSplashPicClass() const = 0;
    // nullptr when the channel gives no splash options.
    virtual const PlatSplashArg* platSplashArg() const = 0;
    virtual bool supportPlatExit() const = 0;
    // The channel's work before anything else starts; the entry class calls
    // it only when the channel sets the flag "preInit".
    virtual void preInit() = 0;
};

}  // namespace login
