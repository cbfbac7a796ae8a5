#include "view/dongfu/BianqiangWindow.h"

namespace view {

BianqiangWindow::BianqiangWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "我要变强") {}

}  // namespace view
