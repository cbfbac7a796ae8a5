/*
 * Puts a single page of shortcut buttons into the window's scroller and sends each click to the
 * feature behind it. The page raises BUTTON_CLICK with the button's name as a string; onPageButton
 * reads the name and act maps it to a jump or a window. pages_ shares ownership of the page, so
 * getQianghuaBtn can find its button and destroy can take it down.
 */
#include "view/dongfu/MDI_Bianqiang.h"

#include "core/QorEvent.h"
#include "ui/Button.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/common/CommonControlFun.h"
#include "view/common/SceneJump.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/BianqiangWindow.h"
#include "view/dongfu/Item_BianqiangWindow.h"
#include "view/dongfu/RewardWindow.h"

namespace view {

void MDI_Bianqiang::declareInjections(lightmvc::InjectDecl<MDI_Bianqiang>& d) {
    d.field("view", &MDI_Bianqiang::view);
}

void MDI_Bianqiang::initialize(const std::any&) {
    auto page = std::make_shared<Item_BianqiangWindow>();
    // The page is built before it is queued, so the scroller receives it with its art in place.
    page->build();
    pages_.push_back(page);
    auto queue = std::make_shared<ui::ScrollController::ItemQueue>();
    queue->push(page);
    view->scroller()->initItems(queue);
    addViewListener(*view->closeButton()->container(), core::QorEvent::BUTTON_CLICK, &MDI_Bianqiang::onClose);
    addViewListener(*page, core::QorEvent::BUTTON_CLICK, &MDI_Bianqiang::onPageButton);
}

std::shared_ptr<ui::Button> MDI_Bianqiang::getQianghuaBtn() const {
    // Null before initialize and after destroy, as pages_ is empty at both times.
    return pages_.empty() ? nullptr : pages_.front()->button("btn_shengji");
}

void MDI_Bianqiang::onClose(core::QorEvent&) {
    if (view) view->close();
}

void MDI_Bianqiang::onPageButton(core::QorEvent& e) {
    const auto* name = std::any_cast<std::string>(&e.data);
    // A click without a string name cannot be matched to a button and is ignored.
    if (!name) return;
    // The upgrade event has a name of its own and is turned into "btn_shengji", so it takes the
    // same branch in act as the card level-up button.
    act(*name == Item_BianqiangWindow::UPGRADE ? std::string("btn_shengji") : *name);
}

// Static and free of window state, so it can be called without an open window; a name it does not
// know does nothing.
void MDI_Bianqiang::act(const std::string& button) {
    if (button == "btn_xuanxiu") {
        CommonControlFun::gotoXuanxiuWindow();
    } else if (button == "btn_chuzhen") {
        // The line-up window, once the heroines' screens link it.
        WindowLinks::open("BuzhenWindow");
    } else if (button == "btn_shengji") {
        // ShengjiLabel and JinhuaLabel choose tabs of the same scene, so the two buttons differ in
        // the tab alone.
        jumpScene("Label_MeirenScene", ShengjiLabel);
    } else if (button == "btn_jinhua") {
        jumpScene("Label_MeirenScene", JinhuaLabel);
    } else if (button == "btn_dazao") {
        CommonControlFun::gotoDazaoWindow();
    } else if (button == "btn_qianghua") {
        CommonControlFun::gotoEquipQianghua();
    } else if (button == "btn_hecheng") {
        CommonControlFun::gotoSkillHechengWindow();
    } else if (button == "btn_shengji_skill") {
        CommonControlFun::gotoSkillChakanWindow();
    } else if (button == "btn_goumai") {
        jumpScene("Label_JishiScene", LibaoLabel);
    } else if (button == "btn_tuangou") {
        jumpScene("Label_JishiScene", TuangouLabel);
    } else if (button == "btn_lingqujiangli") {
        ui::WindowManager::getWindowByClass<RewardWindow>()->open();
    } else if (button == "btn_zuoqishengji") {
        CommonControlFun::gotoZuoqiChakanWindow();
    }
}

void MDI_Bianqiang::destroy() {
    // The pages are destroyed while the scroller still exists, then the scroller, and the base
    // class comes last.
    for (auto& page : pages_) page->destory();
    pages_.clear();
    if (view && view->scroller()) view->scroller()->destory();
    Mediator::destroy();
}

}  // namespace view
