/*
 * Shows one card in a list row and turns its choose button into either an immediate choice or a
 * confirmed one. The row stores no deployed flag: setShow asks the line-up model whether the
 * deployed text is visible, while onChoose asks the check of the open choice's mediator. Both are
 * looked up by type at the moment of use, and either may be absent.
 */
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
    Item_ChooseCard::initModule();
    _fnt_meili = ui::artChild<rt::TextField>(*m_mc, "fnt_meili");
    // The text is the same for every card, so it is set once here and setShow only switches its
    // visibility.
    _fnt_meili->setText(global::Util::getLanguage(DeployedText));
}

void Item_ChooseChuzhen_MeirenScene::setShow() {
    const auto held = card();
    if (!held || !_fnt_name) return;
    showCardRowFace(
        {_fnt_name, _fnt_gongji, _fnt_fangyu, _fnt_sudu, _fnt_xueliang, _pos_touxiang, _pos_wuxing}, *held);
    auto* lineUp = lightmvc::Context::getInjectInstance<models::ChuzhenModel>();
    // Without a line-up model the deployed text stays hidden.
    _fnt_meili->setVisible(lineUp && lineUp->checkCardChuzhenStatus(*held));
}

void Item_ChooseChuzhen_MeirenScene::onChoose(rt::Event&) {
    const auto held = card();
    auto* chooser = lightmvc::Context::getInjectInstance<MDI_ChooseChuzhen>();
    if (!held || !chooser) return;
    // A card the opener's check does not claim goes back at once, with no question asked.
    if (!chooser->checkFun(*held)) {
        chooser->callBack(held);
        return;
    }
    auto alert = ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(
        ui::JinggaoWindow::params({global::Util::getLanguage(SwapAsk)}));
    // The listener captures the card and not the row, so the answer does not depend on this row
    // still existing or still showing that card.
    alert->addEventListener(core::QorEvent::ALERT_OK, [held](rt::Event&) {
        // The choice may have closed while the alert was up.
        if (auto* live = lightmvc::Context::getInjectInstance<MDI_ChooseChuzhen>()) live->callBack(held);
    });
    alert->open();
}

void Item_ChooseChuzhen_MeirenScene::destory() {
    _fnt_meili.reset();
    Item_ChooseCard::destory();
}

}  // namespace view
