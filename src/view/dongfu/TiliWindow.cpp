#include "view/dongfu/TiliWindow.h"

namespace view {

TiliWindow::TiliWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "体力") {}

QizhiWindow::QizhiWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "战旗") {}

}  // namespace view
