/*
 * Builds the VIP window and the level rows of its list, and leaves the window's contents to the
 * mediator. A row receives its level as a std::any, draws it and keeps the value for data(). Its
 * recharge button goes to the mediator found in the injection context, so the row needs no pointer
 * to its window. Both types take their widgets from the art in the constructor and release them in
 * destory before the base's teardown.
 */
#include "view/jishi/VipWindow.h"

#include <string>
#include <utility>

#include "core/QorEvent.h"
#include "lightmvc/Context.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollControllerMax.h"
#include "view/common/Util.h"
#include "view/jishi/MDI_Vip.h"
#include "xmldata/tables/ItemShopTables.h"

namespace view {

using ui::art::release;

// ---- a level row

VipItem::VipItem() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _pos_vip = ui::art::position(*art, "pos_vip");
    for (int i = 0; i < Lines; ++i) _fnt_desc[i] = ui::art::field(*art, "fnt_desc" + std::to_string(i + 1));
    _fnt_num = ui::art::field(*art, "fnt_num");
    _btn_chongzhi = ui::art::button(*art, "btn_chongzhi");
    _btn_chongzhi->addEventListener(core::QorEvent::BUTTON_CLICK, this, &VipItem::onChongzhi);
}

VipItem::~VipItem() = default;

void VipItem::loadData(const std::any& row) {
    // Kept even when the type does not match, so data() returns whatever was last given.
    data_ = row;
    // Lines are blanked before the type check, so a null or foreign row leaves no old privileges
    // behind. The badge and the sum are not cleared in that case.
    for (auto& line : _fnt_desc)
        if (line) line->setText("");
    // The pointer form of any_cast gives null on another type instead of throwing. The match is
    // exact: a shared_ptr to a non-const Node_vip is not accepted.
    const auto* vip = std::any_cast<std::shared_ptr<const xmldata::Node_vip>>(&row);
    if (!vip || !*vip || !_pos_vip) return;
    const auto& level = **vip;
    _pos_vip->fillWithBitmapByClassName(level.icon);
    // vipDesc counts lines from 1, so index 0 shows description 1 and index 4 shows description 5.
    for (int i = 0; i < Lines; ++i) _fnt_desc[i]->setText(xmldata::vipDesc(level, i + 1));
    _fnt_num->setText(std::to_string(level.cash_limit));
}

void VipItem::onChongzhi(rt::Event&) {
    // With no mediator registered the click is ignored. openRecharge closes the window that holds
    // this row, so nothing here may use the row after the call.
    if (auto* mediator = lightmvc::Context::getInjectInstance<MDI_Vip>()) mediator->openRecharge();
}

void VipItem::destory() {
    release(_pos_vip);
    for (auto& line : _fnt_desc) release(line);
    release(_fnt_num);
    release(_btn_chongzhi);
    data_.reset();
    ui::_ItemBase::destory();
}

// ---- the window

VipWindow::VipWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    _uiStatus = ui::BarStatus::make(false, false, false);
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::art::button(*art, "btn_close");
    _pos_vip_lv = ui::art::position(*art, "pos_vip_lv");
    _fnt_prg_vip_lv = ui::art::field(*art, "fnt_prg_vip_lv");
    // The bar is given the same text field that the window holds, so the field has to be fetched
    // first.
    _prg_vip_lv = std::make_shared<ui::ProgressManager>(ui::artChild<rt::MovieClip>(*art, "prg_vip_lv"),
                                                        _fnt_prg_vip_lv);
    _fnt_desc = ui::art::field(*art, "fnt_desc");
    _scroll = ui::ScrollControllerMax::create(ui::art::position(*art, "pos_scroll_v_vip"));
    // Cell i takes the art child numbered i + 1, pos_jiangli1 to pos_jiangli3.
    for (int i = 0; i < Cells; ++i)
        _pos_jiangli[i] = ui::art::position(*art, "pos_jiangli" + std::to_string(i + 1));
    _btn_lingqu = ui::art::button(*art, "btn_lingqu");
    _btn_jihua = ui::art::button(*art, "btn_jihua");
    _btn_licai = ui::art::button(*art, "btn_licai");
}

VipWindow::~VipWindow() = default;

void VipWindow::destory() {
    release(_btn_close);
    release(_pos_vip_lv);
    // The bar goes before the text field it shares with the window.
    release(_prg_vip_lv);
    release(_fnt_prg_vip_lv);
    release(_fnt_desc);
    release(_scroll);
    for (auto& cell : _pos_jiangli) release(cell);
    release(_btn_lingqu);
    release(_btn_jihua);
    release(_btn_licai);
    _WindowBase::destory();
}

}  // namespace view
