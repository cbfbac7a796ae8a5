// Shared view operations of the UI framework: the clearing of an art clip
// when its view goes, and the prompt to reload the game after stale event
// data and the main shell's memory collection (both keep how often they
// were asked). The views' class of the same
// name derives from this one for the operations that open feature windows.
#pragma once

namespace rt {
class DisplayObjectContainer;
}

namespace ui {

class CommonControlFun {
public:
    CommonControlFun() = delete;

    // Removes the container's children one by one from the first until none
    // is left, stopping each animated clip and releasing the pixels of each
    // bitmap among them. Only direct children are visited.
    static void clearMaterial(rt::DisplayObjectContainer& container);

    // Asks the player to reload the game.
    static void reLoadGame();

    // The request to collect freed memory after the main shell's scene
    // switch. Memory is freed as its last owner goes, so there is nothing to
    // collect; the requests are only counted.
    static void clearNeicun() { ++collects_; }

    static int reLoadGameCount() { return reloads_; }
    static int clearNeicunCount() { return collects_; }
    static void reset() {
        reloads_ = 0;
        collects_ = 0;
    }

private:
    static inline int reloads_ = 0;
    static inline int collects_ = 0;
};

}  // namespace ui
