/*
 * Builds the card-draw windows from their art: a constructor creates the clip, makes it the
 * window's scene and binds named parts to public fields, through which the mediators reach
 * buttons, labels and places. Each destory() lets go of the parts first and calls the base
 * teardown last. Binding goes by child name, with a dot stepping into a nested clip, so these
 * strings must match the art.
 */
#include "view/xuanxiu/XuanxiuWindows.h"

#include <utility>

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "view/common/WindowLinks.h"

namespace view {

namespace {

using ui::art::field;
using ui::art::position;
using ui::art::release;

// A button whose click carries its art name, which the tutorial compares.
using ui::art::namedButton;

// An entry that answers a tap as a whole.
std::shared_ptr<rt::MovieClip> entry(const rt::MovieClip& art, const char* name) {
    auto clip = ui::artChild<rt::MovieClip>(art, name);
    // Without this the labels inside the entry, such as its price, would become the target of a
    // click instead of the entry.
    clip->setMouseChildren(false);
    return clip;
}

// The fallback stands in only for an absent key; a key present with empty text returns that empty
// text. So a missing "scene" gives the pick window "WindowHaixuan", and a missing "type" gives an
// empty kind.
std::string textParam(const ui::WindowParams& params, const char* key, std::string fallback = {}) {
    const auto* value = params.get<std::string>(key);
    return value ? *value : fallback;
}

}  // namespace

NewXuanxiuxuanzeWindow::NewXuanxiuxuanzeWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    _uiStatus = ui::BarStatus::make(false, false, false);
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _fnt_money = field(*art, "fnt_money");
    _fnt_cash = field(*art, "fnt_cash");
    _fnt_chika_num = field(*art, "fnt_chika_num");
    _mc_haixuan = entry(*art, "mc_haixuan");
    _fnt_haixuan_time = field(*art, "mc_haixuan.fnt_time");
    _fnt_haixuan_mianfei = field(*art, "mc_haixuan.fnt_mianfei");
    // The tutorial's arrow finds the free label inside the entry by its name.
    _fnt_haixuan_mianfei->setName("fnt_mianfei");
    _fnt_haixuan_money = field(*art, "mc_haixuan.fnt_money");
    _mc_haixuanshilianchou = entry(*art, "mc_haixuanshilianchou");
    _fnt_haixuanshilianchou_money = field(*art, "mc_haixuanshilianchou.fnt_money");
    _mc_jingxuan = entry(*art, "mc_jingxuan");
    _fnt_jingxuan_time = field(*art, "mc_jingxuan.fnt_time");
    _fnt_jingxuan_mianfei = field(*art, "mc_jingxuan.fnt_mianfei");
    _fnt_jingxuan_money = field(*art, "mc_jingxuan.fnt_money");
}

NewXuanxiuxuanzeWindow::~NewXuanxiuxuanzeWindow() = default;

void NewXuanxiuxuanzeWindow::destory() {
    release(_btn_close);
    // The loop walks the fields' addresses so that release() acts on the members themselves; a
    // list of the pointers by value would hold copies and leave the members set.
    for (auto* text : {&_fnt_money, &_fnt_cash, &_fnt_chika_num, &_fnt_haixuan_time, &_fnt_haixuan_mianfei,
                       &_fnt_haixuan_money, &_fnt_haixuanshilianchou_money, &_fnt_jingxuan_time,
                       &_fnt_jingxuan_mianfei, &_fnt_jingxuan_money})
        release(*text);
    _mc_haixuan.reset();
    _mc_haixuanshilianchou.reset();
    _mc_jingxuan.reset();
    _WindowBase::destory();
}

NewXuanxiuWindow::NewXuanxiuWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    _uiStatus = ui::BarStatus::make(true, false, false);
    // Read from _params because the params argument was already moved into the base.
    type_ = textParam(_params, "type");
    auto art = rt::ClipLibrary::create(textParam(_params, "scene", ART_CLASS));
    _scene = art;
    _btn_chouqu = namedButton(*art, "btn_chouqu");
    _btn_huanyipi = namedButton(*art, "btn_huanyipi");
    _btn_close = namedButton(*art, "btn_close");
    _fnt_huafei = field(*art, "fnt_huafei");
    _fnt_time = field(*art, "fnt_time");
    // The art counts places from 1 and the array from 0: i = 0 binds pos_kapai_1 and i = 5 binds
    // pos_kapai_6.
    for (int i = 0; i < Places; ++i) _pos_kapai[i] = position(*art, "pos_kapai_" + std::to_string(i + 1));
}

NewXuanxiuWindow::~NewXuanxiuWindow() = default;

// Takes the art's number, not the array index: 2 gives _pos_kapai[1], the same place pos_kapai_2()
// returns, while 0 and 7 give null instead of reading outside the array.
std::shared_ptr<ui::Position> NewXuanxiuWindow::getPosByIndex(int i) const {
    return i >= 1 && i <= Places ? _pos_kapai[i - 1] : nullptr;
}

void NewXuanxiuWindow::destory() {
    release(_btn_chouqu);
    release(_btn_huanyipi);
    release(_btn_close);
    release(_fnt_huafei);
    release(_fnt_time);
    for (auto& place : _pos_kapai) release(place);
    _WindowBase::destory();
}

// Sets no _uiStatus, so the base's value stands.
JingxuanWindow::JingxuanWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _mc_chouyici = entry(*art, "mc_chouyici");
    _fnt_cash1 = field(*art, "mc_chouyici.fnt_cash1");
    _mc_choushici = entry(*art, "mc_choushici");
    _fnt_cash2 = field(*art, "mc_choushici.fnt_cash2");
    _fnt_cishu = field(*art, "fnt_cishu");
}

JingxuanWindow::~JingxuanWindow() = default;

void JingxuanWindow::destory() {
    release(_btn_close);
    release(_fnt_cash1);
    release(_fnt_cash2);
    release(_fnt_cishu);
    _mc_chouyici.reset();
    _mc_choushici.reset();
    _WindowBase::destory();
}

NewShilianchouWindow::NewShilianchouWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    _uiStatus = ui::BarStatus::make(false, false, false);
    type_ = textParam(_params, "type");
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _btn_zaichoushici = namedButton(*art, "btn_zaichoushici");
    _mc_baoxiang = ui::artChild<rt::MovieClip>(*art, "mc_baoxiang");
    // Holds the clip on its first frame so that it does not play until something drives it; the
    // next line keeps the clip itself from taking clicks.
    _mc_baoxiang->gotoAndStop(1);
    _mc_baoxiang->setMouseEnabled(false);
    for (int k = 0; k < Places; ++k) _pos[k] = position(*art, "pos_" + std::to_string(k + 1));
}

NewShilianchouWindow::~NewShilianchouWindow() = default;

// Counts from 1 like the art: 10 gives _pos[9], and 0 or 11 gives null.
std::shared_ptr<ui::Position> NewShilianchouWindow::getPosByIndex(int k) const {
    return k >= 1 && k <= Places ? _pos[k - 1] : nullptr;
}

void NewShilianchouWindow::destory() {
    release(_btn_close);
    release(_btn_zaichoushici);
    for (auto& place : _pos) release(place);
    _mc_baoxiang.reset();
    _WindowBase::destory();
}

// Only the hub gets a link name here, and a lookup by that string depends on this having run
// first.
void installXuanxiuWindows() {
    WindowLinks::add<NewXuanxiuxuanzeWindow>("NewXuanxiuxuanzeWindow");
}

}  // namespace view
