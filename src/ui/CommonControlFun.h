// Shared view operations: the prompt to reload the game after stale event
// data, which keeps how often it was asked.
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
