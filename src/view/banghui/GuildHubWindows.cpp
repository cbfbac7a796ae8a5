/*
 * Builds the guild hub, the management window and the editing windows from named children of their
 * art clips, and takes them apart again. Each window creates the clip for its ART_CLASS, makes it
 * the scene and wraps the children in public members, through which other code fills and listens
 * to them. The editing windows share a base that makes the art and the common buttons first, so a
 * derived constructor adds just its input fields. Teardown runs the other way: a window gives up
 * its own members, then calls the destory() of its base.
 */
#include "view/banghui/GuildHubWindows.h"

#include <utility>

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/InputField.h"
#include "ui/Position.h"
#include "view/banghui/GuildParts.h"

namespace view {

using guild::button;
using guild::drop;
using guild::font;

namespace {

// The lookup result is used at once, so the name has to belong to a MovieClip child of the art.
// With mouse children off, a tap on a nested part counts as a tap on the picture itself.
std::shared_ptr<rt::MovieClip> picture(const rt::DisplayObjectContainer& art, const std::string& name) {
    auto clip = ui::artChild<rt::MovieClip>(art, name);
    clip->setMouseChildren(false);
    return clip;
}

}  // namespace

// ---- the hub

BanghuiMainWindow::BanghuiMainWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _uiStatus = ui::BarStatus::make(false, false, false);
    _pos_banghui_icon = guild::place(*art, "pos_banghui_icon");
    _fnt_banghuiming = font(*art, "fnt_banghuiming");
    _fnt_banghuidengji = font(*art, "fnt_banghuidengji");
    _fnt_bangpairenshu = font(*art, "fnt_bangpairenshu");
    _fnt_gerengongxian = font(*art, "fnt_gerengongxian");
    _fnt_bangpaijianshedu = font(*art, "fnt_bangpaijianshedu");
    _fnt_banghuixuanyan_value = font(*art, "fnt_banghuixuanyan_value");
    _mc_tongqian_buff = ui::artChild<rt::MovieClip>(*art, "mc_tongqian_buff");
    // The number sits inside the buff clip, not directly in the window's art, so the clip has to
    // be fetched first. The same holds for fnt_num inside mc_tishi_num below.
    _fnt_buff_num = font(*_mc_tongqian_buff, "fnt_buff_num");
    _fnt_juntuandating_lv = font(*art, "fnt_juntuandating_lv");
    _fnt_juntuanshangcheng_lv = font(*art, "fnt_juntuanshangcheng_lv");
    _fnt_guangongdian_lv = font(*art, "fnt_guangongdian_lv");
    // Despite the btn_ prefix these four are bare clips and not ui::Button wrappers, which is why
    // destory() resets them with the clips and not in the button loop.
    _btn_juntuandating = picture(*art, "btn_juntuandating");
    _btn_juntuanshangcheng = picture(*art, "btn_juntuanshangcheng");
    _btn_guangongdian = picture(*art, "btn_guangongdian");
    _btn_banghuizhan = picture(*art, "btn_banghuizhan");
    _btn_juntuandating_lvup = button(*art, "btn_juntuandating_lvup");
    _btn_juntuanshangcheng_lvup = button(*art, "btn_juntuanshangcheng_lvup");
    _btn_guangongdian_lvup = button(*art, "btn_guangongdian_lvup");
    _btn_chengyuan = button(*art, "btn_chengyuan");
    _btn_qita = button(*art, "btn_qita");
    _btn_hongbao = button(*art, "btn_hongbao");
    _mc_tishi_num = ui::artChild<rt::MovieClip>(*art, "mc_tishi_num");
    // Both switches are needed to let taps through to what lies beneath: the first covers the clip
    // itself, the second its children, which could otherwise still catch the mouse.
    _mc_tishi_num->setMouseEnabled(false);
    _mc_tishi_num->setMouseChildren(false);
    _fnt_num = font(*_mc_tishi_num, "fnt_num");
    _btn_liaotian = button(*art, "btn_liaotian");
    _btn_guanli = button(*art, "btn_guanli");
    _btn_shenqing = button(*art, "btn_shenqing");
    _btn_tuichu = button(*art, "btn_tuichu");
    _btn_close = button(*art, "btn_close");
}

BanghuiMainWindow::~BanghuiMainWindow() = default;

void BanghuiMainWindow::destory() {
    drop(_pos_banghui_icon);
    for (auto* text : {&_fnt_banghuiming, &_fnt_banghuidengji, &_fnt_bangpairenshu, &_fnt_gerengongxian,
                       &_fnt_bangpaijianshedu, &_fnt_banghuixuanyan_value, &_fnt_buff_num,
                       &_fnt_juntuandating_lv, &_fnt_juntuanshangcheng_lv, &_fnt_guangongdian_lv, &_fnt_num})
        drop(*text);
    for (auto* b :
         {&_btn_juntuandating_lvup, &_btn_juntuanshangcheng_lvup, &_btn_guangongdian_lvup, &_btn_chengyuan,
          &_btn_qita, &_btn_hongbao, &_btn_liaotian, &_btn_guanli, &_btn_shenqing, &_btn_tuichu, &_btn_close})
        drop(*b);
    // The list holds addresses of the members, so reset() empties the window's own pointers; a
    // list of copies would leave them set. A clip lives on for as long as another owner still
    // holds it.
    for (auto* clip : {&_mc_tongqian_buff, &_btn_juntuandating, &_btn_juntuanshangcheng, &_btn_guangongdian,
                       &_btn_banghuizhan, &_mc_tishi_num})
        clip->reset();
    _WindowBase::destory();
}

// ---- management

BanghuiGuanliWindow::BanghuiGuanliWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_xuanyan = button(*art, "btn_xuanyan");
    _btn_mima = button(*art, "btn_mima");
    _btn_shenhe = button(*art, "btn_shenhe");
    _btn_jiesan = button(*art, "btn_jiesan");
    _btn_tuichu = button(*art, "btn_tuichu");
    _btn_close = button(*art, "btn_close");
}

BanghuiGuanliWindow::~BanghuiGuanliWindow() = default;

void BanghuiGuanliWindow::destory() {
    for (auto* b : {&_btn_xuanyan, &_btn_mima, &_btn_shenhe, &_btn_jiesan, &_btn_tuichu, &_btn_close})
        drop(*b);
    _WindowBase::destory();
}

// ---- the editing windows

GuildEditWindow::GuildEditWindow(ui::WindowParams params, const char* artClass)
    : _WindowBase(std::move(params)) {
    // Kept in a member and not in a local, because the derived constructors run after this one and
    // look up their input fields in the same clip.
    art_ = rt::ClipLibrary::create(artClass);
    _scene = art_;
    _btn_chongzhi = button(*art_, "btn_chongzhi");
    _btn_quxiao = button(*art_, "btn_quxiao");
    _btn_close = button(*art_, "btn_close");
}

GuildEditWindow::~GuildEditWindow() = default;

void GuildEditWindow::destory() {
    for (auto* b : {&_btn_chongzhi, &_btn_quxiao, &_btn_close}) drop(*b);
    // art_ is an owning reference of its own. Left set, it would keep the clip alive for as long
    // as the window object exists.
    art_.reset();
    _WindowBase::destory();
}

BangJiesanWindow::BangJiesanWindow(ui::WindowParams params) : GuildEditWindow(std::move(params), ART_CLASS) {
    // Passes 0 where MimaXiugaiWindow passes its MaxNum of 6 for a field of the same art name, so
    // a change to that constant does not reach this window.
    _fnt_pswd_old = guild::input(*art_, "fnt_pswd_old", 0, true);
}

BangJiesanWindow::~BangJiesanWindow() = default;

void BangJiesanWindow::destory() {
    drop(_fnt_pswd_old);
    // The derived field is dropped before this call, while art_ still holds the clip the field
    // came from.
    GuildEditWindow::destory();
}

MimaXiugaiWindow::MimaXiugaiWindow(ui::WindowParams params) : GuildEditWindow(std::move(params), ART_CLASS) {
    // The base constructor has already set art_ here. All three fields take the same limit and
    // flag, so they have to be changed together if a password is to fit each of them.
    _fnt_pswd_old = guild::input(*art_, "fnt_pswd_old", MaxNum, true);
    _fnt_pswd_new = guild::input(*art_, "fnt_pswd_new", MaxNum, true);
    _fnt_pswd_sure = guild::input(*art_, "fnt_pswd_sure", MaxNum, true);
}

MimaXiugaiWindow::~MimaXiugaiWindow() = default;

void MimaXiugaiWindow::destory() {
    for (auto* field : {&_fnt_pswd_old, &_fnt_pswd_new, &_fnt_pswd_sure}) drop(*field);
    GuildEditWindow::destory();
}

BanghuiGonggaoWindow::BanghuiGonggaoWindow(ui::WindowParams params)
    : GuildEditWindow(std::move(params), ART_CLASS) {
    _fnt_shuru_xuanyan = guild::input(*art_, "fnt_shuru_xuanyan", MaxGonggaoNum);
}

BanghuiGonggaoWindow::~BanghuiGonggaoWindow() = default;

void BanghuiGonggaoWindow::destory() {
    drop(_fnt_shuru_xuanyan);
    GuildEditWindow::destory();
}

BanghuiXuanyanWindow::BanghuiXuanyanWindow(ui::WindowParams params)
    : GuildEditWindow(std::move(params), ART_CLASS) {
    // The string is the child's name in the art and has to stay as the art spells it, even though
    // it does not match the window's class name.
    _fnt_shuru_gonggao = guild::input(*art_, "fnt_shuru_gonggao", MaxNum);
}

BanghuiXuanyanWindow::~BanghuiXuanyanWindow() = default;

void BanghuiXuanyanWindow::destory() {
    drop(_fnt_shuru_gonggao);
    GuildEditWindow::destory();
}

}  // namespace view
