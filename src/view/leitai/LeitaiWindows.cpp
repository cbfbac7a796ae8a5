#include "view/leitai/LeitaiWindows.h"

#include <string>

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

using ui::art::field;
using ui::art::release;

using ui::art::namedButton;

}  // namespace

// ---- a chest row

void Item_BaoxiangItem_LeitaiScene::initModule() {
    _fnt_name = field(*m_mc, "fnt_name");
    _fnt_paiming = field(*m_mc, "fnt_paiming");
    _pos_box = ui::art::position(*m_mc, "pos_box");
    _fnt_money = field(*m_mc, "fnt_money");
    _fnt_item = field(*m_mc, "fnt_item");
    _fnt_shengwang = field(*m_mc, "fnt_shengwang");
}

void Item_BaoxiangItem_LeitaiScene::setShow() {
    const auto* held = std::any_cast<std::shared_ptr<const xmldata::Node_rank>>(&m_data);
    if (!held || !*held || !_fnt_name) return;
    const auto& band = **held;
    _fnt_name->setText(band.name);
    _fnt_name->setTextColor(xmldata::rankBoxFontColor(band));
    _fnt_paiming->setText(band.desc);
    if (!band.box_image.empty()) _pos_box->fillWithBitmapByClassName(band.box_image);
    _fnt_money->setText(std::to_string(band.box_money));
    _fnt_item->setText(std::to_string(band.box_item_num));
    _fnt_shengwang->setText(std::to_string(band.reward_shengwang));
}

void Item_BaoxiangItem_LeitaiScene::destory() {
    release(_fnt_name);
    release(_fnt_paiming);
    release(_pos_box);
    release(_fnt_money);
    release(_fnt_item);
    release(_fnt_shengwang);
    Base_Item::destory();
}

// ---- the chest list

LeitaiWindow::LeitaiWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    _uiStatus = ui::BarStatus::make(true, false, false);
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _fnt_paiming = field(*art, "fnt_paiming");
    _pos_scroll_v_leitai = ui::art::position(*art, "pos_scroll_v_leitai");
    _scroll = std::make_shared<ui::ScrollController>(*_pos_scroll_v_leitai, ui::ScrollController::VERTICAL);
    _pos_scroll_v_leitai->addChild(_scroll);
}

LeitaiWindow::~LeitaiWindow() = default;

void LeitaiWindow::destory() {
    release(_scroll);
    release(_pos_scroll_v_leitai);
    release(_btn_close);
    release(_fnt_paiming);
    _WindowBase::destory();
}

// ---- the claimed chest

BaoxiangWindow::BaoxiangWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    _uiStatus = ui::BarStatus::make(true, false, false);
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _btn_queding = namedButton(*art, "btn_queding");
    _fnt_item_num = field(*art, "fnt_item_num");
    _fnt_money_num = field(*art, "fnt_money_num");
    _fnt_paiming = field(*art, "fnt_paiming");
    _fnt_shengwang_num = field(*art, "fnt_shengwang_num");
    _fnt_shengwang_num_extra = field(*art, "fnt_shengwang_num_extra");
    _mc_baoxiang = ui::artChild<rt::MovieClip>(*art, "mc_baoxiang");
    _mc_baoxiang->gotoAndStop(1);
    _mc_baoxiang->setMouseEnabled(false);
}

BaoxiangWindow::~BaoxiangWindow() = default;

void BaoxiangWindow::destory() {
    if (_mc_baoxiang) _mc_baoxiang->stop();
    _mc_baoxiang.reset();
    release(_btn_close);
    release(_btn_queding);
    release(_fnt_item_num);
    release(_fnt_money_num);
    release(_fnt_paiming);
    release(_fnt_shengwang_num);
    release(_fnt_shengwang_num_extra);
    _WindowBase::destory();
}

}  // namespace view
