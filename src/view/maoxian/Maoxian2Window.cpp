/*
 * Builds the stage window and reads which chapter and middle stage it was opened for. The ids are
 * plain data for the mediator, which looks up the chapter and fills the lists, bars and texts made
 * here. Widgets that rest on others are created after them and released before them. The install
 * function at the end registers the window by name, so that other features can close it through a
 * link.
 */
#include "view/maoxian/Maoxian2Window.h"

#include <utility>

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollControllerMax.h"
#include "view/common/FeatureLinks.h"
#include "view/common/WindowLinks.h"
#include "view/maoxian/Zhuanpan.h"

namespace view {

namespace {

std::shared_ptr<ui::FontField> field(const rt::DisplayObjectContainer& art, const std::string& name) {
    return ui::FontField::create(ui::artChild<rt::TextField>(art, name));
}

// Accepts an id stored as a 32-bit or a 64-bit integer and gives -1 when the key holds neither. A
// window opened with just a "bid" therefore has zhongguanId -1.
std::int32_t idParam(const ui::WindowParams& params, const std::string& key) {
    if (const auto* id = params.get<std::int32_t>(key)) return *id;
    if (const auto* id = params.get<std::int64_t>(key)) return static_cast<std::int32_t>(*id);
    return -1;
}

}  // namespace

Maoxian2Window::Maoxian2Window(ui::WindowParams params) : ui::_WindowBase(std::move(params)) {
    _uiStatus = ui::BarStatus::make(false, false, false);
    // Reads _params, not params, because the argument was already moved into the base class.
    daguanId = idParam(_params, "bid");
    zhongguanId = idParam(_params, "zid");
    art_ = rt::ClipLibrary::create(ART_CLASS);
    _scene = art_;
    const auto& art = *art_;
    _fnt_level = field(art, "fnt_level");
    _fnt_exp = field(art, "fnt_exp");
    // The bar shares _fnt_exp with the window, so the field has to exist first; the courage bar
    // below does the same with _fnt_yongqi.
    _pro_exp = std::make_shared<ui::ProgressManager>(ui::artChild<rt::MovieClip>(art, "prg_exp"), _fnt_exp);
    _fnt_yongqi = field(art, "fnt_yongqi");
    _pro_yongqi =
        std::make_shared<ui::ProgressManager>(ui::artChild<rt::MovieClip>(art, "prg_yongqi"), _fnt_yongqi);
    _fnt_money = field(art, "fnt_money");
    _fnt_cash = field(art, "fnt_cash");
    _fnt_chika_num = field(art, "fnt_chika_num");
    _btn_add = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_add"));
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_close"));
    _pos_maoxian2 = ui::Position::wrap(*ui::artChild(art, "pos_maoxian2"));
    _pos_maoxian3 = ui::Position::wrap(*ui::artChild(art, "pos_maoxian3"));
    _scrol_zhongguan = ui::ScrollControllerMax::create(_pos_maoxian2, ui::ScrollControllerMax::HORIZONTAL);
    _scrol_xiaoguan = ui::ScrollControllerMax::create(_pos_maoxian3, ui::ScrollControllerMax::VERTICAL, true);
    _zhuangPan = std::make_unique<Zhuanpan>(ui::artChild<rt::MovieClip>(art, "mc_zhuanpan"));
}

Maoxian2Window::~Maoxian2Window() = default;

void Maoxian2Window::destory() {
    if (_zhuangPan) _zhuangPan->destory();
    _zhuangPan.reset();
    // The bars go before the texts they were given.
    for (auto* bar : {&_pro_exp, &_pro_yongqi}) {
        if (*bar) (*bar)->destory();
        bar->reset();
    }
    for (auto* text : {&_fnt_level, &_fnt_exp, &_fnt_yongqi, &_fnt_money, &_fnt_cash, &_fnt_chika_num}) {
        if (*text) (*text)->destory();
        text->reset();
    }
    for (auto* button : {&_btn_add, &_btn_close}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    // Lists before positions, as each list was built on one of them.
    for (auto* list : {&_scrol_zhongguan, &_scrol_xiaoguan}) {
        if (*list) (*list)->destory();
        list->reset();
    }
    for (auto* position : {&_pos_maoxian2, &_pos_maoxian3}) {
        if (*position) (*position)->destory();
        position->reset();
    }
    ui::_WindowBase::destory();
}

void installMaoxian2Window() {
    WindowLinks::add<Maoxian2Window>("Maoxian2Window");
    // The lambda captures no window, just the name, which must stay equal to the one registered
    // above.
    FeatureLinks::instance().closeAdventureStageWindow = [] { WindowLinks::close("Maoxian2Window"); };
}

}  // namespace view
