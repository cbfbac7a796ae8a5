/*
 * Plays the opening effect of a battle as one timeline over clips borrowed from the screen art.
 * The constructor finds the clips and sets their first state, showEffect schedules every step at a
 * time computed from the frame counts, and the last step reports the end and then destroys the
 * effect. The object must be owned by a shared_ptr, because that last step reaches it through a
 * weak pointer.
 */
#include "battle/BattleStartMovie.h"

#include <algorithm>

#include "runtime/Ease.h"
#include "runtime/MovieClip.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"
#include "ui/ArtError.h"

namespace battle {

namespace {

// One pass through the clip's frames at 24 frames per second: frame k shows
// from (k - 1) / 24 s on.
std::shared_ptr<rt::Tween> playOnce(const std::shared_ptr<rt::MovieClip>& clip) {
    rt::TweenVars vars;
    vars.ease = rt::Ease::linear;
    // Truncation holds each frame until the next whole number is reached; rounding to nearest
    // would switch half a frame early.
    vars.rounding = rt::TweenRounding::truncate;
    // N frames have N - 1 steps between them, so 25 frames take 24 / 24 = 1 second.
    const int frames = clip->totalFrames();
    return rt::Tween::fromTo(clip, (frames - 1) / BattleStartMovie::kFps, {{"frame", 1}},
                             {{"frame", static_cast<double>(frames)}}, vars);
}

void takeOff(const std::shared_ptr<rt::MovieClip>& clip) {
    if (!clip) return;
    rt::Tween::killTweensOf(clip.get());
    clip->stop();
    // A clip without a parent skips the removal, so a second destroy, after a listener of
    // effectComplete_SN already ran one, finds nothing to detach.
    if (auto* parent = clip->parent()) parent->removeChild(*clip);
}

}  // namespace

BattleStartMovie::BattleStartMovie(rt::MovieClip& sceneFight) {
    auto start = ui::artChild<rt::MovieClip>(sceneFight, "mv_kaishi");
    _mc_kaizhan_up = ui::artChild<rt::MovieClip>(*start, "mc_kaizhan_up");
    _mc_kaizhan_down = ui::artChild<rt::MovieClip>(*start, "mc_kaizhan_down");
    _mc_daoguang = ui::artChild<rt::MovieClip>(*start, "mc_daoguang");
    _mc_baozha = ui::artChild<rt::MovieClip>(*start, "mc_baozha");
    _mc_zhan = ui::artChild<rt::MovieClip>(sceneFight, "mc_zhan");
    for (auto* clip : {&_mc_zhan, &_mc_daoguang, &_mc_baozha}) {
        (*clip)->gotoAndStop(1);
        (*clip)->setVisible(false);
    }
    _mc_kaizhan_up->stop();
    _mc_kaizhan_down->stop();
}

BattleStartMovie::~BattleStartMovie() = default;

double BattleStartMovie::effectLength() const {
    const int burst = std::max(_mc_baozha->totalFrames(), _mc_zhan->totalFrames());
    // Must match t3 in showEffect. With 12 light frames and a longest burst of 10: 5/24 + 0.01 +
    // 12/24 + 0.01 + 11/24, about 1.19 seconds.
    return kLightDelay + _mc_daoguang->totalFrames() / kFps + 0.01 + (burst + 1) / kFps;
}

void BattleStartMovie::showEffect() {
    if (!_mc_daoguang) return;
    if (timeline_) timeline_->kill();
    timeline_ = rt::Timeline::create();
    // Rest places are read once, and both the jump and the glide are measured from them: the upper
    // half ends 50 points off in x and y, not 10 + 50.
    const double upX = _mc_kaizhan_up->x();
    const double upY = _mc_kaizhan_up->y();
    const double downX = _mc_kaizhan_down->x();
    const double downY = _mc_kaizhan_down->y();
    const double t0 = kLightDelay;
    const double t1 = t0 + _mc_daoguang->totalFrames() / kFps;
    const double t2 = t1 + 0.01;
    const int burst = std::max(_mc_baozha->totalFrames(), _mc_zhan->totalFrames());
    // The longer clip reaches its last frame (burst - 1) / 24 s after t2, so that frame stays for
    // two more frame times before the end is reported.
    const double t3 = t2 + (burst + 1) / kFps;

    auto light = _mc_daoguang;
    timeline_->call([light] { light->setVisible(true); }, t0);
    timeline_->add(playOnce(light), t0);
    auto up = _mc_kaizhan_up;
    auto down = _mc_kaizhan_down;
    timeline_->call(
        [=] {
            up->setX(upX - 10);
            up->setY(upY - 10);
            down->setX(downX + 10);
            down->setY(downY + 10);
        },
        t1);
    timeline_->add(rt::Tween::to(up, 10 / kFps, {{"x", upX - 50}, {"y", upY - 50}}), t2);
    timeline_->add(rt::Tween::to(down, 10 / kFps, {{"x", downX + 50}, {"y", downY + 50}}), t2);
    auto slash = _mc_zhan;
    auto boom = _mc_baozha;
    timeline_->call(
        [slash, boom] {
            slash->setVisible(true);
            boom->setVisible(true);
        },
        t2);
    timeline_->add(playOnce(slash), t2);
    timeline_->add(playOnce(boom), t2);
    // A strong pointer here would form a cycle, as the effect owns the timeline and the timeline
    // holds this callback.
    std::weak_ptr<BattleStartMovie> weak = weak_from_this();
    timeline_->call(
        [weak] {
            auto self = weak.lock();  // the effect's listeners may tear the screen, and this effect, down
            if (!self) return;
            // Must precede destroy, which drops all listeners of this signal.
            self->effectComplete_SN.dispatch();
            self->destroy();
        },
        t3);
}

void BattleStartMovie::destroy() {
    effectComplete_SN.removeAll();
    if (timeline_) {
        timeline_->stop();
        timeline_->kill();
    }
    takeOff(_mc_kaizhan_up);
    takeOff(_mc_kaizhan_down);
    takeOff(_mc_daoguang);
    takeOff(_mc_zhan);
    takeOff(_mc_baozha);
}

}  // namespace battle
