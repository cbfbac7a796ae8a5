/*
 * Hands the window parameters and a fixed text to PlainWindow.
 */
#include "view/dongfu/HelpWindow.h"

namespace view {

HelpWindow::HelpWindow(ui::WindowParams params) : PlainWindow(std::move(params), "帮助") {}

}  // namespace view
