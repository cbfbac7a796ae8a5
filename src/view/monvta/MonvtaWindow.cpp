/*
 * Builds the main tower window from its art and holds the widgets; it has no game logic, and the
 * mediator drives it through the widgets. Children come either as wrapped widgets or as bare
 * clips, and destory lets go of both before the base's own teardown. The installer at the end
 * makes the window known by name.
 */
#include "view/monvta/MonvtaWindow.h"

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/ButtonMax.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "view/common/WindowLinks.h"

namespace view {

namespace {

using ui::art::button;
using ui::art::field;
using ui::art::release;

}  // namespace

MonvtaWindow::MonvtaWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _mc_tiaozhan = ui::artChild<rt::MovieClip>(*art, "mc_tiaozhan");
    // The dotted path reaches a child inside mc_tiaozhan; the same form finds fnt_num, and
    // fnt_time inside mc_time.
    _pos_card = ui::Position::wrap(*ui::artChild(*art, "mc_tiaozhan.pos_card"));
    _fnt_num = field(*art, "mc_tiaozhan.fnt_num");
    _fnt_money = field(*art, "fnt_money");
    _mc_xiayiceng = ui::artChild<rt::MovieClip>(*art, "mc_xiayiceng");
    // The two tap areas take taps as a whole.
    _mc_tiaozhan->setMouseChildren(false);
    _mc_xiayiceng->setMouseChildren(false);
    _btn_lingqu = button(*art, "btn_lingqu");
    _btn_chakan = button(*art, "btn_chakan");
    _btn_paiming = button(*art, "btn_paiming");
    _btn_chongzhi = button(*art, "btn_chongzhi");
    _fnt_cishu = field(*art, "fnt_cishu");
    _btn_saodang = ui::ButtonMax::create(ui::artChild<rt::MovieClip>(*art, "btn_saodang"));
    _mc_time = ui::artChild<rt::MovieClip>(*art, "mc_time");
    _fnt_time = field(*art, "mc_time.fnt_time");
    _mc_guochang = ui::artChild<rt::MovieClip>(*art, "mc_guochang");
    // The clip itself takes no taps, so it does not catch those meant for what lies beneath it.
    _mc_guochang->setMouseEnabled(false);
    _btn_close = button(*art, "btn_close");
}

MonvtaWindow::~MonvtaWindow() = default;

bool MonvtaWindow::fromBattle() const {
    // get returns a pointer, null when there is no such parameter, so a window opened without it
    // counts as not from battle.
    const bool* flag = _params.get<bool>("fromBattle");
    return flag && *flag;
}

void MonvtaWindow::destory() {
    release(_pos_card);
    release(_fnt_num);
    release(_fnt_money);
    release(_btn_lingqu);
    release(_btn_chakan);
    release(_btn_paiming);
    release(_btn_chongzhi);
    release(_fnt_cishu);
    release(_btn_saodang);
    release(_fnt_time);
    release(_btn_close);
    // Bare clips have no wrapper to release; dropping the reference is enough.
    _mc_tiaozhan.reset();
    _mc_xiayiceng.reset();
    _mc_time.reset();
    _mc_guochang.reset();
    _WindowBase::destory();
}

// The name is linked only once this has run, so call it before anything looks the window up by
// name.
void installMonvtaWindows() {
    WindowLinks::add<MonvtaWindow>("MonvtaWindow");
}

}  // namespace view
