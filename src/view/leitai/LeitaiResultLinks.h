// What the arena-style result screens call outside their own feature: the
// share check and the share, the adventure's two prompts after a victory,
// and the get-stronger window. The shell installs them at start-up; until
// then sharing is off and the calls do nothing.
#pragma once

#include <functional>

namespace view {

struct LeitaiResultLinks {
    // Whether sharing is allowed now.
    std::function<bool()> couldShare;
    // Shares the arena victory.
    std::function<void()> shareVictory;
    // The adventure's chapter prompt.
    std::function<void()> maoxianDaguanPrompt;
    // The tutorial's adventure exit prompt.
    std::function<void()> maoxianExitPrompt;
    // Opens the get-stronger window.
    std::function<void()> openBianqiang;

    static LeitaiResultLinks& instance();
    // No links: the state of a fresh process.
    static void reset();
};

}  // namespace view
