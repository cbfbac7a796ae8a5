#include "view/dongfu/EntranceWindows.h"

namespace view {

HaoyouWindow::HaoyouWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "好友") {}

BaibaoxiangWindow::BaibaoxiangWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), "百宝箱") {}

}  // namespace view
