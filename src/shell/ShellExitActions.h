// The shell's answers to the back key: whether the channel shows an exit
// dialog of its own, the channel's hook before the exit, and the exit itself.
#pragma once

#include "ui/ExitActions.h"

namespace shell {

class ShellExitActions : public ui::ExitActions {
public:
    // The channel platform object's exit dialog, when it has one.
    bool supportPlatExit() const override;
    void platExit() override;
    // No channel of this build listens before the exit ("listernExit").
    void beforeExit() override {}
    // Every sound stops and the application ends through the runtime.
    void exitGame() override;
    // The same exit after a delay in seconds (at once for 0 or less): what
    // the channel's quit dialog and the version check's dialogs end in.
    static void exitAfter(double delaySeconds);
};

}  // namespace shell
