// The one dispatcher on which mediators and views exchange view events
// (scene jumps, window refreshes, the reward wheel's events).
#pragma once

#include "runtime/EventDispatcher.h"

namespace lightmvc {

class ViewDispatcher : public rt::EventDispatcher {
public:
    // Throws SingletonError "ViewDispatcher 已经实例化了" when one exists;
    // only getInstance makes the one that counts.
    ViewDispatcher();

    static ViewDispatcher& getInstance();
    // Drops the instance, so that a test starts without one.
    static void reset();
};

}  // namespace lightmvc
