// The shell's answers to the back key: whether the channel shows an exit
// dialog of its own, the channel's hook before the exit, and the exit itself.
#pragma once

#include "ui/ExitActions.h"

namespace shell {

class ShellExitActions : public ui::ExitActions {
public:
    // The channel's own quit dialog is not wired to its SDK yet, so the back
    // key asks with the top dialog in every channel.
    bool supportPlatExit() const override { return false; }
    void platExit() override {}
    // No channel of this build listens before the exit ("listernExit").
    void beforeExit() override {}
    // Every sound stops and the application ends through the runtime.
    void exitGame() override;
};

}  // namespace shell
