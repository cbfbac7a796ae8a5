/*
 * Hands its parameters to VictoryWindowBase and adds no behaviour of its own.
 */
#include "view/leitai/LeitaiShengliWindow.h"

namespace view {

LeitaiShengliWindow::LeitaiShengliWindow(ui::WindowParams params) : VictoryWindowBase(std::move(params)) {}

LeitaiShengliWindow::~LeitaiShengliWindow() = default;

}  // namespace view
