// The way the rest of the client reaches the channel platform object: made on
// first use and kept for the run.
#pragma once

#include <memory>
#include <string_view>

namespace login {

class IVSPlatform;

class PlatformManager {
public:
    static PlatformManager& getInstance();
    // Forgets the instance and its channel object, so the next use starts
    // over; with `platform` the next instance uses that object instead of
    // the build's channel (another channel, or a test's).
    static void reset(std::shared_ptr<IVSPlatform> platform = nullptr);

    // The channel object, made by PlatAdapt on the first read.
    IVSPlatform& platformObj();
    // True only when the channel's flags hold `key` with a true value; a
    // channel without flags or without that key gives false.
    bool getFlagByAttr(std::string_view key);
    bool supportPlatExit();
    // The channel's exit dialog when it has one, else nothing.
    void platExit();

private:
    std::shared_ptr<IVSPlatform> platformObj_;
};

}  // namespace login
