#include "view/dongfu/BianqiangWindow.h"

namespace view {

BianqiangWindow::BianqiangWindow(ui::WindowParams params) : PlainWindow(std::move(params), "我要变强") {}

}  // namespace view
