// The text operations every layer calls ("{0}" formats, the language lookup
// that falls back to its key, floating texts, query-string addresses, font
// markup), the local times of day, the platform queries and the display
// helpers that need only the runtime.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "global/TextOf.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
struct TextFormat;
struct Point;
struct Rectangle;
}  // namespace rt

namespace global {

class Util {
public:
    Util() = delete;

    // Replaces every "{0}" of the format by the text of the first argument,
    // then every "{1}" by the second, and so on; placeholders without an
    // argument stay ("{0}-{1}" with 3 and 12 gives "3-12").
    template <class... Args>
    static std::string stringFormat(std::string_view format, const Args&... args) {
        return fillPlaceholders(format, {textOf(args)...});
    }

    // The language text of the key, or the key itself when the language table
    // has no row for it; then formatted with the arguments.
    template <class... Args>
    static std::string getLanguage(std::string_view key, const Args&... args) {
        return fillPlaceholders(languageText(key), {textOf(args)...});
    }

    // Shows getLanguage(key, args...) as a floating text.
    template <class... Args>
    static void flow(std::string_view key, const Args&... args) {
        showFlow(getLanguage(key, args...));
    }

    // The address followed by "?" and the pairs as key=value joined by "&", in
    // the order given; keys and values are percent-encoded (all but
    // A-Z a-z 0-9 - _ . ~), so a value cannot add or change members of the
    // query. The address alone when there are none.
    static std::string transArgToUrl(std::string_view address,
                                     const std::vector<std::pair<std::string, std::string>>& params);

    // Puts the new object into the old one's parent at the old one's depth
    // and takes the old one out; nothing when the old one has no parent or
    // both are the same object. The old one's position is not copied.
    static void replace(rt::DisplayObject& oldObject, const std::shared_ptr<rt::DisplayObject>& newObject);

    // Sets the object's x, y, width and height from the rectangle.
    static void reshapeAsRect(rt::DisplayObject& object, const rt::Rectangle& rect);

    // "<font color=\"#" + the colour's hex digits in lower case without
    // leading zeros + "\">" + the text + "</font>" (0x00FF00 gives "#ff00").
    // "&", "<" and ">" of the text are written as entities, so a player's
    // name shows as typed and cannot change the markup around it.
    static std::string createHtml(std::uint32_t color, std::string_view text);

    // Times of day are "hours:minutes:seconds" on the local calendar day of
    // `time` (epoch milliseconds); a missing part counts 0, a part that is
    // not a whole number counts 0.
    //
    // True when `time` lies within start..end, both ends included.
    static bool isBetweenTheTime(double time, std::string_view start, std::string_view end);
    // `time` minus the time of day on its local day: negative before it.
    static std::int32_t contrastTime(double time, std::string_view timeOfDay);
    // A number of the local day of `time`: year * 500 + month (0 for
    // January) * 40 + day of the month. The factors leave no overlap, so two
    // times give the same number exactly when they fall on one local day,
    // and a later day always gives a larger number.
    static double getDatesByTimestate(double time);
    // "某月某日" with the two-digit month and day, a blank, then the 24-hour
    // "HH:MM", on the local calendar of `time` (epoch milliseconds).
    static std::string timeToMRHM(double time);
    // The price of skipping a remaining time: one unit per "chanmian_time_unit"
    // seconds, rounded up. Throws std::runtime_error when the constant is
    // absent or not above 0 (the data are incomplete).
    static std::int32_t tradeTimeToMoney(double milliseconds);
    // A frame count of the clip art as seconds at GlobalRef::FPS.
    static double calcPayTime(double frames);

    // True unless the operating system's name contains "hone" (as the
    // iPhone's does): every other system counts as Android.
    static bool isAndroid();
    // False in every build.
    static bool isOnIos() { return false; }

    // The point given in `from`'s coordinates, in `to`'s coordinates.
    static rt::Point getRelativePostion(const rt::DisplayObject& from, const rt::DisplayObject& to);
    static rt::Point getRelativePostion(const rt::DisplayObject& from, const rt::DisplayObject& to,
                                        const rt::Point& point);
    // Removes the children from the bottom until none is left, stopping each
    // removed clip.
    static void removeAllChildren(rt::DisplayObjectContainer& container);
    // Stops the container when it is a clip, then, depth first, every clip
    // inside it.
    static void stopAllMovie(rt::DisplayObjectContainer& container);
    // A new text format with every property copied.
    static rt::TextFormat cloneTextformat(const rt::TextFormat& format);
    // A new object of the art class; throws the clip library's error for an
    // unknown name.
    static std::shared_ptr<rt::MovieClip> getInstanceWithClassName(const std::string& className);
    // The glows of a card of the star: up to 2 none, 3 and 4 the first, 5 and
    // more both; a glow shown plays, one hidden is stopped. Either may be null.
    static void adjustKapaiEffect(int star, rt::MovieClip* first, rt::MovieClip* second);

    // Asks the platform to collect unreachable objects. Memory goes with its
    // last owner, so there is nothing to collect: the calls are counted.
    static void GC() { ++collects_; }
    static int gcCount() { return collects_; }

private:
    static inline int collects_ = 0;
    static std::string languageText(std::string_view key);
    static void showFlow(const std::string& text);
};

}  // namespace global
