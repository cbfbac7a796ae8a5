// The start effect of a battle: a blade light crosses the start clip, its
// two halves jump apart and glide away while the burst and the slash play,
// then the effect reports its end and takes its clips off the screen.
#pragma once

#include <memory>

#include "runtime/Signal.h"

namespace rt {
class MovieClip;
class Timeline;
}  // namespace rt

namespace battle {

class BattleStartMovie : public std::enable_shared_from_this<BattleStartMovie> {
public:
    // Takes the clips from the screen art and hides the light, the slash and
    // the burst, each stopped at its first frame.
    explicit BattleStartMovie(rt::MovieClip& sceneFight);
    ~BattleStartMovie();

    // When the light starts, after the call.
    static constexpr double kLightDelay = 5.0 / 24 + 0.01;
    static constexpr double kFps = 24;

    // Lays the effect out on a timeline that runs at once.
    void showEffect();
    // Its length from showEffect to effectComplete_SN, from the clips' frame counts.
    double effectLength() const;
    // Drops every listener of the signal, stops the timeline and takes the
    // halves, the light, the slash and the burst off the screen.
    void destroy();

    rt::Signal<> effectComplete_SN;

    std::shared_ptr<rt::MovieClip> _mc_kaizhan_up;
    std::shared_ptr<rt::MovieClip> _mc_kaizhan_down;
    std::shared_ptr<rt::MovieClip> _mc_daoguang;
    std::shared_ptr<rt::MovieClip> _mc_baozha;
    std::shared_ptr<rt::MovieClip> _mc_zhan;
    const std::shared_ptr<rt::Timeline>& timeline() const { return timeline_; }

private:
    std::shared_ptr<rt::Timeline> timeline_;
};

}  // namespace battle
