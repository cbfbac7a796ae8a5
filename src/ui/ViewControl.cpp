/*
 * Keeps a bounded list of failure codes, oldest first.
 */
#include "ui/ViewControl.h"

namespace ui {

void ViewControl::onNetWrong(std::int32_t code) {
    // With 64 kept, 64 - 64 + 1 drops one, leaving room for the new code.
    if (shown_.size() >= kKept) shown_.erase(shown_.begin(), shown_.begin() + (shown_.size() - kKept + 1));
    shown_.push_back(code);
}

}  // namespace ui
