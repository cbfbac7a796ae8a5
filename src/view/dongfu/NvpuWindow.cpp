#include "view/dongfu/NvpuWindow.h"

namespace view {

NvpuWindow::NvpuWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "女仆") {}

}  // namespace view
