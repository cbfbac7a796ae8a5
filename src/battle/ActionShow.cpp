/*
 * Turns a battle action into a timeline of tweens, calls and sounds. createShow() picks a subclass
 * by action type and skill xid, gives it the action, a timeline and the screen's cards, then runs
 * its show(). The subclasses compose their timelines from the shared builders here; the larger
 * ones start at the timeline's current end, so call order sets play order. Positions are measured
 * while building, whereas layers are looked up when a callback runs. The screen, the maker and the
 * names of missing clips are static and shared by the shows until reset().
 */
#include "battle/ActionShow.h"

#include <cmath>
#include <iostream>
#include <set>
#include <utility>

#include "battle/AShow_Baoji.h"
#include "battle/AShow_Baoyi.h"
#include "battle/AShow_Beidong.h"
#include "battle/AShow_Birth.h"
#include "battle/AShow_Die.h"
#include "battle/AShow_GainAttr.h"
#include "battle/AShow_Gongji.h"
#include "battle/AShow_KongxueFanji.h"
#include "battle/AShow_Meihuo.h"
#include "battle/AShow_Rebirth.h"
#include "battle/AShow_Sanbi.h"
#include "battle/AShow_Shixue.h"
#include "battle/AShow_Shuaijian.h"
#include "battle/AShow_Tuxi.h"
#include "battle/AShow_Xixue.h"
#include "battle/AttrText.h"
#include "battle/BTKapai.h"
#include "battle/BTShuxingProxy.h"
#include "battle/BTTouxinagBar.h"
#include "battle/BattleAction.h"
#include "battle/BattleEnity.h"
#include "battle/BattleLayerControl.h"
#include "battle/BattleSkill.h"
#include "battle/SceneFightProxy.h"
#include "battle/SkillBagProxyNew.h"
#include "battle/SkillText.h"
#include "battle/UserSkillHelper.h"
#include "core/Music.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Random.h"
#include "runtime/Sprite.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"
#include "ui/ImageBitmap.h"
#include "ui/Position.h"
#include "util/ClipControl.h"

namespace battle {

namespace {

constexpr double TS = ActionShow::TimeScale;

// A function-local static is built on first use, so this store and the ones below don't depend on
// the order in which files initialise their globals.
ActionShow::Maker& maker() {
    static ActionShow::Maker m;
    return m;
}

// Weak, so the shows don't keep a closed screen alive; proxy() then gives null and callers skip
// their screen work.
std::weak_ptr<SceneFightProxy>& screenRef() {
    static std::weak_ptr<SceneFightProxy> screen;
    return screen;
}

std::set<std::string>& missingClips() {
    static std::set<std::string> names;
    return names;
}

// Gives mainKapai() and minorKapai() something lasting to refer to when there is no action, since
// they return by reference.
const std::shared_ptr<BTKapai>& none() {
    static const std::shared_ptr<BTKapai> empty;
    return empty;
}

void removeFromParent(rt::DisplayObject& object) {
    if (auto* parent = object.parent()) parent->removeChild(object);
}

void addOnTop(rt::DisplayObjectContainer& parent, const std::shared_ptr<rt::DisplayObject>& child) {
    parent.addChild(child);  // adding again moves it to the top
}

// The sign that mirrors a horizontal move: a gongji card gets 1, the other side -1, and so does a
// card without enityData().
double sideOf(const BTKapai& card) {
    return card.enityData() && card.enityData()->isGongji ? 1 : -1;
}

// Reads the card's layout place, not its live x and y, which the tweens change. A card without a
// position yields a zero rectangle.
rt::Rectangle placeOf(const BTKapai& card) {
    return card.position() ? card.position()->rect() : rt::Rectangle{};
}

// Lets a delayed call test whether the parent still exists instead of holding a raw pointer. The
// result is empty for a null parent and for one not owned by a shared_ptr.
std::weak_ptr<rt::DisplayObjectContainer> weakContainer(rt::DisplayObjectContainer* parent) {
    if (!parent) return {};
    return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(parent->weak_from_this().lock());
}

// Null means the action has no show, and createShow() passes that on. Skills are told apart by
// xid, and several may share a show: 1002 to 1005 give AShow_GainAttr.
std::shared_ptr<ActionShow> choose(const BattleAction& action) {
    switch (action.type) {
        case BattleAction::AT_Die:
            return std::make_shared<AShow_Die>();
        case BattleAction::AT_Birth:
            return std::make_shared<AShow_Birth>();
        case BattleAction::AT_Baoyi:
            return std::make_shared<AShow_Baoyi>();
        case BattleAction::AT_Skill:
            break;
        default:
            return nullptr;
    }
    if (!action.skill) return nullptr;
    switch (action.skill->xid) {
        case 0:
            return std::make_shared<AShow_Gongji>();
        case 1:
            return std::make_shared<AShow_Baoji>();
        case 2:
            return std::make_shared<AShow_Sanbi>();
        case 1001:
            return std::make_shared<AShow_Tuxi>();
        case 1002:
        case 1003:
        case 1004:
        case 1005:
            return std::make_shared<AShow_GainAttr>();
        case 1006:
        case 1007:
        case 1008:
            return std::make_shared<AShow_Shuaijian>();
        case 1009:
            return std::make_shared<AShow_Meihuo>();
        case 1010:
            return std::make_shared<AShow_Xixue>();
        case 1011:
            return std::make_shared<AShow_Shixue>();
        case 1012:
            return std::make_shared<AShow_KongxueFanji>();
        case 1013:
            return std::make_shared<AShow_Rebirth>();
        case 2001:
        case 2002:
        case 2003:
            return std::make_shared<AShow_Beidong>();
        default:
            return nullptr;
    }
}

}  // namespace

// Something else may still hold the timeline, so it is killed here and not just released.
ActionShow::~ActionShow() {
    if (timeline) timeline->kill();
}

std::shared_ptr<ActionShow> ActionShow::createShow(const std::shared_ptr<BattleAction>& action,
                                                   SceneFightProxy& screen, std::int32_t roundTick) {
    // Stored before the maker runs, so proxy() also works for shows that an installed maker
    // builds.
    screenRef() = screen.weak_from_this();
    if (maker()) {
        const Maker m = maker();  // the maker may replace itself while it runs
        return m(action, screen, roundTick);
    }
    if (!action) return nullptr;
    auto show = choose(*action);
    if (!show) return nullptr;
    // The order matters: the show() methods return at once without a timeline and an action, and
    // the cards they animate come from setProxy().
    show->_action = action;
    show->_roundTick = roundTick;
    show->makeTimeline();
    show->setProxy(screen);
    show->show();
    return show;
}

void ActionShow::installMaker(Maker m) {
    maker() = std::move(m);
}

// Clears the static state, so createShow() goes back to choose(), proxy() gives null until the
// next show is created, and a missing clip is logged again.
void ActionShow::reset() {
    maker() = nullptr;
    screenRef().reset();
    missingClips().clear();
}

std::shared_ptr<SceneFightProxy> ActionShow::proxy() {
    return screenRef().lock();
}

void ActionShow::makeTimeline() {
    // Needs a show already owned by a shared_ptr. The show owns the timeline, so callbacks that
    // held the show strongly would form a cycle. Locking also keeps the show alive while
    // timeLineComplete() drops the timeline.
    std::weak_ptr<ActionShow> weak = weak_from_this();
    rt::TimelineVars vars;
    vars.onStart = [weak] {
        if (auto self = weak.lock()) self->timeLineStart();
    };
    vars.onComplete = [weak] {
        if (auto self = weak.lock()) self->timeLineComplete();
    };
    // Placed and played by the screen's step timeline, never on its own.
    vars.paused = false;
    timeline = rt::Timeline::create(vars);
}

// By default a show cleans up as soon as its timeline ends; AShow_Die and AShow_Tuxi override this
// to stay until destory() is called.
void ActionShow::timeLineComplete() {
    destory();
}

// The down side goes into the _jg members and the up side into the _fy ones. The main and minor
// accessors later choose between them by whether the action's main card is gongji.
void ActionShow::setProxy(SceneFightProxy& screen) {
    _proxy = screen.weak_from_this();
    _jgKapai = screen.curDownKapai();
    _fyKapai = screen.curUpKapai();
    _jgTouxiangBar = screen.downTouxiangBar();
    _fyTouxiangBar = screen.upTouxiangBar();
    _jgShuxinProxy = screen.shuxinProxyDown();
    _fyShuxinProxy = screen.shuxinProxyUp();
    jpKapai = _jgKapai;
    fyKapai = _fyKapai;
}

// Once the action is gone, mainKapai() and minorKapai() return the empty pointer, so an override
// that needs a card must use it before calling this. A second call finds no timeline and skips
// that block.
void ActionShow::destory() {
    if (timeline) {
        timeline->stop();
        timeline->clear();
    }
    timeline.reset();
    _action.reset();
    _jgKapai.reset();
    _fyKapai.reset();
    _jgShuxinProxy.reset();
    _fyShuxinProxy.reset();
    _proxy.reset();
}

// Also false when there is no action or no main card; dir() is then -1 and the bar and panel
// accessors take the up side.
bool ActionShow::mainIsGongji() const {
    return _action && _action->mainKapai && _action->mainKapai->isGongji;
}

double ActionShow::dir() const {
    return mainIsGongji() ? 1 : -1;
}

const std::shared_ptr<BTKapai>& ActionShow::mainKapai() const {
    if (!_action) return none();
    return mainIsGongji() ? _jgKapai : _fyKapai;
}

const std::shared_ptr<BTKapai>& ActionShow::minorKapai() const {
    if (!_action) return none();
    return mainIsGongji() ? _fyKapai : _jgKapai;
}

const std::shared_ptr<BTTouxinagBar>& ActionShow::mainTouxiangBar() const {
    return mainIsGongji() ? _jgTouxiangBar : _fyTouxiangBar;
}

const std::shared_ptr<BTShuxingProxy>& ActionShow::mainShuxin() const {
    return mainIsGongji() ? _jgShuxinProxy : _fyShuxinProxy;
}

const std::shared_ptr<BTShuxingProxy>& ActionShow::minorShuxin() const {
    return mainIsGongji() ? _fyShuxinProxy : _jgShuxinProxy;
}

std::shared_ptr<AttrText> ActionShow::skillEffectText(const BattleSkill& skill, const BTKapai& card,
                                                      double fromTop) {
    const rt::Rectangle place = card.position() ? card.position()->rect() : rt::Rectangle{};
    auto text = std::make_shared<AttrText>(UserSkillHelper::getSkillEffectAttr(skill.xid).value_or(""));
    text->setX(place.x + card.width() / 2);
    text->setY(place.y + fromTop);
    return text;
}

// Returns a tween that steps the clip through its frames, or null when there is no art, so callers
// test the result before adding it. The clip joins the effect layer when the tween starts and
// leaves it when the tween completes.
std::shared_ptr<rt::Tween> ActionShow::showMovieOnKapai(const std::string& clipName, const BTKapai& card,
                                                        double scale) {
    // Clip names come from the skill table: only the art library's classes
    // are made, and a name without art leaves this piece out.
    auto clip = clipName.empty() ? nullptr : rt::ClipLibrary::tryCreate(clipName);
    if (!clip) {
        // insert() reports whether the name is new, so a missing clip is logged once and not on
        // each use.
        if (missingClips().insert(clipName).second)
            std::clog << "battle: no art for the effect clip \"" << clipName << "\"\n";
        return nullptr;
    }
    const rt::Rectangle place = placeOf(card);
    const double w = place.width * scale;
    const double h = place.height * scale;
    clip->setWidth(w);
    clip->setHeight(h);
    // Keeps the clip centred at any scale: on a card 200 wide at x 100, scale 1.5 gives a width of
    // 300 and x 50.
    clip->setX(place.x + place.width / 2 - w / 2);
    clip->setY(card.y() + place.height / 2 - h / 2);
    // The clip is stopped because the tween drives its frame number. That ties it to the timeline
    // at 24 frames a second times TS: 48 frames last 2 * TS.
    clip->gotoAndStop(1);
    const int frames = clip->totalFrames();
    rt::TweenVars vars;
    vars.onStart = [clip] {
        if (BattleLayerControl::effectLayer) BattleLayerControl::effectLayer->addChild(clip);
    };
    vars.onComplete = [clip] { removeFromParent(*clip); };
    return rt::Tween::to(clip, frames / 24.0 * TS, {{"frame", static_cast<double>(frames)}}, vars);
}

void ActionShow::putBattleMusic(rt::Timeline& tl, const std::string& name, std::optional<double> at) {
    // The name is copied, since the call runs long after the caller's string may have gone. An
    // empty name plays nothing.
    auto play = [name] {
        if (!name.empty()) core::Music::playFX(name);
    };
    if (at)
        tl.call(play, *at);
    else
        tl.call(play);
}

std::string ActionShow::getAttackEffectMusic() {
    static const char* const pair[] = {"atk1", "atk2"};
    // The fraction is scaled to a whole number and its parity picks the sound: 0.4567 gives 456,
    // which is even, so the first.
    return pair[static_cast<int>(rt::Random::real() * 1000) % 2];
}

std::string ActionShow::getBeAttackEffectMusic() {
    static const char* const pair[] = {"shouji1", "shouji2"};
    return pair[static_cast<int>(rt::Random::real() * 1000) % 2];
}

// Appends a projectile attack: the main card nudges forward, the projectile flies as it moves
// back, and a red picture blinks over the other card on impact. Sets markName at the impact, so
// the caller can hang its own effects there. With no card on either side nothing is added, not
// even the label.
void ActionShow::dandaoSkill(rt::Timeline& tl, const std::shared_ptr<BTKapai>& main,
                             const std::shared_ptr<BTKapai>& minor, const BattleSkill& skill,
                             const std::string& markName) {
    if (!main || !minor) return;
    const double start = tl.duration();
    const double d = sideOf(*main);
    const rt::Rectangle place = placeOf(*main);
    auto screen = proxy();
    std::shared_ptr<rt::MovieClip> dandao = screen ? screen->mc_dandao() : nullptr;
    const double rotation = screen ? screen->dandaoRotate() : 0;
    // Without a projectile clip, 3 frames make the flight term below zero, so the impact falls
    // 0.01 after the card starts back.
    const int frames = dandao ? dandao->totalFrames() : 3;
    const auto color = static_cast<std::uint32_t>(skill.color);

    tl.add(rt::Tween::to(main, 1 / 24.0 * TS, {{"x", place.x + 10 * d}}), start);
    rt::TweenVars back;
    back.onStart = [dandao, d, rotation, color] {
        if (!dandao) return;
        dandao->gotoAndStop(1);
        rt::ColorTransform paint;
        paint.setColor(color);
        dandao->setColorTransform(paint);
        if (d > 0) {
            dandao->setRotation(rotation);
            dandao->setScaleX(1);
            dandao->setScaleY(1);
        } else {
            dandao->setScaleX(-1);
            dandao->setScaleY(-1);
        }
        if (BattleLayerControl::effectLayer) BattleLayerControl::effectLayer->addChild(dandao);
        util::ClipControl::controlClip(
            dandao, [](rt::MovieClip& clip) { removeFromParent(clip); }, static_cast<int>(30 / TS), 1);
    };
    const double backAt = start + 1 / 24.0 * TS;
    tl.add(rt::Tween::to(main, 2 / 24.0 * TS, {{"x", place.x}}, back), backAt);

    // The clip runs at 30 / TS frames a second and the impact is set three frames before its end,
    // plus 0.01: 18 frames give 0.5 * TS + 0.01 after the launch.
    const double hit = backAt + (frames - 3) / 30.0 * TS + 0.01;
    tl.addLabel(markName, hit);

    auto red = std::make_shared<ui::ImageBitmap>("image_fight_red");
    const rt::Rectangle other = placeOf(*minor);
    red->setX(other.x);
    red->setY(other.y);
    rt::TweenVars blink;
    blink.onStart = [red] {
        // Index 0 puts the red picture beneath whatever else is on the effect layer.
        if (BattleLayerControl::effectLayer) BattleLayerControl::effectLayer->addChildAt(red, 0);
    };
    blink.onUpdate = [weak = std::weak_ptr<ui::ImageBitmap>(red)] {
        if (auto r = weak.lock()) r->setVisible(!r->visible());
    };
    blink.onComplete = [red] {
        // The toggling may stop on a hidden frame, so visibility is restored before the picture is
        // removed.
        red->setVisible(true);
        removeFromParent(*red);
    };
    tl.add(rt::Tween::to(red, 8 / 24.0 * TS + 0.01, {{"alpha", 1}}, blink), hit);
}

// Appends the skill close-up: the card moves to the close-up panel, flips, drifts with the skill
// title, sweeps out and returns to its place. If a needed part is missing it returns before adding
// anything, so the next part starts where this one would have. The steps take 2.1 * TS + 0.07 in
// total, or 2.17 when TS is 1.
void ActionShow::jinengShifangSuoping(rt::Timeline& tl, const std::shared_ptr<BTKapai>& main,
                                      const BattleSkill& skill, SceneFightProxy& screen) {
    const auto& bag = screen.skillBagProxy();
    if (!main || !bag || !bag->container) return;
    const double start = tl.duration();
    const bool down = sideOf(*main) > 0;
    const double d = down ? 1 : -1;
    const auto& lightPos = down ? bag->_pos_zhuan1 : bag->_pos_zhuan2;
    const auto& titlePos = down ? bag->_pos_right_fnt : bag->_pos_left_fnt;
    const auto& closePos = down ? bag->_pos_kapai_down : bag->_pos_kapai_up;
    if (!lightPos || !titlePos || !closePos) return;
    const rt::Rectangle close = closePos->rect();
    const rt::Rectangle titleRect = titlePos->rect();
    const rt::Rectangle own = placeOf(*main);
    auto container = bag->container;
    auto light = bag->_mc_zhuanguang;
    auto bar = bag->_mc_lantiao;
    auto title = std::make_shared<ui::ImageBitmap>("fnt_" + skill.type);
    // The steps run later, when the panels may be gone, so their parents are held weakly and
    // locked on use.
    const auto lightParent = weakContainer(lightPos->parent());
    const auto closeParent = weakContainer(closePos->parent());
    const int fps = static_cast<int>(24 / TS);

    tl.call(
        [container, light, bar, lightParent, closeParent, close, main] {
            if (BattleLayerControl::effectLayer) addOnTop(*BattleLayerControl::effectLayer, container);
            for (const auto& clip : {light, bar}) {
                if (!clip) continue;
                clip->gotoAndStop(1);
                clip->setVisible(false);
            }
            if (auto parent = lightParent.lock(); parent && light) {
                addOnTop(*parent, light);
                light->setX(close.x + close.width / 2);
                light->setY(close.y + close.width / 2);
            }
            // The card changes parent here, so its coordinates up to the last step belong to the
            // close-up panel.
            if (auto parent = closeParent.lock()) addOnTop(*parent, main);
            main->setX(close.x);
            main->setY(close.y);
        },
        start);

    // The variable t is the running start time of each step. From start 0 with TS 1 the flip
    // begins at about 0.162, and the card opens again at about 0.922.
    double t = start + 0.1 * TS + 0.01 + 1 / 24.0 * TS + 0.01;
    rt::TweenVars narrow;
    // Hidden once it has narrowed to nothing and shown again when the grow tween starts. Both
    // depend on font(), so a card without one is never hidden.
    narrow.onComplete = [main] { main->setVisible(false); };
    if (main->font()) tl.add(rt::Tween::to(main->font(), 1 / 24.0 * TS, {{"scaleX", 0}}, narrow), t);
    tl.call(
        [light, fps] {
            if (!light) return;
            light->setVisible(true);
            util::ClipControl::controlClip(
                light, [](rt::MovieClip& clip) { clip.setVisible(false); }, fps, 1);
        },
        t);
    putBattleMusic(tl, "skill_hengtiao", t);

    t += 18 / 24.0 * TS + 0.01;
    rt::TweenVars grow;
    grow.onStart = [main] { main->setVisible(true); };
    if (main->font())
        tl.add(rt::Tween::to(main->font(), 3 / 24.0 * TS, {{"scaleX", 1.4}, {"scaleY", 1.4}}, grow), t);

    t += 3 / 24.0 * TS + 0.01;
    if (main->font()) tl.add(rt::Tween::to(main->font(), 3 / 24.0 * TS, {{"scaleX", 1}, {"scaleY", 1}}), t);
    tl.call(
        [bar, fps] {
            if (!bar) return;
            bar->setVisible(true);
            util::ClipControl::controlClip(bar, {}, fps, 1);
        },
        t);

    t += 3 / 24.0 * TS;
    // The card drifts 100 one way while the title slides in 300 from that same side; the next step
    // sends them out in opposite directions.
    tl.add(rt::Tween::to(main, 18 / 24.0 * TS, {{"x", close.x + 100 * d}}), t);
    rt::TweenVars enter;
    enter.onStart = [title, container] { container->addChild(title); };
    tl.add(rt::Tween::fromTo(title, 18 / 24.0 * TS, {{"x", titleRect.x + 300 * d}, {"y", titleRect.y}},
                             {{"x", titleRect.x}, {"y", titleRect.y}}, enter),
           t);

    t += 18 / 24.0 * TS + 0.01;
    tl.add(rt::Tween::to(main, 4 / 24.0 * TS, {{"x", close.x + 600 * d}}), t);
    tl.add(rt::Tween::to(title, 4 / 24.0 * TS, {{"x", titleRect.x - 700 * d}}), t);

    t += 4 / 24.0 * TS + 0.01 + 1 / 24.0 * TS + 0.01;
    // The step that undoes the first one: the title and container come off, and the card gets back
    // its measured place and its layer. A strike added afterwards relies on this, since it tweens
    // the card in card layer coordinates.
    tl.call(
        [title, container, main, own] {
            removeFromParent(*title);
            title->destory();
            removeFromParent(*container);
            main->setX(own.x);
            main->setY(own.y);
            if (BattleLayerControl::cardLayer) addOnTop(*BattleLayerControl::cardLayer, main);
        },
        t);
}

// Appends the standard strike: wind-up, lunge, then at the hit the shake, clip, sound and damage
// number together while the attacker goes home. From start 0 with TS 1 the hit falls at 0.39, the
// panel changes at 0.61 and the number has faded at 1.71. Options left unset take the defaults
// below.
void ActionShow::rotateAttack(rt::Timeline& tl, const BattleAction& action,
                              const std::shared_ptr<BTKapai>& main, const std::shared_ptr<BTKapai>& minor,
                              const std::shared_ptr<BTShuxingProxy>&,
                              const std::shared_ptr<BTShuxingProxy>& minorShuxin,
                              const AttackOptions& options) {
    if (!main || !minor) return;
    const double start = tl.duration();
    const double d = sideOf(*main);
    const rt::Rectangle own = placeOf(*main);
    const rt::Rectangle other = placeOf(*minor);
    const std::string movieName = options.movieName.value_or("AnimGongji");
    const std::string attackMusic = options.attackMusic.value_or("sound_atk_shout");
    const bool kezhi = options.kezhi.value_or(action.mainKapai && action.mainKapai->wuxingBuffValue() > 0);
    const bool gongji = d > 0;
    const std::string atk = getAttackEffectMusic();
    const std::string shouji = getBeAttackEffectMusic();
    // With no derMinorKapaiAttr the number shown is 0.
    const std::int32_t hp = action.derMinorKapaiAttr ? action.derMinorKapaiAttr->xueliang : 0;
    auto number = std::make_shared<SkillText>("1", std::to_string(hp));
    number->setX(other.x + other.width / 2);
    number->setY(other.y + other.height / 2);

    rt::TweenVars windUp;
    windUp.onStart = [main] {
        // Raised only while it is still in the card layer; adding it from elsewhere would move it
        // to another parent.
        if (BattleLayerControl::cardLayer && main->parent() == BattleLayerControl::cardLayer.get())
            addOnTop(*BattleLayerControl::cardLayer, main);
    };
    tl.add(rt::Tween::to(main, 0.25 * TS,
                         {{"rotation", -15 * d},
                          {"scaleX", 1.3},
                          {"scaleY", 1.3},
                          {"x", own.x - 200 * d},
                          {"y", own.y - 200}},
                         windUp),
           start);
    if (!attackMusic.empty()) putBattleMusic(tl, attackMusic, start);

    double t = start + 0.25 * TS + 0.01;
    // Stops half a card width off the target's x, on the attacker's side: for a target at x 400
    // and width 120, x is 340 with d 1 and 460 with d -1.
    tl.add(rt::Tween::to(main, 0.12 * TS,
                         {{"x", other.x - d * other.width / 2},
                          {"y", other.y},
                          {"scaleX", 1},
                          {"scaleY", 1},
                          {"rotation", 15 * d}}),
           t);
    putBattleMusic(tl, atk, t);

    t += 0.12 * TS + 0.01;
    const double hit = t;
    tl.add(rt::Tween::to(main, 0.16 * TS, {{"x", own.x}, {"y", own.y}, {"rotation", 0}}), hit);
    tl.call(
        [minor, kezhi, gongji] {
            minor->shake2();
            // The screen is looked up when the hit plays, so one that has closed by then is
            // skipped.
            if (kezhi)
                if (auto screen = proxy()) screen->showKezhi(gongji, TS);
        },
        hit);
    if (auto clip = showMovieOnKapai(movieName, *minor)) tl.add(clip, hit);
    putBattleMusic(tl, shouji, hit);
    rt::TweenVars pop;
    pop.onStart = [number] {
        if (BattleLayerControl::effectLayer) BattleLayerControl::effectLayer->addChild(number);
    };
    tl.add(rt::Tween::to(number, 0.1 * TS, {{"scaleX", 2}, {"scaleY", 2}}, pop), hit);

    t = hit + 0.1 * TS + 0.01;
    tl.add(rt::Tween::to(number, 0.1 * TS, {{"scaleX", 1}, {"scaleY", 1}}), t);

    t += 0.1 * TS + 0.01;
    if (minorShuxin && action.finalMinorKapaiAttr)
        tl.add(minorShuxin->showFinalAttr(*action.finalMinorKapaiAttr, TS), t);
    rt::TweenVars fade;
    fade.onComplete = [number] {
        number->destory();
        // Runs whether or not kezhi was set, as the fade is the last step for the number.
        if (auto screen = proxy()) screen->hideKezhiMovie();
    };
    // number->y() is read while building, when the number sits at the target's centre, so it rises
    // by 0.4 of the card height: 120 for a card 300 high.
    tl.add(rt::Tween::to(number, 1.1 * TS, {{"y", number->y() - 0.4 * other.height}, {"alpha", 0}}, fade), t);
    putBattleMusic(tl, "sound_shout", hit + 0.2);
}

// Adds a sidestep and return at an existing label. The direction comes from the action's main
// card, so the card moves the way the attack goes: by OffsetPix for a gongji attacker, by minus
// OffsetPix otherwise.
void ActionShow::offsetKapai(rt::Timeline& tl, const BattleAction& action,
                             const std::shared_ptr<BTKapai>& card, const std::string& markName) {
    if (!card) return;
    const double d = action.mainKapai && action.mainKapai->isGongji ? 1 : -1;
    const double x = placeOf(*card).x;
    rt::TweenVars out;
    out.onStart = [card] {
        // Moves the card to the front of its own parent, so its neighbours don't cover it while it
        // is enlarged; the second tween brings the scale back to 1.
        if (auto* parent = card->parent()) parent->setChildIndex(*card, parent->numChildren() - 1);
        card->setScale(1.2);
    };
    tl.add(rt::Tween::to(card, 0.1 * TS, {{"x", x + OffsetPix * d}}, out), markName);
    tl.add(rt::Tween::to(card, 0.2 * TS, {{"x", x}, {"scale", 1}}),
           rt::TimelinePosition::label(markName, 0.1));
}

}  // namespace battle
