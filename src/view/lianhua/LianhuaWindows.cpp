/*
 * Builds three windows from their art clips by looking up named children, and takes them apart
 * again. Each constructor keeps the clip in `_scene`, wraps its children and binds the close
 * button's click to close(); the remaining buttons, places and fields are wrapped but get no
 * behaviour here. Each destory() lets go of those wrappers first and then runs the base class's
 * teardown.
 */
#include "view/lianhua/LianhuaWindows.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/QorEvent.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtParts.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "view/common/WindowLinks.h"

namespace view {

using ui::art::release;

// The params are moved into the base, so the argument is spent by the time the body runs; later
// reads, such as the one in firstTab(), go through `_params`.
LianhuaWindow::LianhuaWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::art::button(*art, "btn_close");
    _btn_lianhua = ui::art::button(*art, "btn_lianhua");
    _btn_suipian = ui::art::button(*art, "btn_suipian");
    _pos_scene = ui::art::position(*art, "pos_scene");
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &LianhuaWindow::onClose);
}

LianhuaWindow::~LianhuaWindow() = default;

// An int32 comes back as it is, and a double loses its fraction, so 1.9 gives tab 1. The range is
// left to the caller: -1 comes back as -1.
int LianhuaWindow::firstTab() const {
    if (const auto* i = _params.as<std::int32_t>()) return *i;
    // NaN, infinities and magnitudes of 1e9 or more give 0, because casting a double that doesn't
    // fit in an int is undefined behaviour.
    if (const auto* d = _params.as<double>())
        return std::isfinite(*d) && std::fabs(*d) < 1e9 ? static_cast<int>(*d) : 0;
    return 0;
}

void LianhuaWindow::onClose(rt::Event&) {
    close();
}

void LianhuaWindow::destory() {
    release(_btn_close);
    release(_btn_lianhua);
    release(_btn_suipian);
    release(_pos_scene);
    _WindowBase::destory();
}

ChooseLianhuaWindow::ChooseLianhuaWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::art::button(*art, "btn_close");
    _pos_scroll_v_choseitem = ui::art::position(*art, "pos_scroll_v_choseitem");
    // The controller is built on the place, so the place has to be found first; destory() releases
    // the two in the opposite order.
    _scroll = ui::ScrollControllerMax::create(_pos_scroll_v_choseitem);
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &ChooseLianhuaWindow::onClose);
}

ChooseLianhuaWindow::~ChooseLianhuaWindow() = default;

void ChooseLianhuaWindow::onClose(rt::Event&) {
    close();
}

void ChooseLianhuaWindow::destory() {
    release(_btn_close);
    release(_scroll);
    release(_pos_scroll_v_choseitem);
    _WindowBase::destory();
}

ShenmiShangdianWindow::ShenmiShangdianWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    // The status and user bars show, the tab bar hides.
    _uiStatus = ui::BarStatus::make(true, false, true);
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::art::button(*art, "btn_close");
    _btn_shuaxin = ui::art::button(*art, "btn_shuaxin");
    _pos_scroll_v_choseitem = ui::art::position(*art, "pos_scroll_v_choseitem");
    _scroll = ui::ScrollControllerMax::create(_pos_scroll_v_choseitem);
    _fnt_time = ui::art::field(*art, "fnt_time");
    _fnt_num = ui::art::field(*art, "fnt_num");
    _fnt_cash = ui::art::field(*art, "fnt_cash");
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &ShenmiShangdianWindow::onClose);
}

ShenmiShangdianWindow::~ShenmiShangdianWindow() = default;

void ShenmiShangdianWindow::onClose(rt::Event&) {
    close();
}

void ShenmiShangdianWindow::destory() {
    release(_btn_close);
    release(_btn_shuaxin);
    release(_scroll);
    release(_pos_scroll_v_choseitem);
    release(_fnt_time);
    release(_fnt_num);
    release(_fnt_cash);
    _WindowBase::destory();
}

// Links the furnace alone, under the name "LianhuaWindow"; the chooser and the shop get no link
// from this call.
void installLianhuaWindows() {
    WindowLinks::add<LianhuaWindow>("LianhuaWindow");
}

}  // namespace view
