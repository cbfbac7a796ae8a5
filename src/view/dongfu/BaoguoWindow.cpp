#include "view/dongfu/BaoguoWindow.h"

namespace view {

BaoguoWindow::BaoguoWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "包裹") {}

}  // namespace view
