#include "view/dongfu/ZhanyouzhaomuWindow.h"

namespace view {

ZhanyouzhaomuWindow::ZhanyouzhaomuWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), "战友招募") {}

}  // namespace view
