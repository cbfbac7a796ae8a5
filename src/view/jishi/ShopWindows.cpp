#include "view/jishi/ShopWindows.h"

#include <utility>

#include "view/common/WindowLinks.h"

namespace view {

NewChongzhiWindow::NewChongzhiWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "充值") {}

void installJishiWindows() {
    WindowLinks::add<NewChongzhiWindow>("NewChongzhiWindow");
}

}  // namespace view
