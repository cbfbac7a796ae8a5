#include "view/qiyu/CampaignWindows.h"

#include <utility>

#include "view/common/WindowLinks.h"
#include "view/maoxian/MaoxianWindows.h"

namespace view {

QiyuWindow::QiyuWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "奇遇") {}

BossWindow::BossWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "世界BOSS") {}

MonvtaWindow::MonvtaWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "魔女塔") {}

ShoujiDuihuanWindow::ShoujiDuihuanWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), "西域富商") {}

void installQiyuWindows() {
    WindowLinks::add<QiyuWindow>("QiyuWindow");
    WindowLinks::add<BossWindow>("BossWindow");
    WindowLinks::add<MonvtaWindow>("MonvtaWindow");
    installMaoxianWindows();
    WindowLinks::add<ShoujiDuihuanWindow>("ShoujiDuihuanWindow");
}

}  // namespace view
