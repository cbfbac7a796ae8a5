#include "view/jishi/ShopWindows.h"

#include <utility>

#include "view/common/WindowLinks.h"

namespace view {

NewXuanxiuxuanzeWindow::NewXuanxiuxuanzeWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), "选秀") {}

NewChongzhiWindow::NewChongzhiWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "充值") {}

void installJishiWindows() {
    WindowLinks::add<NewXuanxiuxuanzeWindow>("NewXuanxiuxuanzeWindow");
    WindowLinks::add<NewChongzhiWindow>("NewChongzhiWindow");
}

}  // namespace view
