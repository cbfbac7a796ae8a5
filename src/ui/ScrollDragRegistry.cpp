/*
 * Keeps the registry's one dictionary, built by the first call that asks for it.
 */
#include "ui/ScrollDragRegistry.h"

namespace ui {

util::Dict<const ScrollController*, bool>& ScrollDragRegistry::_currentMoveDic() {
    static util::Dict<const ScrollController*, bool> held;
    return held;
}

}  // namespace ui
