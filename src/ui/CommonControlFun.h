// Shared view operations of the UI framework: the clearing of an art clip
// when its view goes, the prompt to reload the game after stale event
// data and the main shell's memory collection (both keep how often they
// were asked), the date and time texts, the breathing of a button that wants
// attention, the plain confirm dialog and the test of the player's own id.
// The views' class of the same name derives from this one for the operations
// that open feature windows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

namespace ui {

class CommonControlFun {
public:
    CommonControlFun() = delete;

    // Removes the container's children one by one from the first until none
    // is left, stopping each animated clip and releasing the pixels of each
    // bitmap among them. Only direct children are visited.
    static void clearMaterial(rt::DisplayObjectContainer& container);

    // Asks the player to reload the game.
    static void reLoadGame();

    // The request to collect freed memory after the main shell's scene
    // switch. Memory is freed as its last owner goes, so there is nothing to
    // collect; the requests are only counted.
    static void clearNeicun() { ++collects_; }

    // Times of epoch milliseconds in the device's time zone, every number of
    // two digits (the year of four), hours 00 to 23.
    // "09:05:03"
    static std::string timeToString(double ms);
    // "2014.07.05 09:05:03"
    static std::string timeToYMRHMS(double ms);
    // "2014.07.05"
    static std::string timeToYMR(double ms);
    // The language text of "某月某日" with the month and the day, a blank and "09:05".
    static std::string timeToMRHM(double ms);

    // The breathing of an object: its scale from MaxSize to MinSize over
    // DerTime seconds and back, again and again, each half from its fixed
    // start scale with the default easing. Nothing when it breathes already.
    static constexpr double MaxSize = 1;
    static constexpr double MinSize = 0.8;
    static constexpr double DerTime = 1;
    static void setBreathEffect(const std::shared_ptr<rt::DisplayObject>& object);
    // When it breathes: kills its tweens and forgets it; the scale stays
    // where it stopped.
    static void stopBreathEffect(const rt::DisplayObject* object);
    static bool isBreathing(const rt::DisplayObject* object);
    // Whether the tweens of that key (rt::tweenKey of the object) are a
    // breathing's.
    static bool breathesByKey(const void* tweenKey);

    // The alert with the language text of the key; its OK calls confirm
    // (when given) with no arguments, cancel does nothing.
    static void confirmDoSth(std::string_view key, std::function<void()> confirm = {});

    // True when uid is the session's user id read as an integer.
    static bool checkIfMySelf(std::int64_t uid);

    static int reLoadGameCount() { return reloads_; }
    static int clearNeicunCount() { return collects_; }
    // Also stops every breathing object.
    static void reset();

private:
    static void stopAllBreathing();
    static void breathHalf(const rt::DisplayObject* object, bool shrinking);

    static inline int reloads_ = 0;
    static inline int collects_ = 0;
};

}  // namespace ui
