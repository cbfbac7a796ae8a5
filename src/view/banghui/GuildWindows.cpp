#include "view/banghui/GuildWindows.h"

#include <utility>

#include "view/banghui/GuildJoinWindows.h"
#include "view/common/WindowLinks.h"

namespace view {

BanghuiMainWindow::BanghuiMainWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "帮会") {}

BanghuizhanBaomingWindow::BanghuizhanBaomingWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), "帮会战报名") {}

BanghuizhanZhandouWindow::BanghuizhanZhandouWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), "帮会战") {}

BanghuizhanLingjiangWindow::BanghuizhanLingjiangWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), "帮会战领奖") {}

void installBanghuiWindows() {
    installGuildJoinWindows();
    WindowLinks::add<BanghuiMainWindow>("BanghuiMainWindow");
    WindowLinks::add<BanghuizhanBaomingWindow>("BanghuizhanBaomingWindow");
    WindowLinks::add<BanghuizhanZhandouWindow>("BanghuizhanZhandouWindow");
    WindowLinks::add<BanghuizhanLingjiangWindow>("BanghuizhanLingjiangWindow");
}

}  // namespace view
