/*
 * Builds the refining window, the window for choosing pieces and the rows of that choice. The two
 * windows only bind the parts of their clips and release them; what they show comes from their
 * mediators. The rows do more: each holds one piece and asks the live MDI_EquipLianhuaChoose
 * whether it is chosen, keeping no selection state of its own. A tap goes to that mediator, which
 * changes the selection and reloads the list, so a row may be given new data while its own tap is
 * still being handled.
 */
#include "view/zhuangbei/EquipLianhuaWindow.h"

#include <string>
#include <utility>

#include "core/QorEvent.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/EquipData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/zhuangbei/MDI_EquipLianhua.h"

namespace view {

namespace {

using ui::art::namedButton;

}  // namespace

// ---- the refining window

void EquipLianhuaWindow::openNew() {
    ui::WindowManager::getWindowByClass<EquipLianhuaWindow>()->open();
}

EquipLianhuaWindow::EquipLianhuaWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    for (int i = 0; i < Slots; ++i) {
        // The clips are numbered from 1 and the arrays from 0: index 0 is "mc_equip1", index 2 is
        // "mc_equip3".
        auto slot = ui::artChild<rt::DisplayObjectContainer>(*art, "mc_equip" + std::to_string(i + 1));
        // A tap anywhere on the slot is the slot's.
        slot->setMouseChildren(false);
        _pos_tunshi[i] = ui::Position::wrap(*ui::artChild(*slot, "pos_tunshi"));
        _mc_add[i] = ui::artChild(*slot, "mc_add");
        // Moved last, since the lookups of pos_tunshi and mc_add above still need slot.
        _mc_equip[i] = std::move(slot);
    }
    _mc_huode = ui::artChild<rt::DisplayObjectContainer>(*art, "mc_huode");
    // Both amounts are looked up inside mc_huode, while fnt_num below belongs to the window's
    // clip.
    _fnt_num_money = ui::artChild<rt::TextField>(*_mc_huode, "fnt_num_money");
    _fnt_num_xilianshi = ui::artChild<rt::TextField>(*_mc_huode, "fnt_num_xilianshi");
    _fnt_num = ui::artChild<rt::TextField>(*art, "fnt_num");
    _btn_lianhua = namedButton(*art, "btn_lianhua");
    _btn_close = namedButton(*art, "btn_close");
}

EquipLianhuaWindow::~EquipLianhuaWindow() = default;

void EquipLianhuaWindow::destory() {
    for (auto* button : {&_btn_lianhua, &_btn_close}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    // The icon places sit inside the slot clips, so they are torn down before the slots are let
    // go.
    for (auto& place : _pos_tunshi) {
        if (place) place->destory();
        place.reset();
    }
    for (auto& slot : _mc_equip) slot.reset();
    for (auto& mark : _mc_add) mark.reset();
    _mc_huode.reset();
    _fnt_num_money.reset();
    _fnt_num_xilianshi.reset();
    _fnt_num.reset();
    _WindowBase::destory();
}

// ---- the choice window

EquipLianhuaChooseWindow::EquipLianhuaChooseWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _pos_scroll_v_choseitem = ui::Position::wrap(*ui::artChild(*art, "pos_scroll_v_choseitem"));
    _scroll =
        std::make_shared<ui::ScrollController>(*_pos_scroll_v_choseitem, ui::ScrollController::VERTICAL);
    _pos_scroll_v_choseitem->addChild(_scroll);
    // The list is told its row class here, so the mediator has only data to supply.
    _scroll->initItemClass(ui::GridItemClass::of<Item_EquipLianhuaChoose>());
    _btn_yizhuangbei = namedButton(*art, "btn_yizhuangbei");
    _btn_queding = namedButton(*art, "btn_queding");
    _btn_close = namedButton(*art, "btn_close");
}

EquipLianhuaChooseWindow::~EquipLianhuaChooseWindow() = default;

void EquipLianhuaChooseWindow::destory() {
    for (auto* button : {&_btn_yizhuangbei, &_btn_queding, &_btn_close}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    if (_scroll) _scroll->destory();
    _scroll.reset();
    if (_pos_scroll_v_choseitem) _pos_scroll_v_choseitem->destory();
    _pos_scroll_v_choseitem.reset();
    _WindowBase::destory();
}

// ---- a choice row

Item_EquipLianhuaChoose::Item_EquipLianhuaChoose() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    face = EquipRowFace::wrap(*art);
    _btn_choose = namedButton(*art, "btn_choose");
    // Only BUTTON_CLICK is heard, not BUTTON_CLICK_DISABLE as on the go button of the material
    // list.
    addViewListener(*_btn_choose->container(), core::QorEvent::BUTTON_CLICK,
                    &Item_EquipLianhuaChoose::onChoose);
}

Item_EquipLianhuaChoose::~Item_EquipLianhuaChoose() = default;

void Item_EquipLianhuaChoose::loadData(const std::any& view) {
    const auto* held = std::any_cast<std::shared_ptr<models::EquipData>>(&view);
    // A value of another type, a null piece or a row without its face leaves the row as it was.
    if (!held || !*held || !face.name) return;
    data_ = *held;
    // Named by its piece, so a player's road can find the row.
    setName("item_lianhua_" + std::to_string(data_->id));
    face.show(*data_);
    showButton();
}

void Item_EquipLianhuaChoose::showButton() {
    const auto* chooser = lightmvc::Context::getInjectInstance<MDI_EquipLianhuaChoose>();
    // Without a live mediator the button keeps its last state.
    if (!chooser || !data_ || !_btn_choose) return;
    const bool chosen = chooser->isChooseFun(*data_);
    _btn_choose->setIsSelected(chosen);
    // A chosen row stays enabled even when no more can be selected, or it could not be taken back.
    // With three chosen, their rows get true and a fourth gets false.
    _btn_choose->setIsEnabled(chosen || chooser->couldSelect());
}

void Item_EquipLianhuaChoose::onChoose(rt::Event&) {
    if (!data_) return;
    // Tested before the mediator is asked, so a tap on a worn piece shows the tip and changes no
    // selection.
    if (data_->isWorn()) {
        global::Util::flow(InUseTip);
        return;
    }
    auto* chooser = lightmvc::Context::getInjectInstance<MDI_EquipLianhuaChoose>();
    if (!chooser) return;
    // The chooser reloads the list, which redraws this row's button too.
    const auto piece = data_;
    // The second argument is the wanted state: true for a piece not yet chosen, false for a chosen
    // one. The reload inside the call may hand this row another piece or clear it, so the button
    // is touched only if it still exists and data_ is still the piece tapped. The state is then
    // asked for afresh, not assumed from the request.
    if (chooser->onChooseFunc(piece, !chooser->isChooseFun(*piece)) && _btn_choose && data_ == piece)
        _btn_choose->setIsSelected(chooser->isChooseFun(*piece));
}

void Item_EquipLianhuaChoose::destory() {
    if (_btn_choose) _btn_choose->destory();
    _btn_choose.reset();
    face.destory();
    // Clearing the piece makes onChoose and showButton return early from now on.
    data_.reset();
    ui::_ItemBase::destory();
}

}  // namespace view
