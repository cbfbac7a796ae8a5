/*
 * Shows a loading bar that a tween drives from 0 to 100, and removes itself when two independent
 * signals have both arrived. The tween's end gives one, setMeassageComplete the other, and
 * checkBoth destroys the view on whichever comes last.
 */
#include "view/common/RefreshView.h"

#include <string>

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"
#include "ui/ArtError.h"
#include "ui/FontField.h"
#include "ui/ProgressManager.h"

namespace view {

RefreshView::RefreshView() {
    _clip = rt::ClipLibrary::create(ART_CLASS);
    _scene = _clip;
    _clip->setName(ART_CLASS);
    _fnt_prg_loading =
        ui::FontField::create(ui::artChild<rt::TextField>(*_clip, "mc_loading.fnt_prg_loading"));
    _prg_loading =
        std::make_shared<ui::ProgressManager>(ui::artChild<rt::MovieClip>(*_clip, "mc_loading.prg_loading"));
    _logo = ui::artChild<rt::MovieClip>(*_clip, "mc_loading.mc_logo");
    _logo->gotoAndStop(showDelloraLogo && showDelloraLogo() ? 2 : 1);
    // Comes last because setProgress writes to both the bar and the text, which must exist by
    // then.
    setProgress(0);
}

RefreshView::~RefreshView() {
    // The tween's callbacks hold a plain pointer to this view, so the tween must not outlive it.
    if (_tween) _tween->kill();
}

void RefreshView::setProgress(std::int32_t value) {
    _progress = value;
    _prg_loading->setProgress(value);
    _fnt_prg_loading->setText(std::to_string(value) + "%");
}

void RefreshView::showWait() {
    // The full value is set before the first progress, so that 0 to 100 is measured against 100.
    _prg_loading->setDevider(100);
    setProgress(0);
    rt::TweenVars vars;
    // Fractions are cut off, not rounded: 49.9 arrives at setProgress as 49 and shows as "49%".
    vars.rounding = rt::TweenRounding::truncate;
    vars.onComplete = [this] {
        _waitComplete = true;
        checkBoth();
    };
    if (_tween) _tween->kill();
    _tween =
        rt::Tween::to(rt::TweenTarget(this, {{"progress", rt::TweenProperty::of(this, &RefreshView::progress,
                                                                                &RefreshView::setProgress)}}),
                      WAIT_SECONDS, {{"progress", 100}}, vars);
}

void RefreshView::setMeassageComplete() {
    _messageComplete = true;
    checkBoth();
}

void RefreshView::checkBoth() {
    if (_waitComplete && _messageComplete) destory();
}

void RefreshView::destory() {
    // The flag is set before anything is released, so a call that comes back in during the
    // teardown returns here.
    if (_destroyed) return;
    _destroyed = true;
    // Alive to the end of this call, which may come from the view's own tween.
    std::shared_ptr<rt::DisplayObject> keep = shared_from_this();
    // The parent may hold the last other reference, so without `keep` this could delete the view
    // before the lines below run.
    if (rt::DisplayObjectContainer* owner = parent()) owner->removeChild(*this);
    if (_tween) {
        _tween->kill();
        _tween.reset();
    }
    _fnt_prg_loading->destory();
    _prg_loading->destory();
    ui::_McBase::destory();
}

}  // namespace view
