/*
 * Creates a McTuoyi clip for each holder and wraps its named children. destory ends the text and
 * position wrappers, while the art clips stay until the holder itself goes.
 */
#include "battle/TuyiMovieControl.h"

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/GradualText.h"
#include "ui/Position.h"

namespace battle {

TuyiMovieControl::TuyiMovieControl() {
    _mcTuyi = rt::ClipLibrary::create("McTuoyi");
    _mcTuyi->stop();
    _pos1 = ui::Position::wrap(*ui::artChild(*_mcTuyi, "pos_1"));
    _pos2 = ui::Position::wrap(*ui::artChild(*_mcTuyi, "pos_2"));
    _fnt_talk = std::make_shared<ui::GradualText>(ui::artChild<rt::TextField>(*_mcTuyi, "fnt_talk"));
    _mc_tuo = ui::artChild<rt::MovieClip>(*_mcTuyi, "mc_tuo");
    _mc_taoxin = ui::artChild<rt::MovieClip>(*_mcTuyi, "mc_taoxin");
    for (auto* clip : {&_mc_tuo, &_mc_taoxin}) {
        (*clip)->gotoAndStop(1);
        (*clip)->setVisible(false);
    }
}

TuyiMovieControl::~TuyiMovieControl() = default;

// The null checks together with the resets make a second call do nothing. _mcTuyi, _mc_tuo and
// _mc_taoxin are not touched.
void TuyiMovieControl::destory() {
    if (_fnt_talk) _fnt_talk->destory();
    if (_pos1) _pos1->destory();
    if (_pos2) _pos2->destory();
    _fnt_talk.reset();
    _pos1.reset();
    _pos2.reset();
}

}  // namespace battle
