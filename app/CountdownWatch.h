// Watches the countdowns the client shows, frame by frame: every shown text
// that holds a time ("MM:SS" or "HH:MM:SS", alone or among other words).
// Its digits may go up when what it counts down to moved (an action reset
// it) or when it counts up; they must not go up while the client's server
// clock stands behind the time at which the digits before were shown, which
// is the clock going back under the countdown. Each such rise is named.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

class CountdownWatch {
public:
    // The seconds of the first time in the text, nullopt without one.
    static std::optional<std::int64_t> secondsIn(std::string_view text);

    // Reads every shown text under `root` at the client's server time
    // `clockMs` (NaN before the clock's first reply: nothing is read).
    void afterFrame(const rt::DisplayObjectContainer& root, double clockMs);
    // The rises seen since the last call, as "NAME 09:40 -> 09:59 (the
    // clock 19.0 s behind)".
    std::vector<std::string> takeRises();

private:
    struct Seen {
        std::weak_ptr<const rt::DisplayObject> object;
        std::string text;
        std::optional<std::int64_t> seconds;
        // The server time at which the text was first shown.
        double shownAt = 0;
    };
    void visit(const std::shared_ptr<const rt::DisplayObject>& object, double clockMs);
    void read(const std::shared_ptr<const rt::DisplayObject>& object, const std::string& text,
              double clockMs);

    std::unordered_map<const rt::DisplayObject*, Seen> seen_;
    std::vector<std::string> rises_;
    std::uint64_t frames_ = 0;
};
