// The one scroller (plain or paged) that a finger holds, for the whole
// application: while one is held, touches on any other scroller do nothing.
#pragma once

#include "util/Dict.h"

namespace ui {

class ScrollController;

class ScrollDragRegistry {
public:
    // The held scroller as its only key; empty while none is held. Keys are
    // identities only, never read through.
    static util::Dict<const ScrollController*, bool>& _currentMoveDic();

    static bool anyHeld() { return _currentMoveDic().length() != 0; }
    static bool holds(const ScrollController* scroller) { return _currentMoveDic().has(scroller); }
    static void hold(const ScrollController* scroller) { _currentMoveDic().set(scroller, true); }
    static void release(const ScrollController* scroller) { _currentMoveDic().remove(scroller); }
    // Nothing held (each test starts so).
    static void reset() { _currentMoveDic().clear(); }
};

}  // namespace ui
