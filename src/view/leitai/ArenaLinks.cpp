#include "view/leitai/ArenaLinks.h"

#include <utility>

#include "view/common/WindowLinks.h"
#include "view/leitai/LeitaiWindows.h"
#include "view/leitai/LueduoWindow.h"

namespace view {

RankingWindow::RankingWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "排行榜") {}

ShengwangDuihuanWindow::ShengwangDuihuanWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), "声望兑换") {}

void installLeitaiWindows() {
    WindowLinks::add<RankingWindow>("RankingWindow");
    WindowLinks::add<ShengwangDuihuanWindow>("ShengwangDuihuanWindow");
    WindowLinks::add<LeitaiWindow>("LeitaiWindow");
    WindowLinks::add<BaoxiangWindow>("BaoxiangWindow");
    WindowLinks::add<LueduoWindow>("LueduoWindow");
}

}  // namespace view
