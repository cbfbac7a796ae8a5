#include "view/banghui/GuildWindows.h"

#include <utility>

#include "view/banghui/GuildHongbao.h"
#include "view/banghui/GuildHubWindows.h"
#include "view/banghui/GuildJoinWindows.h"
#include "view/banghui/GuildShop.h"
#include "view/common/WindowLinks.h"

namespace view {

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
    WindowLinks::add<BanghuiShangchengWindow>("BanghuiShangchengWindow");
    WindowLinks::add<BanghuiHongbaoWindow>("BanghuiHongbaoWindow");
}

}  // namespace view
