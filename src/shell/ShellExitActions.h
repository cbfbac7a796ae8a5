// The shell's answers to the back key: whether the channel shows an exit
// dialog of its own, the channel's hook before the exit, and the exit itself
// (the game's exit, Util::exitGame).
#pragma once

#include "ui/ExitActions.h"

namespace shell {

class ShellExitActions : public ui::ExitActions {
public:
    // The channel platform object's exit dialog, when it has one.
    bool supportPlatExit() const override;
    void platExit() override;
    // The channel's hook before the exit (Util::beforeExit).
    void beforeExit() override;
    // The game's exit with its default delay.
    void exitGame() override;
    // The same exit after a delay in seconds (at once for 0 or less): what
    // the channel's quit dialog and the version check's dialogs end in.
    static void exitAfter(double delaySeconds);
};

}  // namespace shell
