// The battle screen: lays the screen art out on the four battle layers,
// shows both sides' names, counters, portrait strips and attribute panels,
// plays the entry sequence and the start effect, then asks the replay for
// one step at a time and plays the step's animations on one timeline per
// step, until the replay ends or the player skips.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/ListenerKey.h"

namespace rt {
class DelayedCall;
class Event;
class MovieClip;
class Timeline;
class Tween;
}  // namespace rt
namespace ui {
class Button;
class FontField;
class Position;
}  // namespace ui

namespace battle {

class ActionShow;
class BattleAction;
class BattleActionControl;
class BattleStartMovie;
class BTKapai;
class BTShuxingProxy;
class BTTouxinagBar;
class SkillBagProxyNew;
class TuyiMovieControl;

class SceneFightProxy : public std::enable_shared_from_this<SceneFightProxy> {
public:
    // The gaps of the screen, in seconds of real time.
    static constexpr double kStartClipFade = 0.5;
    static constexpr double kAutoStartDelay = 1.5;
    static constexpr double kSkipShowDelay = 1;
    static constexpr double kSlotGap = 0.2;
    static constexpr double kEmptyStepWait = 1;
    static constexpr int kStartClipFps = 8;

    static std::shared_ptr<SceneFightProxy> create();
    ~SceneFightProxy();
    SceneFightProxy(const SceneFightProxy&) = delete;
    SceneFightProxy& operator=(const SceneFightProxy&) = delete;

    // Builds the screen on the battle layers, loads both sides and starts the
    // entry sequence. The replay comes from the battle manager.
    void init();
    // Stops every pending callback and tween of the screen and releases its
    // views; the layers are emptied by the battle manager afterwards.
    void destory();

    // What the action animations use.
    const std::shared_ptr<BTKapai>& curUpKapai() const { return _curUpKapai; }
    const std::shared_ptr<BTKapai>& curDownKapai() const { return _curDownKapai; }
    const std::shared_ptr<ui::Position>& pos_kapai_up() const { return _pos_kapai_up; }
    const std::shared_ptr<ui::Position>& pos_kapai_down() const { return _pos_kapai_down; }
    const std::shared_ptr<BTTouxinagBar>& upTouxiangBar() const { return _upTouxiangBar; }
    const std::shared_ptr<BTTouxinagBar>& downTouxiangBar() const { return _downTouxiangBar; }
    const std::shared_ptr<BTShuxingProxy>& shuxinProxyUp() const { return _shuxinProxyUp; }
    const std::shared_ptr<BTShuxingProxy>& shuxinProxyDown() const { return _shuxinProxyDown; }
    const std::shared_ptr<SkillBagProxyNew>& skillBagProxy() const { return _skillBagProxy; }
    const std::shared_ptr<rt::MovieClip>& mc_dandao() const { return _mc_dandao; }
    double dandaoRotate() const { return _dandaoRotate; }
    // The clothes-burst holder, made on the first call.
    const std::shared_ptr<TuyiMovieControl>& baoyiMovie();
    // The top mark when the acting card attacks from the bottom, else the
    // bottom mark: shown and played once at int(30 / timeScale) fps.
    void showKezhi(bool isGongji, double timeScale);
    // Both marks back on their first frame, hidden.
    void hideKezhiMovie();
    void hideTiaoguoBtn();

    // The screen's state, as tests and the walk read it.
    const std::shared_ptr<rt::MovieClip>& sceneArt() const { return _sceneFight; }
    const std::shared_ptr<rt::MovieClip>& startClip() const { return _mv_kaishi; }
    const std::shared_ptr<ui::Button>& skipButton() const { return _btn_tiaoguo; }
    const std::shared_ptr<ui::FontField>& nameUp() const { return _fnt_name_up; }
    const std::shared_ptr<ui::FontField>& nameDown() const { return _fnt_name_down; }
    const std::shared_ptr<ui::FontField>& numUp() const { return _fnt_num_up; }
    const std::shared_ptr<ui::FontField>& numDown() const { return _fnt_num_down; }
    const std::shared_ptr<rt::MovieClip>& markUp() const { return _mc_ke_up; }
    const std::shared_ptr<rt::MovieClip>& markDown() const { return _mc_ke_down; }
    const std::shared_ptr<BattleStartMovie>& startMovie() const { return _startMovie; }
    const std::shared_ptr<rt::Timeline>& stepTimeline() const { return timeMax; }
    const std::shared_ptr<rt::Timeline>& entryTimeline() const { return enterTimeline_; }
    bool readyToStart() const { return _readyToStartFlag; }
    bool finished() const { return _finishFlag; }
    bool destroyed() const { return destroyed_; }
    // Steps laid out so far (each with at least one action).
    int stepsLaidOut() const { return steps_; }
    std::int32_t zhudongCards() const { return _zhudongCards; }
    std::int32_t beidongCards() const { return _beidongCards; }

private:
    SceneFightProxy() = default;

    void loadData();
    void enterSequence();
    void onFadeComplete();
    void onStartTap(rt::Event& e);
    void reallyStartGame();
    void actionStart();
    void actionGO();
    void actionFinish();
    void onSkip(rt::Event& e);
    void discardStep();
    // Builds and places the step's animations; false when none came back.
    bool layOutStep(const std::vector<std::shared_ptr<BattleAction>>& actions);
    void countEntry(bool gongji);

    std::shared_ptr<BattleActionControl> actionControl;
    std::shared_ptr<rt::MovieClip> _sceneFight;
    std::shared_ptr<rt::Timeline> timeMax;
    // The animations of the step on screen: released when the step is discarded.
    std::vector<std::shared_ptr<ActionShow>> stepShows_;
    std::shared_ptr<rt::Timeline> enterTimeline_;
    std::shared_ptr<BTTouxinagBar> _upTouxiangBar;
    std::shared_ptr<BTTouxinagBar> _downTouxiangBar;
    std::shared_ptr<BTShuxingProxy> _shuxinProxyUp;
    std::shared_ptr<BTShuxingProxy> _shuxinProxyDown;
    std::shared_ptr<BTKapai> _curUpKapai;
    std::shared_ptr<BTKapai> _curDownKapai;
    std::shared_ptr<ui::Position> _pos_touxiang_up;
    std::shared_ptr<ui::Position> _pos_touxiang_down;
    std::shared_ptr<ui::Position> _pos_kapai_up;
    std::shared_ptr<ui::Position> _pos_kapai_down;
    std::shared_ptr<ui::FontField> _fnt_name_up;
    std::shared_ptr<ui::FontField> _fnt_name_down;
    std::shared_ptr<ui::FontField> _fnt_num_up;
    std::shared_ptr<ui::FontField> _fnt_num_down;
    std::shared_ptr<ui::Button> _btn_tiaoguo;
    std::shared_ptr<rt::MovieClip> _mv_kaishi;
    std::shared_ptr<BattleStartMovie> _startMovie;
    std::shared_ptr<SkillBagProxyNew> _skillBagProxy;
    std::shared_ptr<rt::MovieClip> _mc_ke_up;
    std::shared_ptr<rt::MovieClip> _mc_ke_down;
    std::shared_ptr<rt::MovieClip> _mc_dandao;
    double _dandaoRotate = 0;
    std::shared_ptr<TuyiMovieControl> _tuyiControl;
    std::shared_ptr<rt::DelayedCall> startCall_;
    std::shared_ptr<rt::DelayedCall> stepWait_;
    std::shared_ptr<rt::Tween> skipTween_;
    rt::ListenerKey finishKey_;
    std::int32_t _zhudongCards = 0;
    std::int32_t _beidongCards = 0;
    bool _readyToStartFlag = false;
    bool _finishFlag = false;
    bool destroyed_ = false;
    int steps_ = 0;
};

}  // namespace battle
