// What the back key asks of the layers above the UI framework: the channel's
// own exit dialog, the channel's before-exit hook and the confirmed exit of
// the game. The shell installs its implementation at start-up
// (ExitGameControl::install); until then the back key knows no channel
// dialog and its exit ends the application through the runtime.
#pragma once

namespace ui {

class ExitActions {
public:
    virtual ~ExitActions() = default;

    // Whether the channel platform has an exit dialog of its own.
    virtual bool supportPlatExit() const = 0;
    // Shows the channel's exit dialog.
    virtual void platExit() = 0;
    // The channel's hook run just before the application closes.
    virtual void beforeExit() = 0;
    // The exit the player confirmed in the top dialog.
    virtual void exitGame() = 0;
};

}  // namespace ui
