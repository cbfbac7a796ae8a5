#include "view/banghui/GuildWindows.h"

#include <utility>

#include "view/common/WindowLinks.h"

namespace view {

BanghuiShenqingWindow::BanghuiShenqingWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), "帮会列表") {}

BanghuiMainWindow::BanghuiMainWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "帮会") {}

BanghuizhanBaomingWindow::BanghuizhanBaomingWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), "帮会战报名") {}

BanghuizhanZhandouWindow::BanghuizhanZhandouWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), "帮会战") {}

BanghuizhanLingjiangWindow::BanghuizhanLingjiangWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), "帮会战领奖") {}

void installBanghuiWindows() {
    WindowLinks::add<BanghuiShenqingWindow>("BanghuiShenqingWindow");
    WindowLinks::add<BanghuiMainWindow>("BanghuiMainWindow");
    WindowLinks::add<BanghuizhanBaomingWindow>("BanghuizhanBaomingWindow");
    WindowLinks::add<BanghuizhanZhandouWindow>("BanghuizhanZhandouWindow");
    WindowLinks::add<BanghuizhanLingjiangWindow>("BanghuizhanLingjiangWindow");
}

}  // namespace view
