#include "RunEnd.h"

RunEnd runEnd(const RunState& run) {
    // In free play the player ends the game, entered or not.
    const bool closed = run.quit || run.windowClosed;
    if (!run.walks && !run.roadFailed && (run.entered || closed)) return {};
    // Its retry dialog is the first the road may stop at.
    if (!run.versionChecked) return {1, "the start-up version check did not pass: " + run.versionFailure};
    if (run.roadFailed) return {run.roadStatus, "the main job failed: " + run.roadLine};
    if (!run.walkFailure.empty()) return {1, "the main job failed: " + run.walkFailure};
    if (run.entered && run.walkFinished) return {};
    if (run.quit) return {1, "the client was closed before the main job ended"};
    if (run.windowClosed) return {1, "the window was closed before the main job ended"};
    return {1, "the server stand-in did not answer in " + std::to_string(run.frames) + " frames"};
}
