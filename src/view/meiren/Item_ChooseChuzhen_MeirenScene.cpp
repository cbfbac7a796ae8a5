#include "view/meiren/Item_ChooseChuzhen_MeirenScene.h"

#include "core/QorEvent.h"
#include "gamevo/CardVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/CardProperty.h"
#include "models/ChuzhenModel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/ViewBuild.h"
#include "ui/WindowManager.h"
#include "view/common/TouxiangButton.h"
#include "view/meiren/CardRowFace.h"
#include "view/meiren/MDI_ChooseChuzhen.h"
#include "view/meiren/XiangqingWindow.h"
#include "xmldata/XMLDataManager.h"

namespace view {

Item_ChooseChuzhen_MeirenScene::~Item_ChooseChuzhen_MeirenScene() = default;

ui::GridItemClass Item_ChooseChuzhen_MeirenScene::cellClass() {
    return {
        ui::gridClassName(typeid(Item_ChooseChuzhen_MeirenScene)), [] {
            return std::static_pointer_cast<rt::DisplayObject>(ui::newView<Item_ChooseChuzhen_MeirenScene>());
        }};
}

std::string Item_ChooseChuzhen_MeirenScene::itemClassName() const {
    return "ItemChooseChuzhen";
}

void Item_ChooseChuzhen_MeirenScene::initModule() {
    const auto& art = *m_mc;
    _fnt_name = ui::artChild<rt::TextField>(art, "fnt_name");
    _fnt_gongji = ui::artChild<rt::TextField>(art, "fnt_gongji");
    _fnt_fangyu = ui::artChild<rt::TextField>(art, "fnt_fangyu");
    _fnt_sudu = ui::artChild<rt::TextField>(art, "fnt_sudu");
    _fnt_xueliang = ui::artChild<rt::TextField>(art, "fnt_xueliang");
    _fnt_meili = ui::artChild<rt::TextField>(art, "fnt_meili");
    _fnt_meili->setText(global::Util::getLanguage(DeployedText));
    _pos_touxiang = ui::Position::wrap(*ui::artChild(art, "pos_touxiang"));
    _pos_wuxing = ui::Position::wrap(*ui::artChild(art, "pos_wuxing"));
    _btn_choose = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_choose"));
    _btn_choose->setName("btn_choose");
}

void Item_ChooseChuzhen_MeirenScene::registerEvent() {
    // The portrait is a button: its click bubbles to the place.
    addTargetEvent(*_pos_touxiang, core::QorEvent::BUTTON_CLICK, &Item_ChooseChuzhen_MeirenScene::onPortrait);
    addTargetEvent(*_btn_choose->container(), core::QorEvent::BUTTON_CLICK,
                   &Item_ChooseChuzhen_MeirenScene::onChoose);
}

void Item_ChooseChuzhen_MeirenScene::loadData(const std::any& card) {
    setData(card);
}

std::shared_ptr<models::CardData> Item_ChooseChuzhen_MeirenScene::card() const {
    const auto* held = std::any_cast<std::shared_ptr<models::CardData>>(&m_data);
    return held ? *held : nullptr;
}

void Item_ChooseChuzhen_MeirenScene::setShow() {
    const auto held = card();
    if (!held || !_fnt_name) return;
    showCardRowFace(
        {_fnt_name, _fnt_gongji, _fnt_fangyu, _fnt_sudu, _fnt_xueliang, _pos_touxiang, _pos_wuxing}, *held);
    auto* lineUp = lightmvc::Context::getInjectInstance<models::ChuzhenModel>();
    _fnt_meili->setVisible(lineUp && lineUp->checkCardChuzhenStatus(*held));
}

void Item_ChooseChuzhen_MeirenScene::onPortrait(rt::Event&) {
    if (const auto held = card())
        ui::WindowManager::getWindowByClass<XiangqingWindow>(ui::WindowParams::whole(held))->open();
}

void Item_ChooseChuzhen_MeirenScene::onChoose(rt::Event&) {
    const auto held = card();
    auto* chooser = lightmvc::Context::getInjectInstance<MDI_ChooseChuzhen>();
    if (!held || !chooser) return;
    if (!chooser->checkFun(*held)) {
        chooser->callBack(held);
        return;
    }
    auto alert = ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(
        ui::JinggaoWindow::params({global::Util::getLanguage(SwapAsk)}));
    alert->addEventListener(core::QorEvent::ALERT_OK, [held](rt::Event&) {
        // The choice may have closed while the alert was up.
        if (auto* live = lightmvc::Context::getInjectInstance<MDI_ChooseChuzhen>()) live->callBack(held);
    });
    alert->open();
}

void Item_ChooseChuzhen_MeirenScene::destory() {
    if (_btn_choose) _btn_choose->destory();
    _btn_choose.reset();
    for (auto* pos : {&_pos_touxiang, &_pos_wuxing}) {
        if (*pos) (*pos)->destory();
        pos->reset();
    }
    _fnt_name.reset();
    _fnt_gongji.reset();
    _fnt_fangyu.reset();
    _fnt_sudu.reset();
    _fnt_xueliang.reset();
    _fnt_meili.reset();
    ui::Base_Item::destory();
}

}  // namespace view
