#include "view/qiyu/CampaignWindows.h"

#include <utility>

#include "view/common/WindowLinks.h"
#include "view/qiyu/QiyuWindow.h"

namespace view {

BossWindow::BossWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "世界BOSS") {}

Maoxian1Window::Maoxian1Window(ui::WindowParams params) : PlainFrameWindow(std::move(params), "冒险") {}

ShoujiDuihuanWindow::ShoujiDuihuanWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), "西域富商") {}

void installQiyuWindows() {
    WindowLinks::add<QiyuWindow>("QiyuWindow");
    WindowLinks::add<BossWindow>("BossWindow");
    WindowLinks::add<Maoxian1Window>("Maoxian1Window");
    WindowLinks::add<ShoujiDuihuanWindow>("ShoujiDuihuanWindow");
}

}  // namespace view
