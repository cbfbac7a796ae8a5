/*
 * Hands its parameters to DefeatWindowBase and adds no behaviour of its own.
 */
#include "view/leitai/LeitaiShibaiWindow.h"

namespace view {

LeitaiShibaiWindow::LeitaiShibaiWindow(ui::WindowParams params) : DefeatWindowBase(std::move(params)) {}

LeitaiShibaiWindow::~LeitaiShibaiWindow() = default;

}  // namespace view
