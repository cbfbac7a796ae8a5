/*
 * Builds the five skill windows from their art and takes them apart again. Each constructor
 * creates the clip named by ART_CLASS, makes it the scene, then looks up the buttons, texts and
 * places that the window exposes as public members, adding a scroll list where rows are shown. The
 * constructors set no texts and load no rows. Each destory releases the window's own widgets first
 * and calls the base destory last. Four of the windows are also added to the window links by class
 * name, while the fodder choice is opened through its own static method.
 */
#include "view/jineng/SkillWindows.h"

#include <utility>

#include "core/QorEvent.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/common/WindowLinks.h"

namespace view {

namespace {

using ui::art::namedButton;

// Destroys the widget, then gives up the window's reference to it. An empty pointer is skipped, so
// a repeated call finds nothing to do. The overloads for places and lists follow the same pattern.
void drop(std::shared_ptr<ui::Button>& button) {
    if (button) button->destory();
    button.reset();
}

void drop(std::shared_ptr<ui::Position>& place) {
    if (place) place->destory();
    place.reset();
}

void drop(std::shared_ptr<ui::ScrollController>& scroll) {
    if (scroll) scroll->destory();
    scroll.reset();
}

// Makes a vertical list over the place and adds it there as a child. The place is therefore needed
// both to build the list and to show it, and must be set before this is called.
std::shared_ptr<ui::ScrollController> listIn(const std::shared_ptr<ui::Position>& place) {
    auto scroll = std::make_shared<ui::ScrollController>(*place, ui::ScrollController::VERTICAL);
    place->addChild(scroll);
    return scroll;
}

}  // namespace

// ---- slot window

SkillGenghuanWindow::SkillGenghuanWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _btn_genghuan = namedButton(*art, "btn_genghuan");
    _btn_shengji = namedButton(*art, "btn_shengji");
    _pos_skill = ui::Position::wrap(*ui::artChild(*art, "pos_skill"));
    _fnt_name = ui::artChild<rt::TextField>(*art, "fnt_name");
    _fnt_lv_desc = ui::artChild<rt::TextField>(*art, "fnt_lv_desc");
    _fnt_desc = ui::artChild<rt::TextField>(*art, "fnt_desc");
    // The close button is the one button wired here. The change and upgrade buttons are only
    // looked up and stay public, so that code outside the window can listen to them.
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &SkillGenghuanWindow::onClose);
}

SkillGenghuanWindow::~SkillGenghuanWindow() = default;

void SkillGenghuanWindow::onClose(rt::Event&) {
    close();
}

void SkillGenghuanWindow::destory() {
    drop(_btn_close);
    drop(_btn_genghuan);
    drop(_btn_shengji);
    drop(_pos_skill);
    // Text fields are not destroyed, only released: the window holds a reference to them, and they
    // belong to the art clip.
    _fnt_name.reset();
    _fnt_lv_desc.reset();
    _fnt_desc.reset();
    _WindowBase::destory();
}

// ---- slot choice

SkillGenghuanChooseWindow::SkillGenghuanChooseWindow(ui::WindowParams params)
    : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _btn_xiexia = namedButton(*art, "btn_xiexia");
    _btn_xianshi = namedButton(*art, "btn_xianshi");
    _pos_scroll_v_genghuan = ui::Position::wrap(*ui::artChild(*art, "pos_scroll_v_genghuan"));
    // The list needs a wrapped place, so this has to follow the lookup of the scroll place above.
    _scroll = listIn(_pos_scroll_v_genghuan);
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &SkillGenghuanChooseWindow::onClose);
}

SkillGenghuanChooseWindow::~SkillGenghuanChooseWindow() = default;

void SkillGenghuanChooseWindow::onClose(rt::Event&) {
    close();
}

void SkillGenghuanChooseWindow::destory() {
    drop(_btn_close);
    drop(_btn_xiexia);
    drop(_btn_xianshi);
    // The list goes before its place, the reverse of how they were made, because it was built on
    // that place and is its child.
    drop(_scroll);
    drop(_pos_scroll_v_genghuan);
    _WindowBase::destory();
}

// ---- upgrade

SkillQianghuaWindow::SkillQianghuaWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _btn_shengji = namedButton(*art, "btn_shengji");
    _fnt_name = ui::artChild<rt::TextField>(*art, "fnt_name");
    _fnt_lv = ui::artChild<rt::TextField>(*art, "fnt_lv");
    _fnt_desc1 = ui::artChild<rt::TextField>(*art, "fnt_desc1");
    _fnt_desc2 = ui::artChild<rt::TextField>(*art, "fnt_desc2");
    _fnt_cost = ui::artChild<rt::TextField>(*art, "fnt_cost");
    _fnt_exp = ui::artChild<rt::TextField>(*art, "fnt_exp");
    _pos_zhuangbei = ui::Position::wrap(*ui::artChild(*art, "pos_zhuangbei"));
    // The art numbers its frames from 1 and the arrays from 0: i = 0 binds "mc_tunshi1" and
    // "mc_shanguang1", i = 4 binds "mc_tunshi5" and "mc_shanguang5". The icon place and the plus
    // mark have the same name in every frame, so they are looked up inside their own frame, while
    // the flash is a direct lookup on the window's art.
    for (int i = 0; i < Frames; ++i) {
        const std::string n = std::to_string(i + 1);
        _mc_tunshi[i] = ui::artChild<rt::MovieClip>(*art, "mc_tunshi" + n);
        _pos_cost[i] = ui::Position::wrap(*ui::artChild(*_mc_tunshi[i], "pos_cost"));
        _mc_add[i] = ui::artChild(*_mc_tunshi[i], "mc_add");
        _mc_shanguang[i] = ui::artChild<rt::MovieClip>(*art, "mc_shanguang" + n);
    }
    _mc_shengjixianshi = ui::artChild<rt::DisplayObjectContainer>(*art, "mc_shengjixianshi");
    _fnt_lvnum = ui::artChild<rt::TextField>(*_mc_shengjixianshi, "fnt_lvnum");
    // The font field is made before the progress bar because the bar takes it as an argument. Both
    // come from the level panel, not from the window's art directly.
    _fnt_prg_exp = ui::FontField::create(ui::artChild<rt::TextField>(*_mc_shengjixianshi, "fnt_prg_exp"));
    _prg_exp = std::make_shared<ui::ProgressManager>(
        ui::artChild<rt::MovieClip>(*_mc_shengjixianshi, "prg_exp"), _fnt_prg_exp);
}

SkillQianghuaWindow::~SkillQianghuaWindow() = default;

void SkillQianghuaWindow::destory() {
    drop(_btn_close);
    drop(_btn_shengji);
    drop(_pos_zhuangbei);
    for (auto& place : _pos_cost) drop(place);
    // The bar is destroyed while its font field is still held; that field is released further
    // down.
    if (_prg_exp) _prg_exp->destory();
    _prg_exp.reset();
    // Assigning an empty array releases all five references at once.
    _mc_tunshi = {};
    _mc_add = {};
    _mc_shanguang = {};
    _mc_shengjixianshi.reset();
    _fnt_name.reset();
    _fnt_lv.reset();
    _fnt_desc1.reset();
    _fnt_desc2.reset();
    _fnt_cost.reset();
    _fnt_exp.reset();
    _fnt_lvnum.reset();
    _fnt_prg_exp.reset();
    _WindowBase::destory();
}

// ---- fodder choice

ChooseSkillTunshiWindow::ChooseSkillTunshiWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    // The status, tab and user bars stay while the choice is open.
    _uiStatus = ui::BarStatus::make(true, true, true);
    _btn_close = namedButton(*art, "btn_close");
    _btn_queding = namedButton(*art, "btn_queding");
    _fnt_exp = ui::artChild<rt::TextField>(*art, "fnt_exp");
    _fnt_cost = ui::artChild<rt::TextField>(*art, "fnt_cost");
    _pos_scroll_v_choseitem = ui::Position::wrap(*ui::artChild(*art, "pos_scroll_v_choseitem"));
    _scroll = listIn(_pos_scroll_v_choseitem);
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &ChooseSkillTunshiWindow::onClose);
}

ChooseSkillTunshiWindow::~ChooseSkillTunshiWindow() = default;

void ChooseSkillTunshiWindow::openFor(std::int32_t mainId, SkillTunshiCallBack callBack,
                                      models::SkillData::Set chosen) {
    // The three values travel under the window's key names, and whoever reads them must ask for
    // the same types: std::int32_t, SkillTunshiCallBack and SkillData::Set. The callback and the
    // set are taken by value and moved on, so the caller's own set is not touched by what happens
    // in the choice.
    ui::WindowManager::getWindowByClass<ChooseSkillTunshiWindow>(
        ui::WindowParams(
            {{MAIN_ID, mainId}, {CALL_BACK, std::move(callBack)}, {AREADY_CHOOSE, std::move(chosen)}}))
        ->open();
}

void ChooseSkillTunshiWindow::onClose(rt::Event&) {
    close();
}

void ChooseSkillTunshiWindow::destory() {
    drop(_btn_close);
    drop(_btn_queding);
    drop(_scroll);
    drop(_pos_scroll_v_choseitem);
    _fnt_exp.reset();
    _fnt_cost.reset();
    _WindowBase::destory();
}

// ---- list

SkillChakanWindow::SkillChakanWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _pos_skill = ui::Position::wrap(*ui::artChild(*art, "pos_skill"));
    _scroll = listIn(_pos_skill);
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &SkillChakanWindow::onClose);
}

SkillChakanWindow::~SkillChakanWindow() = default;

void SkillChakanWindow::onClose(rt::Event&) {
    close();
}

void SkillChakanWindow::destory() {
    drop(_btn_close);
    drop(_scroll);
    drop(_pos_skill);
    _WindowBase::destory();
}

// Links these windows to their names as strings, so the names must match what the links are asked
// for. The fodder choice is left out: it needs a main skill, a callback and a set, which openFor
// supplies.
void installJinengWindows() {
    WindowLinks::add<SkillGenghuanWindow>("SkillGenghuanWindow");
    WindowLinks::add<SkillGenghuanChooseWindow>("SkillGenghuanChooseWindow");
    WindowLinks::add<SkillQianghuaWindow>("SkillQianghuaWindow");
    WindowLinks::add<SkillChakanWindow>("SkillChakanWindow");
}

}  // namespace view
