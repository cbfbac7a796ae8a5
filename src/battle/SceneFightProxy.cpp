/*
 * Runs the battle screen as a chain of callbacks. init spreads the art over the layers and ends in
 * the entry timeline; its fade opens input, a tap or a timer calls reallyStartGame, and the end of
 * the start effect calls actionStart. From there actionGO fetches a step, layOutStep builds its
 * timeline, and that timeline's completion calls actionGO again. The timeline and delay callbacks
 * hold the screen weakly, and destroyed_ and _finishFlag are what break the chain.
 */
#include "battle/SceneFightProxy.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/ActionShow.h"
#include "battle/BTKapai.h"
#include "battle/BTShuxingProxy.h"
#include "battle/BTTouxinagBar.h"
#include "battle/BattleActionControl.h"
#include "battle/BattleEnity.h"
#include "battle/BattleLayerControl.h"
#include "battle/BattleManager.h"
#include "battle/BattleStartMovie.h"
#include "battle/EnityList.h"
#include "battle/SkillBagProxyNew.h"
#include "battle/TuyiMovieControl.h"
#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "global/PlayerGuideManager.h"
#include "runtime/ClipLibrary.h"
#include "runtime/DelayedCall.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "util/ClipControl.h"

namespace battle {

namespace {

// Moves a child of the art onto a layer; the layers and the art share the
// battle root's origin, so the child keeps its drawn place.
template <class T>
std::shared_ptr<T> moveTo(rt::MovieClip& art, const std::string& name, rt::DisplayObjectContainer& layer) {
    auto child = ui::artChild<T>(art, name);
    layer.addChild(child);
    return child;
}

std::string counterText(std::int32_t shown, std::size_t total) {
    return std::to_string(shown) + "/" + std::to_string(total);
}

}  // namespace

// The constructor is private, so make_shared can't reach it. The screen must be owned by a
// shared_ptr, because its callbacks rely on weak_from_this and actionGO on shared_from_this.
std::shared_ptr<SceneFightProxy> SceneFightProxy::create() {
    return std::shared_ptr<SceneFightProxy>(new SceneFightProxy());
}

SceneFightProxy::~SceneFightProxy() = default;

// The battle manager must already hold the replay and the four layers must exist, since both are
// used here without a check.
void SceneFightProxy::init() {
    actionControl = BattleManager::instance().actionControl();
    _sceneFight = rt::ClipLibrary::create("SceneFight_BT");
    _sceneFight->stop();
    _skillBagProxy = std::make_shared<SkillBagProxyNew>(*_sceneFight);
    _startMovie = std::make_shared<BattleStartMovie>(*_sceneFight);

    // This clip is taken out of the art and kept by the screen alone for the action animations.
    // Its rotation on the first frame is saved, so that it can still be read after an animation
    // has turned the clip.
    _mc_dandao = ui::artChild<rt::MovieClip>(*_sceneFight, "mc_dandao");
    _mc_dandao->gotoAndStop(1);
    _sceneFight->removeChild(*_mc_dandao);
    _dandaoRotate = _mc_dandao->rotation();

    auto& back = *BattleLayerControl::backLayer;
    auto& cards = *BattleLayerControl::cardLayer;
    auto& effects = *BattleLayerControl::effectLayer;
    auto& buttons = *BattleLayerControl::buttonLayer;
    back.addChild(_sceneFight);
    auto touxiangDown = moveTo<rt::DisplayObject>(*_sceneFight, "pos_touxiang_down", cards);
    auto touxiangUp = moveTo<rt::DisplayObject>(*_sceneFight, "pos_touxiang_up", cards);
    auto kapaiUp = moveTo<rt::DisplayObject>(*_sceneFight, "pos_kapai_up", cards);
    auto kapaiDown = moveTo<rt::DisplayObject>(*_sceneFight, "pos_kapai_down", cards);
    auto shuxingDown = moveTo<rt::MovieClip>(*_sceneFight, "mc_shuxing_down", cards);
    auto shuxingUp = moveTo<rt::MovieClip>(*_sceneFight, "mc_shuxing_up", cards);
    _mv_kaishi = moveTo<rt::MovieClip>(*_sceneFight, "mv_kaishi", buttons);
    auto skipClip = moveTo<rt::MovieClip>(*_sceneFight, "btn_tiaoguo", buttons);

    // The marks wait hidden on their first frame until showKezhi plays one. The loop goes over
    // pointers to the members, so it works on the members themselves without copying them.
    _mc_ke_down = ui::artChild<rt::MovieClip>(*_sceneFight, "mc_ke2");
    _mc_ke_up = ui::artChild<rt::MovieClip>(*_sceneFight, "mc_ke1");
    for (auto* mark : {&_mc_ke_down, &_mc_ke_up}) {
        (*mark)->gotoAndStop(1);
        (*mark)->setVisible(false);
        effects.addChild(*mark);
    }

    _pos_touxiang_up = ui::Position::wrap(*touxiangUp);
    _pos_touxiang_down = ui::Position::wrap(*touxiangDown);
    _pos_kapai_up = ui::Position::wrap(*kapaiUp);
    _pos_kapai_down = ui::Position::wrap(*kapaiDown);
    _fnt_name_up = ui::FontField::create(ui::artChild<rt::TextField>(*_sceneFight, "fnt_name_up"));
    _fnt_name_down = ui::FontField::create(ui::artChild<rt::TextField>(*_sceneFight, "fnt_name_down"));
    _fnt_num_up = ui::FontField::create(ui::artChild<rt::TextField>(*_sceneFight, "fnt_num_up"));
    _fnt_num_down = ui::FontField::create(ui::artChild<rt::TextField>(*_sceneFight, "fnt_num_down"));
    _btn_tiaoguo = ui::Button::create(skipClip);

    // The start clip's own loop runs on the frame clock, transparent at first.
    util::ClipControl::controlClip(_mv_kaishi, {}, kStartClipFps, 0);
    // The button stays hidden until the delay begun in reallyStartGame has run out.
    _btn_tiaoguo->setVisible(false);

    _shuxinProxyUp = std::make_shared<BTShuxingProxy>(shuxingUp);
    _shuxinProxyDown = std::make_shared<BTShuxingProxy>(shuxingDown);
    // Comes last because it fills the positions and text fields wrapped above, and goes straight
    // on to the entry sequence.
    loadData();
}

// The fangshou side is shown at the top and the jingong side at the bottom; countEntry keeps to
// the same pairing.
void SceneFightProxy::loadData() {
    const auto& fy = actionControl->fangshouList();
    const auto& jg = actionControl->jingongList();
    _upTouxiangBar = std::make_shared<BTTouxinagBar>(_pos_touxiang_up->rect().width, 1);
    _upTouxiangBar->setCardDataArray(fy->enityVect);
    _pos_touxiang_up->fillWithObject(_upTouxiangBar, false);
    _downTouxiangBar = std::make_shared<BTTouxinagBar>(_pos_touxiang_down->rect().width, -1);
    _downTouxiangBar->setCardDataArray(jg->enityVect);
    _pos_touxiang_down->fillWithObject(_downTouxiangBar, false);

    // Side names come from players (arena, plunder): always plain text.
    _fnt_name_up->setText(fy->userName);
    _fnt_name_down->setText(jg->userName);
    // Nobody has entered yet, so a side of five cards starts at "0/5"; countEntry takes over from
    // the first entry.
    _fnt_num_down->setText(counterText(_zhudongCards, jg->enityVect.size()));
    _fnt_num_up->setText(counterText(_beidongCards, fy->enityVect.size()));
    enterSequence();
}

// The start clip is transparent and deaf to input until the fade has ended, so a tap during the
// entry can't start the battle.
void SceneFightProxy::enterSequence() {
    _mv_kaishi->setAlpha(0);
    _mv_kaishi->setMouseEnabled(false);
    _mv_kaishi->setMouseChildren(false);

    rt::TimelineVars vars;
    vars.autoRemoveChildren = true;
    enterTimeline_ = rt::Timeline::create(vars);
    enterTimeline_->addLabel("start", 0);
    for (const auto& tween : _upTouxiangBar->enterBattle()) enterTimeline_->add(tween, "start");
    for (const auto& tween : _downTouxiangBar->enterBattle()) enterTimeline_->add(tween, "start");
    rt::TweenVars fade;
    std::weak_ptr<SceneFightProxy> weak = weak_from_this();
    fade.onComplete = [weak] {
        if (auto self = weak.lock()) self->onFadeComplete();
    };
    // The fade is placed one second before the end of what the timeline holds so far, so it
    // overlaps the tail of the portrait entry instead of waiting for it.
    enterTimeline_->add(rt::Tween::to(_mv_kaishi, kStartClipFade, {{"alpha", 1}}, fade),
                        rt::TimelinePosition::end(-1));
}

void SceneFightProxy::onFadeComplete() {
    if (destroyed_ || _readyToStartFlag) return;
    _mv_kaishi->setMouseEnabled(true);
    _mv_kaishi->setMouseChildren(true);
    _btn_tiaoguo->addEventListener(core::QorEvent::BUTTON_CLICK, this, &SceneFightProxy::onSkip);
    _mv_kaishi->addEventListener(core::QORTouchEvent::TOUCH_TAP, this, &SceneFightProxy::onStartTap);
    std::weak_ptr<SceneFightProxy> weak = weak_from_this();
    // The delay starts the battle if nobody taps. Both ways lead to reallyStartGame, where the
    // first one wins.
    startCall_ = rt::DelayedCall::create(kAutoStartDelay, [weak] {
        if (auto self = weak.lock()) self->reallyStartGame();
    });
}

void SceneFightProxy::onStartTap(rt::Event&) {
    reallyStartGame();
}

// Runs once: the flag turns away a second call, and the pending delay and the tap listener are
// dropped so that neither can fire later.
void SceneFightProxy::reallyStartGame() {
    if (_readyToStartFlag || destroyed_) return;
    _readyToStartFlag = true;
    if (startCall_) startCall_->kill();
    startCall_.reset();
    _mv_kaishi->setMouseEnabled(false);
    _mv_kaishi->setMouseChildren(false);
    _mv_kaishi->removeEventListener(core::QORTouchEvent::TOUCH_TAP, this, &SceneFightProxy::onStartTap);

    // Connected before the effect is shown, so that its completion is heard even if it comes at
    // once.
    _startMovie->effectComplete_SN.add(this, &SceneFightProxy::actionStart);
    _startMovie->showEffect();
    if (global::PlayerGuideManager::getInstance()._tutorialComplete) {
        rt::TweenVars vars;
        auto button = _btn_tiaoguo;
        vars.onComplete = [button] { button->setVisible(true); };
        // The tween goes to the alpha the button already has, so it changes nothing and serves as
        // a one-second timer whose completion shows the button. Being a tween, it can be killed by
        // hideTiaoguoBtn and destory before that.
        skipTween_ = rt::Tween::to(_btn_tiaoguo, kSkipShowDelay, {{"alpha", _btn_tiaoguo->alpha()}}, vars);
    }
}

void SceneFightProxy::actionStart() {
    if (destroyed_ || !actionControl) return;
    // The key is kept because destory needs it to take this handler, which holds a plain this, off
    // the signal.
    finishKey_ = actionControl->finishSN.add([this] { actionFinish(); });
    actionGO();
}

// Members are emptied before anything is torn down, so a nested call finds timeMax null and
// returns. The local step also keeps the timeline alive when this is reached from that timeline's
// own completion callback.
void SceneFightProxy::discardStep() {
    if (!timeMax) return;
    auto step = std::exchange(timeMax, nullptr);
    step->clear();
    step->kill();
    // The step has ended (or the screen goes): nothing of its animations is
    // still running, so those that kept themselves are released now.
    auto shows = std::exchange(stepShows_, {});
    for (const auto& show : shows)
        if (show->timeline) show->destory();
}

// Called by actionStart, by the end of a step's timeline and by the empty-step delay. A go()
// without actions is followed at once by the next one; actions that yield no animation wait
// kEmptyStepWait first. The loop therefore ends when go() returns actions or the replay finishes.
void SceneFightProxy::actionGO() {
    // The end of the replay removes the battle, and with it this screen,
    // inside go(): the screen and the replay stay alive to the end of this
    // call, and after go() only the finish flag is read.
    auto self = shared_from_this();
    // destory resets the member, so the local copy is what keeps the replay alive while go() is
    // still running.
    auto control = actionControl;
    if (stepWait_) {
        stepWait_->kill();
        stepWait_.reset();
    }
    while (true) {
        discardStep();
        if (_finishFlag || destroyed_ || !control) return;
        const auto actions = control->go();
        if (_finishFlag || destroyed_) return;
        if (actions.empty()) continue;
        if (!layOutStep(actions)) {
            std::weak_ptr<SceneFightProxy> weak = self;
            stepWait_ = rt::DelayedCall::create(kEmptyStepWait, [weak] {
                if (auto screen = weak.lock()) screen->actionGO();
            });
        }
        return;
    }
}

// Places each animation on one timeline. Those that can run together start at their slot, the
// others kSlotGap after the current end. The slot grows with every show, even one without a
// timeline: if the first and third of three shows are synchronized and the second has no timeline,
// they start at 0 and 0.4 seconds. The result is false when every createShow gave null.
bool SceneFightProxy::layOutStep(const std::vector<std::shared_ptr<BattleAction>>& actions) {
    rt::TimelineVars vars;
    vars.autoRemoveChildren = true;
    std::weak_ptr<SceneFightProxy> weak = weak_from_this();
    vars.onComplete = [weak] {
        if (auto self = weak.lock()) self->actionGO();
    };
    timeMax = rt::Timeline::create(vars);
    // A local copy, because destory would clear timeMax if it were reached while the animations
    // are being made.
    auto step = timeMax;
    ++steps_;
    double slot = 0;
    bool any = false;
    for (const auto& action : actions) {
        auto show = ActionShow::createShow(action, *this, actionControl ? actionControl->roundTick() : -1);
        if (destroyed_)
            return true;  // an animation's maker may not leave the screen, but if it did: stop here
        if (!show) continue;
        stepShows_.push_back(show);
        any = true;
        // Each show replaces the current cards, so the next createShow in this step already sees
        // those of the show before it.
        _curDownKapai = show->jpKapai;
        _curUpKapai = show->fyKapai;
        if (show->timeline) {
            if (show->couldSynchronization)
                step->add(show->timeline, slot);
            else
                step->add(show->timeline, rt::TimelinePosition::end(kSlotGap));
        }
        slot += kSlotGap;
        if (show->isBirth) countEntry(show->isGongji);
    }
    return any;
}

// Counts an entry and shows how many cards the side had left including the one entering. With five
// cards the first entry gives 5 - 1 + 1, shown as "5/5", the second "4/5" and the fifth "1/5".
void SceneFightProxy::countEntry(bool gongji) {
    const auto& side = gongji ? actionControl->jingongList() : actionControl->fangshouList();
    const std::size_t total = side ? side->enityVect.size() : 0;
    std::int32_t& counter = gongji ? _zhudongCards : _beidongCards;
    ++counter;
    const auto left = static_cast<std::int32_t>(total) - counter + 1;
    (gongji ? _fnt_num_down : _fnt_num_up)->setText(counterText(left, total));
}

void SceneFightProxy::actionFinish() {
    // Set before leaving the battle, so that actionGO, which may still be inside go(), stops as
    // soon as that call returns.
    _finishFlag = true;
    enterFlash();
}

void SceneFightProxy::onSkip(rt::Event&) {
    auto self = shared_from_this();  // the return destroys this screen inside the click
    enterFlash();
}

const std::shared_ptr<TuyiMovieControl>& SceneFightProxy::baoyiMovie() {
    if (!_tuyiControl) _tuyiControl = std::make_shared<TuyiMovieControl>();
    return _tuyiControl;
}

void SceneFightProxy::showKezhi(bool isGongji, double timeScale) {
    const auto& mark = isGongji ? _mc_ke_up : _mc_ke_down;
    if (!mark) return;
    mark->setVisible(true);
    // A larger timeScale lowers the frame rate: 1 gives 30 fps and 2 gives 15.
    util::ClipControl::controlClip(mark, {}, static_cast<int>(30 / timeScale), 1);
}

void SceneFightProxy::hideKezhiMovie() {
    for (const auto* mark : {&_mc_ke_up, &_mc_ke_down}) {
        if (!*mark) continue;
        // The frame-rate control is stopped before the rewind; left running, it could move the
        // clip off its first frame again.
        util::ClipControl::stopControlMovie(**mark);
        (*mark)->gotoAndStop(1);
        (*mark)->setVisible(false);
    }
}

void SceneFightProxy::hideTiaoguoBtn() {
    // The pending tween would make the button visible on completion, so it is killed before
    // hiding.
    if (skipTween_) skipTween_->kill();
    if (_btn_tiaoguo) _btn_tiaoguo->setVisible(false);
}

// Safe to call twice, as the flag is set before any teardown and later calls return. Timelines,
// tweens and delays are stopped first, so that none of them fires into views released further
// down. lock() is used because it gives null, where shared_from_this would throw, if no shared
// owner is left.
void SceneFightProxy::destory() {
    if (destroyed_) return;
    destroyed_ = true;
    auto self = weak_from_this().lock();  // the manager may drop this screen while it tears down

    discardStep();
    if (enterTimeline_) enterTimeline_->kill();
    enterTimeline_.reset();
    if (_mv_kaishi) rt::Tween::killTweensOf(_mv_kaishi.get());
    if (_btn_tiaoguo) rt::Tween::killTweensOf(static_cast<rt::DisplayObject*>(_btn_tiaoguo.get()));
    if (skipTween_) skipTween_->kill();
    skipTween_.reset();
    if (startCall_) startCall_->kill();
    startCall_.reset();
    if (stepWait_) stepWait_->kill();
    stepWait_.reset();
    if (_mv_kaishi) util::ClipControl::stopControlMovie(*_mv_kaishi);
    for (const auto* mark : {&_mc_ke_up, &_mc_ke_down})
        if (*mark) util::ClipControl::stopControlMovie(**mark);
    // Has to come before actionControl is reset below, or the handler could no longer be reached.
    if (actionControl) actionControl->finishSN.remove(finishKey_);

    if (_tuyiControl) _tuyiControl->destory();
    _tuyiControl.reset();

    // init took this clip out of the art, so it is removed from whatever parent it has now.
    if (_mc_dandao) {
        if (auto* parent = _mc_dandao->parent()) parent->removeChild(*_mc_dandao);
        _mc_dandao->stop();
    }

    if (_startMovie) _startMovie->destroy();

    if (_curUpKapai) _curUpKapai->destory();
    if (_curDownKapai) _curDownKapai->destory();
    if (_upTouxiangBar) _upTouxiangBar->destory();
    if (_downTouxiangBar) _downTouxiangBar->destory();
    if (_shuxinProxyUp) _shuxinProxyUp->destory();
    if (_shuxinProxyDown) _shuxinProxyDown->destory();
    if (_skillBagProxy) _skillBagProxy->destory();

    // Matters when the screen goes before the battle has started; otherwise reallyStartGame has
    // already removed the listener.
    if (_mv_kaishi)
        _mv_kaishi->removeEventListener(core::QORTouchEvent::TOUCH_TAP, this, &SceneFightProxy::onStartTap);
    _sceneFight.reset();
    actionControl.reset();
    for (auto* pos : {&_pos_touxiang_up, &_pos_touxiang_down, &_pos_kapai_up, &_pos_kapai_down})
        if (*pos) (*pos)->destory();
    for (auto* text : {&_fnt_name_up, &_fnt_name_down, &_fnt_num_up, &_fnt_num_down})
        if (*text) (*text)->destory();
    if (_btn_tiaoguo) _btn_tiaoguo->destory();

    // destroyed_ stays true, so reallyStartGame still returns at its guard although this flag is
    // cleared.
    _readyToStartFlag = false;
}

}  // namespace battle
