// How a run against a server ends once its frames stop: the exit status and
// the line that tells the user why. Apart from the executable so that the
// rule is tested on its own.
#pragma once

#include <string>

struct RunState {
    // The walk runs (headless, or --window --walk); else the player plays.
    bool walks = false;
    // The start-up version check passed; its retry dialog's text when not.
    bool versionChecked = false;
    std::string versionFailure;
    // The login road's report ended with a failure: its status and last line.
    bool roadFailed = false;
    int roadStatus = 0;
    std::string roadLine;
    // The init reply was applied.
    bool entered = false;
    // The walk ended its steps, or failed with this.
    bool walkFinished = false;
    std::string walkFailure;
    // The game's own exit ended the run, or the window was closed.
    bool quit = false;
    bool windowClosed = false;
    // The frames the run had at most.
    int frames = 0;
};

struct RunEnd {
    int status = 0;
    // For standard error after "client: "; empty when there is nothing to tell.
    std::string error;
};

// A failed version check, road or walk exits 1 (the road with its own
// status), and so does a walk cut short: closed, or the stand-in silent. In
// free play a player who closes the game, in its window or through its own
// exit, ends normally, entered or not.
RunEnd runEnd(const RunState& run);
