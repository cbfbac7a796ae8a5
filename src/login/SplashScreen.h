// One start-up splash: the channel's picture or the publisher's logo, centred
// on the canvas over a background wide enough to cover any screen's spare
// bands; finish_SN fires once when it has gone.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "runtime/Signal.h"

namespace rt {
class DelayedCall;
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
class Timeline;
}  // namespace rt

namespace login {

class SplashScreen : public std::enable_shared_from_this<SplashScreen> {
public:
    SplashScreen() = default;
    // A splash dropped before its end leaves nothing behind and fires nothing.
    ~SplashScreen();
    SplashScreen(const SplashScreen&) = delete;
    SplashScreen& operator=(const SplashScreen&) = delete;

    // The channel's splash. Without one, finish_SN fires before this returns
    // and nothing is added to `parent`.
    void splashPlat(rt::DisplayObjectContainer& parent);
    // The publisher's logo on white, ended after 1 s.
    void splashDellora(rt::DisplayObjectContainer& parent);
    static std::shared_ptr<rt::DisplayObject> createDelloraPic();

    // The names of the splash containers on their parent, while they show.
    static constexpr std::string_view kPlatName = "splashPlat";
    static constexpr std::string_view kDelloraName = "splashDellora";

    rt::Signal<> finish_SN;

private:
    static constexpr std::uint32_t kWhite = 16777215;

    std::uint32_t getBackColor() const;
    void show(rt::DisplayObjectContainer& parent, std::string_view name,
              std::shared_ptr<rt::DisplayObject> pic, std::uint32_t backColor);
    void startShow();
    void splashEnd();
    void clear();

    std::shared_ptr<rt::Sprite> container_;
    std::shared_ptr<rt::Timeline> timeline_;
    std::shared_ptr<rt::DelayedCall> delayedEnd_;
};

}  // namespace login
