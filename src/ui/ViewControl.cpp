#include "ui/ViewControl.h"

namespace ui {

void ViewControl::onNetWrong(std::int32_t code) {
    shown_.push_back(code);
}

}  // namespace ui
