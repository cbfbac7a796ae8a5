/*
 * Builds the two maid windows from their art and takes them down again. Each constructor creates
 * the clip, keeps it as the scene and wraps its named children into the public widgets, setting no
 * texts itself. Each destory() releases the widgets first and the base last. The pointers are null
 * from then on, so code that can run after it has to test them, as playHuaban() does.
 */
#include "view/dongfu/NvpuWindow.h"

#include <string>

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"

namespace view {

namespace {

// A child missing from the art raises ui::ArtError in these helpers, so a window is either built
// whole or not at all.
std::shared_ptr<ui::FontField> field(const rt::DisplayObjectContainer& art, const std::string& name) {
    return ui::FontField::create(ui::artChild<rt::TextField>(art, name));
}

std::shared_ptr<ui::Button> button(const rt::DisplayObjectContainer& art, const std::string& name) {
    return ui::Button::create(ui::artChild<rt::MovieClip>(art, name));
}

// The comma fold works through the widgets in argument order. A null one is skipped and a
// destroyed one is reset, so a second pass over the same pointers does nothing.
template <class... F>
void destroyAll(F&... widgets) {
    ((widgets ? (widgets->destory(), widgets.reset()) : void()), ...);
}

}  // namespace

NvpuWindow::NvpuWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_songhua = button(*art, "btn_songhua");
    _btn_chanmian = button(*art, "btn_chanmian");
    _btn_shengji = button(*art, "btn_shengji");
    _btn_close = button(*art, "btn_close");
    _fnt_level = field(*art, "fnt_level");
    _fnt_cost_cash = field(*art, "fnt_cost_cash");
    _fnt_shouhuo_money = field(*art, "fnt_shouhuo_money");
    _fnt_VIP = field(*art, "fnt_VIP");
    _fnt_cishu = field(*art, "fnt_cishu");
    _fnt_huifutili = field(*art, "fnt_huifutili");
    _fnt_chanmian = field(*art, "fnt_chanmian");
    _fnt_lengque = field(*art, "fnt_lengque");
    _mc_huaban = ui::artChild<rt::MovieClip>(*art, "mc_huaban");
    _mc_taoxin = ui::artChild<rt::MovieClip>(*art, "mc_taoxin");
    // Both clips are parked on frame 1, so neither runs until it is told to play.
    _mc_huaban->gotoAndStop(1);
    _mc_taoxin->gotoAndStop(1);
    // The petals take no mouse input, so they cannot catch clicks meant for a button below them.
    _mc_huaban->setMouseEnabled(false);
    _mc_huaban->setMouseChildren(false);
    // The petals end on their last frame.
    std::weak_ptr<rt::MovieClip> petals = _mc_huaban;
    // The clip holds this script, so the capture is weak: a shared pointer here would make the
    // clip keep itself alive.
    _mc_huaban->addFrameScript(_mc_huaban->totalFrames(), [petals] {
        if (auto clip = petals.lock()) clip->stop();
    });
}

NvpuWindow::~NvpuWindow() = default;

void NvpuWindow::playHuaban() {
    // Restarts from frame 1 even if the petals are still falling; after destory() the pointer is
    // null and the call does nothing.
    if (_mc_huaban) _mc_huaban->gotoAndPlay(1);
}

void NvpuWindow::destory() {
    destroyAll(_btn_songhua, _btn_chanmian, _btn_shengji, _btn_close);
    destroyAll(_fnt_level, _fnt_cost_cash, _fnt_shouhuo_money, _fnt_VIP, _fnt_cishu, _fnt_huifutili,
               _fnt_chanmian, _fnt_lengque);
    // Dropping the pointer would not halt a clip that the art still holds, so it is stopped first.
    if (_mc_huaban) _mc_huaban->stop();
    _mc_huaban.reset();
    _mc_taoxin.reset();
    _WindowBase::destory();
}

NvpushengjiWindow::NvpushengjiWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_shengji = button(*art, "btn_shengji");
    _btn_shengji_cash = button(*art, "btn_shengji_cash");
    _btn_close = button(*art, "btn_close");
    _fnt_lv = field(*art, "fnt_lv");
    _fnt_lv_up = field(*art, "fnt_lv_up");
    _fnt_money_1 = field(*art, "fnt_money_1");
    _fnt_money_2 = field(*art, "fnt_money_2");
    _fnt_chanmian_1 = field(*art, "fnt_chanmian_1");
    _fnt_chanmian_2 = field(*art, "fnt_chanmian_2");
    _fnt_cost = field(*art, "fnt_cost");
    _fnt_cost_cash = field(*art, "fnt_cost_cash");
}

NvpushengjiWindow::~NvpushengjiWindow() = default;

void NvpushengjiWindow::destory() {
    destroyAll(_btn_shengji, _btn_shengji_cash, _btn_close);
    destroyAll(_fnt_lv, _fnt_lv_up, _fnt_money_1, _fnt_money_2, _fnt_chanmian_1, _fnt_chanmian_2, _fnt_cost,
               _fnt_cost_cash);
    // Comes last, once the widgets that wrap children of the scene are gone.
    _WindowBase::destory();
}

}  // namespace view
