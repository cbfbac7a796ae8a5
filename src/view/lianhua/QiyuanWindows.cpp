/*
 * Binds three windows to their art. Each constructor creates the clip named by ART_CLASS, keeps it
 * as _scene, looks up the parts by their names in the art and hooks the close button. Filling the
 * parts and answering the other buttons is left to code outside these classes, which reaches them
 * through the public members. Each destory drops the parts first and then calls the base teardown.
 */
#include "view/lianhua/QiyuanWindows.h"

#include <string>
#include <utility>

#include "core/QorEvent.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "view/common/WindowLinks.h"

namespace view {

namespace {

using ui::art::namedButton;
using ui::art::release;

}  // namespace

// ---- wishes

QiyuanWindow::QiyuanWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _fnt_num = ui::artChild<rt::TextField>(*art, "fnt_num");
    _fnt_num2 = ui::artChild<rt::TextField>(*art, "fnt_num2");
    _btn_qiyuan = namedButton(*art, "btn_qiyuan");
    _btn_qiyuan_wuci = namedButton(*art, "btn_qiyuan_wuci");
    _btn_close = namedButton(*art, "btn_close");
    // The art counts from 1 and the array from 0: "mc_1" sits at index 0, "mc_10" at index 9.
    for (int i = 0; i < QiYuanNum; ++i)
        _mc[static_cast<std::size_t>(i)] = ui::artChild<rt::MovieClip>(*art, "mc_" + std::to_string(i + 1));
    // Only the close button is wired here; MDI_Qiyuan::initialize listens to the two wish buttons.
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &QiyuanWindow::onClose);
}

QiyuanWindow::~QiyuanWindow() = default;

void QiyuanWindow::onClose(rt::Event&) {
    close();
}

void QiyuanWindow::destory() {
    release(_btn_qiyuan);
    release(_btn_qiyuan_wuci);
    release(_btn_close);
    for (auto& slot : _mc) slot.reset();
    _fnt_num.reset();
    _fnt_num2.reset();
    // Last, after this class has given up its own references into the scene.
    _WindowBase::destory();
}

// ---- the fragment chooser

ChooseQiyuanKapaiWindow::ChooseQiyuanKapaiWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    // Read from _params, since the argument has been moved into the base by now. Without the entry
    // posId_ keeps its 0. MDI_ChooseQiyuan::initialize picks the value up.
    if (const auto* id = _params.get<std::int32_t>("posId")) posId_ = *id;
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    // The list is built on a placeholder in the art and stays without rows until the mediator
    // gives it a row class and data.
    _scroll =
        ui::ScrollControllerMax::create(ui::Position::wrap(*ui::artChild(*art, "pos_scroll_v_choseitem")));
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &ChooseQiyuanKapaiWindow::onClose);
}

ChooseQiyuanKapaiWindow::~ChooseQiyuanKapaiWindow() = default;

void ChooseQiyuanKapaiWindow::onClose(rt::Event&) {
    close();
}

void ChooseQiyuanKapaiWindow::destory() {
    release(_btn_close);
    // The reset below leaves null here, so the test also covers a second call.
    if (_scroll) _scroll->destory();
    _scroll.reset();
    _WindowBase::destory();
}

// ---- the element conversion

ShuxinZhuanhuanWindow::ShuxinZhuanhuanWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _btn_zhuanhuan = namedButton(*art, "btn_zhuanhuan");
    _mc_kapai = ui::artChild<rt::MovieClip>(*art, "mc_kapai");
    // This place lies inside "mc_kapai", not at the top of the art, so the clip has to be looked
    // up first.
    _pos_kapai = ui::Position::wrap(*ui::artChild(*_mc_kapai, "pos_kapai"));
    _mc_xuanzekapai = ui::artChild<rt::MovieClip>(*art, "mc_xuanzekapai");
    // The prompt lies over the frame and lets its taps through.
    _mc_xuanzekapai->setMouseEnabled(false);
    // The clip's own flag doesn't cover its children, so both are switched off; with only one,
    // part of the prompt would still catch taps.
    _mc_xuanzekapai->setMouseChildren(false);
    for (std::size_t i = 0; i < _mc_shuxing.size(); ++i) {
        // The two names are built differently: "mc_shuxing_1" has an underscore before the number,
        // "fnt_pecent1" has none.
        _mc_shuxing[i] = ui::artChild<rt::MovieClip>(*art, "mc_shuxing_" + std::to_string(i + 1));
        _fnt_pecent[i] = ui::artChild<rt::TextField>(*art, "fnt_pecent" + std::to_string(i + 1));
    }
    for (std::size_t i = 0; i < _pos_minor.size(); ++i) {
        // The art numbers these frames from 2, hence i + 2: index 0 is "pos_2" with "fnt_tishi2",
        // index 1 is "pos_3" with "fnt_tishi3".
        _pos_minor[i] = ui::artChild<rt::MovieClip>(*art, "pos_" + std::to_string(i + 2));
        // Searched within the frame just found, as both frames use the same child name.
        _pos_tunshi[i] = ui::Position::wrap(*ui::artChild(*_pos_minor[i], "pos_tunshi"));
        _fnt_tishi[i] = ui::artChild<rt::TextField>(*art, "fnt_tishi" + std::to_string(i + 2));
    }
    _fnt_costnum = ui::artChild<rt::TextField>(*art, "fnt_costnum");
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &ShuxinZhuanhuanWindow::onClose);
}

ShuxinZhuanhuanWindow::~ShuxinZhuanhuanWindow() = default;

void ShuxinZhuanhuanWindow::onClose(rt::Event&) {
    close();
}

void ShuxinZhuanhuanWindow::destory() {
    release(_btn_close);
    release(_btn_zhuanhuan);
    release(_pos_kapai);
    for (auto& place : _pos_tunshi) release(place);
    _mc_kapai.reset();
    _mc_xuanzekapai.reset();
    for (auto& clip : _mc_shuxing) clip.reset();
    for (auto& clip : _pos_minor) clip.reset();
    for (auto& text : _fnt_tishi) text.reset();
    for (auto& text : _fnt_pecent) text.reset();
    _fnt_costnum.reset();
    _WindowBase::destory();
}

// Links the windows under their class names. The chooser is not among them:
// MDI_Qiyuan::selectQiyuanKapai opens it by class, with the slot in its params.
void installQiyuanWindows() {
    WindowLinks::add<QiyuanWindow>("QiyuanWindow");
    WindowLinks::add<ShuxinZhuanhuanWindow>("ShuxinZhuanhuanWindow");
}

}  // namespace view
