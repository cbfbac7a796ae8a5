#include "view/meiren/BuzhenWindow.h"

namespace view {

BuzhenWindow::BuzhenWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "布阵") {}

}  // namespace view
