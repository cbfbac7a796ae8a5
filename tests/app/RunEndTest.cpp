/*
 * Checks how the state a run ends in becomes a status and an error line. Each case copies a base
 * state, changes the few fields that matter and hands it to runEnd. Closing or exiting ends free
 * play with status 0 wherever it happens, while a walk has to finish without a failure. A failed
 * road or a server that never answers gives an error in either mode.
 */
#include "RunEnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A run past the version check and in the game, with nothing yet that ends it. The frame count
// matters only where the error quotes it, as in "did not answer in 20000 frames".
RunState entered(bool walks) {
    RunState run;
    run.walks = walks;
    run.versionChecked = true;
    run.entered = true;
    run.frames = 20000;
    return run;
}

TEST(RunEndTest, APlayerClosingTheGameEndsNormallyTheWalkCutShortFails) {
    struct Case {
        const char* what;
        RunState run;
        int status;
        std::string error;
    };
    RunState freePlay = entered(false);
    RunState closedInGame = freePlay;
    closedInGame.windowClosed = true;
    RunState exitedInGame = freePlay;
    exitedInGame.quit = true;
    RunState closedAtLogin = freePlay;
    closedAtLogin.entered = false;
    closedAtLogin.windowClosed = true;
    RunState exitedWhileLoading = freePlay;
    exitedWhileLoading.entered = false;
    exitedWhileLoading.quit = true;
    // Copied from the login case, so the window is closed and the game not entered here as well.
    RunState closedBeforeTheCheck = closedAtLogin;
    closedBeforeTheCheck.versionChecked = false;
    RunState failedInFreePlay = freePlay;
    failedInFreePlay.roadFailed = true;
    failedInFreePlay.roadStatus = 1;
    failedInFreePlay.roadLine = "the data archives could not be loaded";
    // Nobody closed or quit this run and it never entered the game, so even free play ends with an
    // error, which names its 90 frames.
    RunState framesSpent = freePlay;
    framesSpent.entered = false;
    framesSpent.frames = 90;

    RunState walked = entered(true);
    walked.walkFinished = true;
    RunState walkClosed = entered(true);
    walkClosed.windowClosed = true;
    RunState walkExited = entered(true);
    walkExited.quit = true;
    // walkFinished stays set in this copy: a walk that ended with a failure text still fails.
    RunState walkFailed = walked;
    walkFailed.walkFailure = "walk step \"tap home\": no btn_dongfu on the stage";
    RunState walkSilent = entered(true);
    walkSilent.entered = false;
    // The window is closed here too, but the version failure is the reason reported, not the
    // closing.
    RunState walkUnchecked = walkClosed;
    walkUnchecked.versionChecked = false;
    walkUnchecked.versionFailure = "网络连接失败";

    const std::vector<Case> cases = {
        {"free play, the window closed in the game", closedInGame, 0, ""},
        {"free play, the game's own exit in the game", exitedInGame, 0, ""},
        {"free play, the window closed at the login screen", closedAtLogin, 0, ""},
        {"free play, the game's exit while the tables load", exitedWhileLoading, 0, ""},
        {"free play, closed before the version check", closedBeforeTheCheck, 0, ""},
        {"free play, a failed road", failedInFreePlay, 1,
         "the main job failed: the data archives could not be loaded"},
        {"free play, its frames spent before the game", framesSpent, 1,
         "the server stand-in did not answer in 90 frames"},
        {"the walk to its end", walked, 0, ""},
        {"the walk's window closed", walkClosed, 1, "the window was closed before the main job ended"},
        {"the game's exit during the walk", walkExited, 1, "the client was closed before the main job ended"},
        {"a walk step failed", walkFailed, 1,
         "the main job failed: walk step \"tap home\": no btn_dongfu on the stage"},
        {"the stand-in silent", walkSilent, 1, "the server stand-in did not answer in 20000 frames"},
        {"the walk before the version check", walkUnchecked, 1,
         "the start-up version check did not pass: 网络连接失败"},
    };
    for (const Case& c : cases) {
        const RunEnd end = runEnd(c.run);
        EXPECT_EQ(end.status, c.status) << c.what;
        EXPECT_EQ(end.error, c.error) << c.what;
    }
}

// The road's status 3 must come through as it is, not be flattened to the 1 of the other failures,
// while the error line keeps the same prefix as in free play.
TEST(RunEndTest, AFailedRoadKeepsItsOwnStatus) {
    RunState run = entered(true);
    run.roadFailed = true;
    run.roadStatus = 3;
    run.roadLine = "the game server answered with error -1";
    EXPECT_EQ(runEnd(run).status, 3);
    EXPECT_EQ(runEnd(run).error, "the main job failed: the game server answered with error -1");
}

}  // namespace
