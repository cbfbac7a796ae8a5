/*
 * Hands the treasure chest window's fixed title to the shared plain frame.
 */
#include "view/dongfu/EntranceWindows.h"

namespace view {

BaibaoxiangWindow::BaibaoxiangWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), "百宝箱") {}

}  // namespace view
