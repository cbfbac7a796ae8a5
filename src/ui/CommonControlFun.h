// Shared view operations. For now the reload prompt after stale event data,
// which keeps how often it was asked; its dialog comes with the top layer.
#pragma once

namespace ui {

class CommonControlFun {
public:
    CommonControlFun() = delete;

    // Asks the player to reload the game.
    static void reLoadGame();

    static int reLoadGameCount() { return reloads_; }
    static void reset() { reloads_ = 0; }

private:
    static inline int reloads_ = 0;
};

}  // namespace ui
