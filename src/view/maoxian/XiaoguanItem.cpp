/*
 * Shows one small stage and turns a press on its button into a challenge request. loadData keeps
 * the stage record, fills the texts and picks the one visible button; onPress later hands that
 * same record to challenge, which compares its cost with the player's current courage. A row that
 * fails loadData's checks leaves the earlier stage in place. destory drops the record, after which
 * a press does nothing.
 */
#include "view/maoxian/XiaoguanItem.h"

#include <string>

#include "core/QorEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/UserVO.h"
#include "global/LevelGuideManager.h"
#include "lightmvc/Context.h"
#include "models/MaoxianModel.h"
#include "net/C2SEmitter.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/WindowManager.h"
#include "view/maoxian/AddYongqiWindow.h"
#include "xmldata/XMLDataManager.h"

namespace view {

XiaoguanItem::XiaoguanItem() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _pos_num = ui::Position::wrap(*ui::artChild(*art, "pos_num"));
    _fnt_money = ui::FontField::create(ui::artChild<rt::TextField>(*art, "fnt_money"));
    _fnt_exp = ui::FontField::create(ui::artChild<rt::TextField>(*art, "fnt_exp"));
    _fnt_wanchengdu_num = ui::FontField::create(ui::artChild<rt::TextField>(*art, "fnt_wanchengdu_num"));
    _fnt_yongqi_num = ui::FontField::create(ui::artChild<rt::TextField>(*art, "fnt_yongqi_num"));
    _btn_shilian = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_shilian"));
    _btn_wancheng = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_wancheng"));
    _btn_tiaozhan = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_tiaozhan"));
    _mc_putong = ui::artChild<rt::MovieClip>(*art, "mc_putong");
    _mc_guandi = ui::artChild<rt::MovieClip>(*art, "mc_guandi");
    // The three buttons share one handler: the stage's state decides what a press does, not the
    // button that was hit.
    for (const auto* button : {&_btn_shilian, &_btn_wancheng, &_btn_tiaozhan})
        (*button)->addEventListener(core::QorEvent::BUTTON_CLICK, this, &XiaoguanItem::onPress);
}

XiaoguanItem::~XiaoguanItem() = default;

void XiaoguanItem::challenge(const models::MaoxianXiaoguanData& stage) {
    global::LevelGuideManager::createFadeButtonClick("btn_shilian");
    if (!stage.isActivate || !stage.node) return;
    const auto& user = gamevo::GameVOManager::getInstance().user();
    // Without a user record the courage counts as 0, so a stage costing 5 opens the courage
    // window. Courage equal to the cost is enough.
    const std::int32_t courage = user ? user->currentYongqi() : 0;
    if (courage < stage.node->cost_yongqi) {
        ui::WindowManager::getWindowByClass<AddYongqiWindow>()->open();
        return;
    }
    auto* adventure = lightmvc::Context::getInjectInstance<models::MaoxianModel>();
    // The model notes the stage id before the request is sent, so the note is in place when the
    // reply is handled. Without a model the request still goes out.
    if (stage.isGuandi) {
        if (adventure) adventure->noteGuandiChallenge(stage.id);
        net::C2SEmitter::challengeGuandi(stage.id);
    } else {
        if (adventure) adventure->noteXiaoguanChallenge(stage.id);
        net::C2SEmitter::challengeMaoxian(stage.id);
    }
}

void XiaoguanItem::loadData(const std::any& row) {
    const auto* stage = std::any_cast<std::shared_ptr<models::MaoxianXiaoguanData>>(&row);
    // _fnt_money is null once destory has run, so testing it stands for all the widgets used
    // below.
    if (!stage || !*stage || !(*stage)->node || !_fnt_money) return;
    data_ = row;
    stage_ = *stage;
    const auto& node = *stage_->node;
    // The index counts from 0 and the digit art from 1, so index 0 asks for image_fnt1_1. If that
    // class does not exist the place is emptied, so no digit of an earlier stage remains.
    const std::string digits = "image_fnt1_" + std::to_string(stage_->index + 1);
    if (rt::ClipLibrary::hasClass(digits))
        _pos_num->fillWithObject(rt::ClipLibrary::create(digits));
    else
        _pos_num->destoryChild();
    _fnt_money->setText(std::to_string(node.reward_base_money));
    _fnt_exp->setText(std::to_string(node.reward_base_exp));
    _fnt_wanchengdu_num->setText(std::to_string(stage_->account) + "/" + std::to_string(node.step));
    _fnt_yongqi_num->setText(std::to_string(node.cost_yongqi));
    _mc_guandi->setVisible(stage_->isGuandi);
    _mc_putong->setVisible(!stage_->isGuandi);
    // Every button goes back to hidden, enabled and unselected first; otherwise a row loaded again
    // would keep the button of its previous stage.
    for (const auto* button : {&_btn_shilian, &_btn_wancheng, &_btn_tiaozhan}) {
        (*button)->container()->setVisible(false);
        (*button)->setIsEnabled(true);
        (*button)->setIsSelected(false);
    }
    // A boss stage shows btn_tiaozhan whether open or not, disabled while closed. An ordinary
    // stage shows btn_shilian when open; when closed, an account of 3 shows btn_wancheng, and an
    // account of 0 shows btn_shilian disabled.
    if (stage_->isGuandi) {
        _btn_tiaozhan->container()->setVisible(true);
        _btn_tiaozhan->setIsEnabled(stage_->isActivate);
    } else if (stage_->isActivate) {
        _btn_shilian->container()->setVisible(true);
    } else if (stage_->account > 0) {
        _btn_wancheng->container()->setVisible(true);
    } else {
        _btn_shilian->container()->setVisible(true);
        _btn_shilian->setIsEnabled(false);
    }
}

void XiaoguanItem::onPress(rt::Event&) {
    // Held for the call: the request's reply may rebuild the list.
    const auto stage = stage_;
    if (stage) challenge(*stage);
}

std::shared_ptr<rt::TweenCore> XiaoguanItem::enterMovie() {
    if (!_scene) return nullptr;
    // A "from" tween ends at the current position: a scene at x 0 starts at 640 and slides left to
    // 0.
    return rt::Tween::from(_scene.get(), 0.5, {{"x", _scene->x() + 640}});
}

void XiaoguanItem::destory() {
    for (auto* text : {&_fnt_money, &_fnt_exp, &_fnt_wanchengdu_num, &_fnt_yongqi_num}) {
        if (*text) (*text)->destory();
        text->reset();
    }
    for (auto* button : {&_btn_shilian, &_btn_wancheng, &_btn_tiaozhan}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    if (_pos_num) _pos_num->destory();
    _pos_num.reset();
    _mc_putong.reset();
    _mc_guandi.reset();
    stage_.reset();
    data_.reset();
    ui::_ItemBase::destory();
}

}  // namespace view
