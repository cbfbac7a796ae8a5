#include "ui/CommonControlFun.h"

namespace ui {

void CommonControlFun::reLoadGame() {
    ++reloads_;
}

}  // namespace ui
