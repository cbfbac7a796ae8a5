// The level guide's state that the lower layers read: whether a level or
// card-upgrade guide is running. Its steps, arrows and flow live with the
// tutorial screens, which set this flag while a guide runs.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace global {

class LevelGuideManager {
public:
    // True while a level or upgrade guide runs; lists refuse drags meanwhile.
    static bool isGuiding();
    static void setGuiding(bool guiding);
    // No guide running. The installed dispatcher stays.
    static void reset();

    // Sends a button click with the name to whatever the guides' steps hear;
    // the views install it, since the event lives above here.
    using ClickDispatcher = std::function<void(const std::string& name)>;
    static void installClickDispatcher(ClickDispatcher dispatcher);
    // A click with the name as if the player had tapped a button of that
    // name, whether or not a guide runs; nothing before a dispatcher is
    // installed.
    static void createFadeButtonClick(const std::string& name);

    // Starts the level guide that belongs to the player level (the debug
    // console's "guide"). The guides' steps come with the tutorial screens,
    // so until then it only keeps the level asked for.
    static void startGuideDebug(int level);
    static std::optional<int> debugLevel();

private:
    static bool guiding_;
    static ClickDispatcher& dispatcher();
};

}  // namespace global
