#include "view/qiyu/CampaignWindows.h"

#include <utility>

#include "view/common/WindowLinks.h"
#include "view/maoxian/MaoxianWindows.h"
#include "view/qiyu/QiyuWindow.h"

namespace view {

BossWindow::BossWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "世界BOSS") {}

ShoujiDuihuanWindow::ShoujiDuihuanWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), "西域富商") {}

void installQiyuWindows() {
    WindowLinks::add<QiyuWindow>("QiyuWindow");
    WindowLinks::add<BossWindow>("BossWindow");
    installMaoxianWindows();
    WindowLinks::add<ShoujiDuihuanWindow>("ShoujiDuihuanWindow");
}

}  // namespace view
