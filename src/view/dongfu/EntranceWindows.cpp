#include "view/dongfu/EntranceWindows.h"

namespace view {

HaoyouWindow::HaoyouWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "好友") {}

RewardWindow::RewardWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "领奖") {}

BaibaoxiangWindow::BaibaoxiangWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), "百宝箱") {}

DailyTaskWindow::DailyTaskWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "每日任务") {}

}  // namespace view
