#include "view/dongfu/EntranceWindows.h"

namespace view {

RewardWindow::RewardWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "领奖") {}

BaibaoxiangWindow::BaibaoxiangWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), "百宝箱") {}

LianhuaWindow::LianhuaWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "炼化炉") {}

DailyTaskWindow::DailyTaskWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "每日任务") {}

}  // namespace view
