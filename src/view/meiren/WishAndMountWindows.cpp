#include "view/meiren/WishAndMountWindows.h"

#include "view/common/WindowLinks.h"

namespace view {

QiyuanWindow::QiyuanWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "祈愿") {}

ZuoqiLevelUpWindow::ZuoqiLevelUpWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), "坐骑升级") {}

void installWishAndMountWindows() {
    WindowLinks::add<QiyuanWindow>("QiyuanWindow");
    WindowLinks::add<ZuoqiLevelUpWindow>("ZuoqiLevelUpWindow");
}

}  // namespace view
