/*
 * Builds the re-roll window: it keeps the piece it was opened with and binds the many text fields
 * and buttons of its clip by name. openFor wraps the piece as the whole parameter, and the
 * constructor unwraps it by the same type. No figures are worked out and no taps are handled here;
 * MDI_EquipXilian reads the piece through equipData and uses the public parts.
 */
#include "view/zhuangbei/EquipXilianWindow.h"

#include <string>
#include <utility>

#include "models/EquipData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/WindowManager.h"

namespace view {

namespace {

using ui::art::namedButton;

}  // namespace

void EquipXilianWindow::openFor(std::shared_ptr<models::EquipData> piece) {
    ui::WindowManager::getWindowByClass<EquipXilianWindow>(ui::WindowParams::whole(std::move(piece)))->open();
}

EquipXilianWindow::EquipXilianWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    // The type asked for must stay the one openFor wraps. If nothing matches, or the pointer held
    // is null, data_ stays null.
    if (const auto* held = _params.as<std::shared_ptr<models::EquipData>>()) data_ = *held;
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    const auto text = [&art](const std::string& name) { return ui::artChild<rt::TextField>(*art, name); };
    _pos_zhuangbei = ui::Position::wrap(*ui::artChild(*art, "pos_zhuangbei"));
    _fnt_name = text("fnt_name");
    _fnt_desc = text("fnt_desc");
    _fnt_lv = text("fnt_lv");
    _fnt_lv_desc = text("fnt_lv_desc");
    _fnt_shuxing = text("fnt_shuxing");
    _fnt_num = text("fnt_num");
    for (int i = 0; i < Stats; ++i) {
        // Index 0 binds "fnt_shuxing1", "fnt_num1" and "fnt_num1_max". The names without a number
        // are separate fields, bound outside the loop.
        const std::string n = std::to_string(i + 1);
        _fnt_shuxing_n[i] = text("fnt_shuxing" + n);
        _fnt_num_n[i] = text("fnt_num" + n);
        _fnt_num_n_max[i] = text("fnt_num" + n + "_max");
    }
    _fnt_num_max = text("fnt_num_max");
    _fnt_num_shengyu = text("fnt_num_shengyu");
    for (int i = 0; i < Ways; ++i) {
        // A way's stone count and its button share one index: index 0 is "fnt_xilianshi1" with
        // "btn_1".
        const std::string n = std::to_string(i + 1);
        _fnt_xilianshi_n[i] = text("fnt_xilianshi" + n);
        _btn_way[i] = namedButton(*art, "btn_" + n);
    }
    _fnt_money = text("fnt_money");
    _fnt_cash = text("fnt_cash");
    _fnt_xilianshi_all = text("fnt_xilianshi_all");
    _btn_xilian = namedButton(*art, "btn_xilian");
    _btn_tihuan = namedButton(*art, "btn_tihuan");
    _btn_xilian2 = namedButton(*art, "btn_xilian2");
    _btn_lianhua = namedButton(*art, "btn_lianhua");
    _btn_close = namedButton(*art, "btn_close");
}

EquipXilianWindow::~EquipXilianWindow() = default;

void EquipXilianWindow::destory() {
    for (auto& button : _btn_way) {
        if (button) button->destory();
        button.reset();
    }
    for (auto* button : {&_btn_xilian, &_btn_tihuan, &_btn_xilian2, &_btn_lianhua, &_btn_close}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    if (_pos_zhuangbei) _pos_zhuangbei->destory();
    _pos_zhuangbei.reset();
    // equipData returns a reference to this member, so a caller that needs the piece after
    // teardown must hold its own copy of the pointer.
    data_.reset();
    _WindowBase::destory();
}

}  // namespace view
