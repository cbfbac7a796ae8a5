/*
 * Registers each guild window class under a string in WindowLinks, so that shared code can open
 * one by name without including its header.
 */
#include "view/banghui/GuildWindows.h"

#include "view/banghui/GuildHongbao.h"
#include "view/banghui/GuildHubWindows.h"
#include "view/banghui/GuildJoinWindows.h"
#include "view/banghui/GuildShop.h"
#include "view/banghui/GuildWar.h"
#include "view/common/WindowLinks.h"

namespace view {

void installBanghuiWindows() {
    installGuildJoinWindows();
    // The string is the lookup key callers must pass. Nothing ties it to the template argument, so
    // renaming a class leaves its key unchanged.
    WindowLinks::add<BanghuiMainWindow>("BanghuiMainWindow");
    WindowLinks::add<BanghuizhanBaomingWindow>("BanghuizhanBaomingWindow");
    WindowLinks::add<BanghuizhanZhandouWindow>("BanghuizhanZhandouWindow");
    WindowLinks::add<BanghuizhanLingjiangWindow>("BanghuizhanLingjiangWindow");
    WindowLinks::add<BanghuiShangchengWindow>("BanghuiShangchengWindow");
    WindowLinks::add<BanghuiHongbaoWindow>("BanghuiHongbaoWindow");
    WindowLinks::add<BanghuizhanGuizeWindow>("BanghuizhanGuizeWindow");
    WindowLinks::add<BanghuizhanZhanbaoWindow>("BanghuizhanZhanbaoWindow");
}

}  // namespace view
