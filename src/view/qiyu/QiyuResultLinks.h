// What the stage result windows call outside the encounter map's feature:
// the share check and the stage victory's share, and the get-stronger
// window. The shell installs them at start-up; until then sharing is off and
// the calls do nothing.
#pragma once

#include <functional>

namespace view {

struct QiyuResultLinks {
    // Whether sharing is allowed now.
    std::function<bool()> couldShare;
    // Shares the stage victory.
    std::function<void()> shareCopyFightSuc;
    // Opens the get-stronger window.
    std::function<void()> openBianqiang;

    static QiyuResultLinks& instance();
    // No links: the state of a fresh process.
    static void reset();
};

}  // namespace view
