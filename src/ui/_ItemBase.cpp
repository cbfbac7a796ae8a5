/*
 * Drops the recorded listeners before the clip view releases its art.
 */
#include "ui/_ItemBase.h"

namespace ui {

void _ItemBase::destory() {
    removeRecordedListeners();
    _McBase::destory();
}

}  // namespace ui
