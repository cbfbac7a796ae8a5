#include "view/qiyu/CampaignWindows.h"

#include <utility>

#include "view/common/WindowLinks.h"

namespace view {

QiyuWindow::QiyuWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "奇遇") {}

MonvtaWindow::MonvtaWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "魔女塔") {}

Maoxian1Window::Maoxian1Window(ui::WindowParams params) : PlainFrameWindow(std::move(params), "冒险") {}

ShoujiDuihuanWindow::ShoujiDuihuanWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), "西域富商") {}

void installQiyuWindows() {
    WindowLinks::add<QiyuWindow>("QiyuWindow");
    WindowLinks::add<MonvtaWindow>("MonvtaWindow");
    WindowLinks::add<Maoxian1Window>("Maoxian1Window");
    WindowLinks::add<ShoujiDuihuanWindow>("ShoujiDuihuanWindow");
}

}  // namespace view
