/*
 * Builds the tower's small windows from their art: a constructor creates the clip named by
 * ART_CLASS, keeps it as the window's scene and wraps the named children as widgets. The mediators
 * reach these through the getters and decide what they show. destory releases the widgets and then
 * hands over to _WindowBase, so the getters are of use only between construction and destory.
 */
#include "view/monvta/MonvSideWindows.h"

#include <string>

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/InputField.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"

namespace view {

namespace {

// Gives one clip two holders: the base's _scene, typed as a plain container, and the returned
// MovieClip, which the child lookups in the constructors use.
std::shared_ptr<rt::MovieClip> makeArt(const char* name, std::shared_ptr<rt::DisplayObjectContainer>& scene) {
    auto art = rt::ClipLibrary::create(name);
    scene = art;
    return art;
}

using ui::art::button;
using ui::art::field;
using ui::art::position;
using ui::art::release;

}  // namespace

MonvSaodang::MonvSaodang(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = makeArt(ART_CLASS, _scene);
    _btn_close = button(*art, "btn_close");
    // The text child is wrapped as an InputField, not with the field helper used for display
    // texts, because the player types into it.
    _fnt_cengshu = std::make_shared<ui::InputField>(ui::artChild<rt::TextField>(*art, "fnt_cengshu"));
    _btn_queding = button(*art, "btn_queding");
}

MonvSaodang::~MonvSaodang() = default;

void MonvSaodang::destory() {
    release(_btn_close);
    release(_fnt_cengshu);
    release(_btn_queding);
    _WindowBase::destory();
}

MonvLibaoWindow::MonvLibaoWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = makeArt(ART_CLASS, _scene);
    _btn_close = button(*art, "btn_close");
    _fnt_cengshu = field(*art, "fnt_cengshu");
    _fnt_money = field(*art, "fnt_money");
    _pos_scroll_jiangli = position(*art, "pos_scroll_jiangli");
    // The scroller is laid over the position, so the position has to be looked up first.
    _scroll = ui::ScrollControllerMax::create(_pos_scroll_jiangli, ui::ScrollControllerMax::HORIZONTAL);
    _btn_queding = button(*art, "btn_queding");
}

MonvLibaoWindow::~MonvLibaoWindow() = default;

void MonvLibaoWindow::destory() {
    release(_btn_close);
    release(_fnt_cengshu);
    release(_fnt_money);
    // Released in the reverse order of creation: the scroller goes before the position it was
    // created on.
    release(_scroll);
    release(_pos_scroll_jiangli);
    release(_btn_queding);
    _WindowBase::destory();
}

MonvBaoxiangChakanWindow::MonvBaoxiangChakanWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = makeArt(ART_CLASS, _scene);
    _btn_close = button(*art, "btn_close");
    // The lookup name is pos_skill although the member is _pos_scroll; the string has to match the
    // child in the art.
    _pos_scroll = position(*art, "pos_skill");
    _scroll = ui::ScrollControllerMax::create(_pos_scroll, ui::ScrollControllerMax::VERTICAL);
}

MonvBaoxiangChakanWindow::~MonvBaoxiangChakanWindow() = default;

void MonvBaoxiangChakanWindow::destory() {
    release(_btn_close);
    release(_scroll);
    release(_pos_scroll);
    _WindowBase::destory();
}

MonvPamingWindow::MonvPamingWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = makeArt(ART_CLASS, _scene);
    _btn_close = button(*art, "btn_close");
    _pos_scroll = position(*art, "pos_skill");
    // Vertical like the floor rewards; the row class is not fixed here but set by the mediator
    // through initClass.
    _scr_paming = ui::ScrollControllerMax::create(_pos_scroll, ui::ScrollControllerMax::VERTICAL);
}

MonvPamingWindow::~MonvPamingWindow() = default;

void MonvPamingWindow::destory() {
    release(_btn_close);
    release(_scr_paming);
    release(_pos_scroll);
    // The base comes last, after the window's own widgets are released.
    _WindowBase::destory();
}

}  // namespace view
