/*
 * Draws one stage button from its CopyData and opens the stage window on a click. initModule binds
 * the art, registerEvent connects the click and the map model's change signal, and
 * onRecordsChanged refreshes the data before redrawing. The signal holds this object's address, so
 * the listener must be removed before the object dies.
 */
#include "view/qiyu/Item_Copy_QiyuScene.h"

#include "core/QorEvent.h"
#include "lightmvc/Context.h"
#include "models/CopyData.h"
#include "models/MapModel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/WindowManager.h"
#include "view/qiyu/CopyWindow.h"
#include "xmldata/tables/CampaignTables.h"

namespace view {

// Nothing is built here: the parts stay null until initModule runs, hence the checks in setShow,
// playEffect and onClick.
Item_Copy_QiyuScene::Item_Copy_QiyuScene() = default;

Item_Copy_QiyuScene::~Item_Copy_QiyuScene() {
    // Covers an item deleted without destory, which otherwise has already cleared the flag.
    if (listening_)
        if (auto* map = lightmvc::Context::getInjectInstance<models::MapModel>())
            map->copyVoArrayChange_SN.remove(this, &Item_Copy_QiyuScene::onRecordsChanged);
}

void Item_Copy_QiyuScene::initModule() {
    _btn = ui::Button::create(ui::artChild<rt::MovieClip>(*m_mc, "mc_fuben_bg"));
    _btn->setName(BUTTON_NAME);
    _fnt_fuben_num = ui::FontField::create(ui::artChild<rt::TextField>(*m_mc, "fnt_fuben_num"));
    _fnt_fuben_name = ui::FontField::create(ui::artChild<rt::TextField>(*m_mc, "fnt_fuben_name"));
    _mc_tongguan = ui::artChild<rt::MovieClip>(*m_mc, "mc_tongguan");
    _mc_yindao = ui::artChild<rt::MovieClip>(*m_mc, "mc_yindao");
    // The marks ignore the mouse, so a tap landing on one is not caught by it.
    _mc_tongguan->setMouseEnabled(false);
    _mc_yindao->setMouseEnabled(false);
    _mc_shanshuo = ui::artChild<rt::MovieClip>(*m_mc, "mc_shanshuo");
    // The flash stays stopped and hidden until playEffect.
    _mc_shanshuo->stop();
    _mc_shanshuo->setVisible(false);
    _mc_shanshuo->setMouseEnabled(false);
    _mc_shanshuo->setMouseChildren(false);
}

void Item_Copy_QiyuScene::registerEvent() {
    _btn->addEventListener(core::QorEvent::BUTTON_CLICK, this, &Item_Copy_QiyuScene::onClick);
    if (auto* map = lightmvc::Context::getInjectInstance<models::MapModel>()) {
        map->copyVoArrayChange_SN.add(this, &Item_Copy_QiyuScene::onRecordsChanged);
        // Set only once the listener is really added, so removal is tried only when there is
        // something to remove.
        listening_ = true;
    }
}

std::shared_ptr<models::CopyData> Item_Copy_QiyuScene::copyData() const {
    const auto* data = std::any_cast<std::shared_ptr<models::CopyData>>(&m_data);
    return data ? *data : nullptr;
}

void Item_Copy_QiyuScene::setShow() {
    const auto data = copyData();
    if (!data || !_btn) return;
    _fnt_fuben_num->setText(xmldata::stageLabel(data->xid()));
    _fnt_fuben_name->setText(data->name());
    // Status 0 on an open stage shows mc_yindao, and any other status shows mc_tongguan.
    const bool cleared = data->status() != 0;
    _mc_tongguan->setVisible(cleared);
    _mc_yindao->setVisible(!cleared);
    const bool open = data->couldPk() != 0;
    _btn->setIsEnabled(open);
    // Comes after the marks are set because it overrules them: with couldPk 0 neither shows,
    // whatever the status.
    if (!open) {
        _mc_tongguan->setVisible(false);
        _mc_yindao->setVisible(false);
    }
    _btn->setIsSelected(data->hard_lv() == 2);
}

void Item_Copy_QiyuScene::onRecordsChanged() {
    // The record may be the placeholder of a stage whose real record has
    // just arrived: take the stage's entry anew.
    if (const auto data = copyData()) {
        // The shared object is refreshed in place, so a stage window opened from this button sees
        // the new record too.
        data->initByXid(data->xid());
        setShow();
    }
}

void Item_Copy_QiyuScene::playEffect() {
    if (!_mc_shanshuo) return;
    _mc_shanshuo->setVisible(true);
    // Frames count from 1, so a repeated call restarts the flash from its beginning.
    _mc_shanshuo->gotoAndPlay(1);
}

void Item_Copy_QiyuScene::onClick(rt::Event&) {
    const auto data = copyData();
    if (!data || !_btn || !_btn->isEnabled()) return;
    ui::WindowManager::getWindowByClass<CopyWindow>(ui::WindowParams::whole(data))->open();
}

void Item_Copy_QiyuScene::destory() {
    // Unsubscribes before the parts are released, so no records change reaches a half-dismantled
    // button.
    if (listening_) {
        if (auto* map = lightmvc::Context::getInjectInstance<models::MapModel>())
            map->copyVoArrayChange_SN.remove(this, &Item_Copy_QiyuScene::onRecordsChanged);
        listening_ = false;
    }
    if (_btn) _btn->destory();
    for (auto* field : {&_fnt_fuben_num, &_fnt_fuben_name})
        if (*field) (*field)->destory();
    _btn.reset();
    _fnt_fuben_num.reset();
    _fnt_fuben_name.reset();
    _mc_tongguan.reset();
    _mc_yindao.reset();
    _mc_shanshuo.reset();
    ui::Base_Item::destory();
}

}  // namespace view
