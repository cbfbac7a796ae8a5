#include "view/dongfu/HelpWindow.h"

namespace view {

HelpWindow::HelpWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "帮助") {}

}  // namespace view
