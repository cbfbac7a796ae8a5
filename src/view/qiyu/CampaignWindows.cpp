#include "view/qiyu/CampaignWindows.h"

#include <utility>

#include "view/common/WindowLinks.h"
#include "view/qiyu/QiyuWindow.h"

namespace view {

ShoujiDuihuanWindow::ShoujiDuihuanWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), "西域富商") {}

void installQiyuWindows() {
    WindowLinks::add<QiyuWindow>("QiyuWindow");
    WindowLinks::add<ShoujiDuihuanWindow>("ShoujiDuihuanWindow");
}

}  // namespace view
