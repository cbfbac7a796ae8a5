/*
 * Opens the strengthen window for a piece id and binds the named parts of its art to the public
 * fields that the mediator draws into. The id travels from openFor through the window params into
 * _eid, where eid() reads it back. No piece data is read here, so a newly built window shows only
 * what its art holds. Teardown releases the parts first and the base window last.
 */
#include "view/zhuangbei/QianghuaWindow.h"

#include <utility>

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/WindowManager.h"

namespace view {

namespace {

using ui::art::namedButton;

}  // namespace

void QianghuaWindow::openFor(std::int32_t eid) {
    ui::WindowManager::getWindowByClass<QianghuaWindow>(ui::WindowParams::whole(eid))->open();
}

QianghuaWindow::QianghuaWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    // Read from _params because params was already moved into the base; a value of another type
    // leaves _eid at 0.
    if (const auto* id = _params.as<std::int32_t>()) _eid = *id;
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _pos_zhuangbei = ui::Position::wrap(*ui::artChild(*art, "pos_zhuangbei"));
    _fnt_name = ui::artChild<rt::TextField>(*art, "fnt_name");
    _fnt_lv = ui::artChild<rt::TextField>(*art, "fnt_lv");
    _fnt_desc = ui::artChild<rt::TextField>(*art, "fnt_desc");
    _fnt_shuxing = ui::artChild<rt::TextField>(*art, "fnt_shuxing");
    _fnt_shuxing_num = ui::artChild<rt::TextField>(*art, "fnt_shuxing_num");
    _fnt_shuxing_numup = ui::artChild<rt::TextField>(*art, "fnt_shuxing_numup");
    _fnt_cost = ui::artChild<rt::TextField>(*art, "fnt_cost");
    _prg_qianghua = std::make_shared<ui::ProgressManager>(ui::artChild<rt::MovieClip>(*art, "prg_qianghua"));
    // With ten divisions, level 20 fills the bar (19 mod 10 + 1 = 10) and level 21 starts over at
    // one.
    _prg_qianghua->setDevider(BarSteps);
    _mc_baoji = ui::artChild<rt::MovieClip>(*art, "mc_baoji");
    // Frames count from 1; the crit clip rests on its first frame until it is played.
    _mc_baoji->gotoAndStop(1);
    _btn_qianghua = namedButton(*art, "btn_qianghua");
    _btn_close = namedButton(*art, "btn_close");
}

QianghuaWindow::~QianghuaWindow() = default;

void QianghuaWindow::destory() {
    // The loop takes the members' addresses so that reset empties the fields themselves, not
    // copies of the pointers.
    for (auto* button : {&_btn_qianghua, &_btn_close}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    if (_prg_qianghua) _prg_qianghua->destory();
    _prg_qianghua.reset();
    if (_pos_zhuangbei) _pos_zhuangbei->destory();
    _pos_zhuangbei.reset();
    _fnt_name.reset();
    _fnt_lv.reset();
    _fnt_desc.reset();
    _fnt_shuxing.reset();
    _fnt_shuxing_num.reset();
    _fnt_shuxing_numup.reset();
    _fnt_cost.reset();
    _mc_baoji.reset();
    _WindowBase::destory();
}

}  // namespace view
