/*
 * Turns the buttons of a single help page into jumps to other features. The page reports a press
 * as an event carrying the button's name; onPageButton() closes the window and passes that name to
 * act(). Because act() is static, it needs nothing from the mediator, whose window is closed by
 * then.
 */
#include "view/dongfu/MDI_HelpWindow.h"

#include <any>

#include "core/QorEvent.h"
#include "lightmvc/Context.h"
#include "models/MaoxianModel.h"
#include "net/C2SEmitter.h"
#include "ui/Button.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/common/CommonControlFun.h"
#include "view/common/SceneJump.h"
#include "view/common/Util.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/HelpWindow.h"
#include "view/dongfu/Item_HelpWindow.h"
#include "view/dongfu/NvpuWindow.h"
#include "view/dongfu/TiliWindow.h"

namespace view {

void MDI_HelpWindow::declareInjections(lightmvc::InjectDecl<MDI_HelpWindow>& d) {
    d.field("view", &MDI_HelpWindow::view);
}

void MDI_HelpWindow::initialize(const std::any&) {
    auto page = std::make_shared<Item_HelpWindow>();
    page->build();
    // Kept here as well as in the scroller's queue, so destroy() can reach the page.
    pages_.push_back(page);
    auto queue = std::make_shared<ui::ScrollController::ItemQueue>();
    queue->push(page);
    view->scroller()->initItems(queue);
    addViewListener(*view->closeButton()->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_HelpWindow::onClose);
    // One listener on the page serves all its buttons, told apart by the name in the event's data.
    addViewListener(*page, core::QorEvent::BUTTON_CLICK, &MDI_HelpWindow::onPageButton);
}

void MDI_HelpWindow::onClose(core::QorEvent&) {
    if (view) view->close();
}

void MDI_HelpWindow::onPageButton(core::QorEvent& e) {
    // The pointer form of any_cast gives null instead of throwing when the data is not a string.
    const auto* name = std::any_cast<std::string>(&e.data);
    if (!name) return;
    // A copy, because the pointer leads into the event's data and closing the window tears its
    // page down.
    const std::string button = *name;
    ui::WindowManager::closeWindowByClass<HelpWindow>();
    act(button);
}

// A name that matches no branch does nothing, though the window has already closed.
void MDI_HelpWindow::act(const std::string& button) {
    if (button == "btn_chongzhi") {
        Util::openChongzhiWinodow();
    } else if (button == "btn_nvpu1" || button == "btn_nvpu2") {
        ui::WindowManager::getWindowByClass<NvpuWindow>()->open();
    } else if (button == "btn_qiyu1" || button == "btn_qiyu2" || button == "btn_qiyu3") {
        jumpScene("Label_QiyuScene");
    } else if (button == "btn_xuanxiu") {
        CommonControlFun::gotoXuanxiuWindow();
    } else if (button == "btn_yaoji2") {
        ui::WindowManager::getWindowByClass<TiliWindow>()->open();
    } else if (button == "btn_shilian1" || button == "btn_shilian2" || button == "btn_shilian3") {
        jumpScene("Label_QiyuScene");
        // A missing model counts as not initialised. For btn_shilian2 with initFlag false, the
        // scene changes and the init request goes out, but no window is opened here.
        auto* adventure = lightmvc::Context::getInjectInstance<models::MaoxianModel>();
        // The encounter scene opens the chapters when the init reply arrives.
        if (adventure && adventure->initFlag)
            WindowLinks::open("Maoxian1Window");
        else
            net::C2SEmitter::maoxianInit();
    } else if (button == "btn_leitai1") {
        jumpScene("Label_LeitaifuScene");
    } else if (button == "btn_goumai1") {
        jumpScene("Label_JishiScene");
    }
}

void MDI_HelpWindow::destroy() {
    // Pages go before the scroller that shows them, and the base class comes last because the
    // scroller is reached through the view.
    for (auto& page : pages_) page->destory();
    pages_.clear();
    if (view && view->scroller()) view->scroller()->destory();
    Mediator::destroy();
}

}  // namespace view
