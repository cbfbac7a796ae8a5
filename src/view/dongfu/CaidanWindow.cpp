#include "view/dongfu/CaidanWindow.h"

namespace view {

CaidanWindow::CaidanWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "系统菜单") {}

}  // namespace view
