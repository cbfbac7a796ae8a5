// The animation of one battle action as the battle screen places it: its
// timeline, the two card views it leaves on the field and whether it plays
// alongside the step's other animations (entries and deaths) or after them.
// The base holds the action and the views of both sides and offers the
// building blocks the animations of the action kinds compose: an effect clip
// over a card, sounds, the projectile, the skill-release close-up, the
// standard strike and the sidestep.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/Signal.h"

namespace rt {
class Timeline;
class Tween;
}  // namespace rt

namespace battle {

class AttrText;
class BattleAction;
class BattleSkill;
class BTKapai;
class BTShuxingProxy;
class BTTouxinagBar;
class SceneFightProxy;

class ActionShow : public std::enable_shared_from_this<ActionShow> {
public:
    using Maker = std::function<std::shared_ptr<ActionShow>(const std::shared_ptr<BattleAction>& action,
                                                            SceneFightProxy& screen, std::int32_t roundTick)>;

    // Authored times are multiplied by this: battles play 1.2 times faster.
    static constexpr double TimeScale = 1 / 1.2;
    // The sidestep distance in pixels.
    static constexpr std::int32_t OffsetPix = 200;

    // Options of the standard strike; an absent one takes its default.
    struct AttackOptions {
        std::optional<std::string> movieName;    // the hit clip, "AnimGongji"
        std::optional<std::string> attackMusic;  // the wind-up sound; empty plays nothing
        std::optional<bool> kezhi;               // the element-advantage clip
    };

    ActionShow() = default;
    virtual ~ActionShow();
    ActionShow(const ActionShow&) = delete;
    ActionShow& operator=(const ActionShow&) = delete;

    // The animation of the action, laid out whole, or nothing for a kind or
    // skill that has no animation.
    static std::shared_ptr<ActionShow> createShow(const std::shared_ptr<BattleAction>& action,
                                                  SceneFightProxy& screen, std::int32_t roundTick);
    // A maker that createShow asks instead of its own table (tests' stand-in
    // animations); nullptr for the table.
    static void installMaker(Maker maker);
    // Forgets the maker and the screen.
    static void reset();
    // The screen of the last createShow, while it lives.
    static std::shared_ptr<SceneFightProxy> proxy();

    // Building blocks. Each takes its start at the current end of `tl`.
    // A tween that plays the clip `clipName` over the card, `scale` times the
    // card's place, or nullptr when the art library has no such clip.
    static std::shared_ptr<rt::Tween> showMovieOnKapai(const std::string& clipName, const BTKapai& card,
                                                       double scale = 1.5);
    // The skill's effect picture over the card: centred across it, fromTop
    // below its top; not yet shown (its flow adds it to the effect layer).
    static std::shared_ptr<AttrText> skillEffectText(const BattleSkill& skill, const BTKapai& card,
                                                     double fromTop);
    // A zero-length call that plays the sound at `at` (the end unless given).
    static void putBattleMusic(rt::Timeline& tl, const std::string& name, std::optional<double> at = {});
    static std::string getAttackEffectMusic();
    static std::string getBeAttackEffectMusic();
    static void dandaoSkill(rt::Timeline& tl, const std::shared_ptr<BTKapai>& main,
                            const std::shared_ptr<BTKapai>& minor, const BattleSkill& skill,
                            const std::string& markName);
    static void jinengShifangSuoping(rt::Timeline& tl, const std::shared_ptr<BTKapai>& main,
                                     const BattleSkill& skill, SceneFightProxy& screen);
    static void rotateAttack(rt::Timeline& tl, const BattleAction& action,
                             const std::shared_ptr<BTKapai>& main, const std::shared_ptr<BTKapai>& minor,
                             const std::shared_ptr<BTShuxingProxy>& mainShuxin,
                             const std::shared_ptr<BTShuxingProxy>& minorShuxin,
                             const AttackOptions& options = {});
    static void offsetKapai(rt::Timeline& tl, const BattleAction& action,
                            const std::shared_ptr<BTKapai>& card, const std::string& markName);

    virtual void timeLineStart() {}
    // Releases the animation unless a kind keeps it.
    virtual void timeLineComplete();
    virtual void setProxy(SceneFightProxy& screen);
    // Stops and drops the timeline and the references to the action, the
    // cards, the panels and the screen.
    virtual void destory();
    virtual void show() {}

    const std::shared_ptr<BTKapai>& mainKapai() const;
    const std::shared_ptr<BTKapai>& minorKapai() const;
    const std::shared_ptr<BTTouxinagBar>& mainTouxiangBar() const;
    const std::shared_ptr<BTShuxingProxy>& mainShuxin() const;
    const std::shared_ptr<BTShuxingProxy>& minorShuxin() const;
    // +1 when the acting card is on the attacking side, else -1.
    double dir() const;
    const std::shared_ptr<BattleAction>& action() const { return _action; }
    std::int32_t roundTick() const { return _roundTick; }

    // What the screen reads.
    std::shared_ptr<rt::Timeline> timeline;
    std::shared_ptr<BTKapai> jpKapai;
    std::shared_ptr<BTKapai> fyKapai;
    // True for entries and deaths: placed at their slot, not after the rest.
    bool couldSynchronization = false;
    // True for a card's entry (the side's counter counts it).
    bool isBirth = false;
    // The entering card's side, for an entry.
    bool isGongji = false;
    // Fired by the card entry when its timeline completes.
    rt::Signal<> completeSN;

protected:
    // The timeline with its start and completion hooks.
    void makeTimeline();
    bool mainIsGongji() const;

    std::shared_ptr<BattleAction> _action;
    std::shared_ptr<BTKapai> _jgKapai;
    std::shared_ptr<BTKapai> _fyKapai;
    std::shared_ptr<BTShuxingProxy> _jgShuxinProxy;
    std::shared_ptr<BTShuxingProxy> _fyShuxinProxy;
    std::shared_ptr<BTTouxinagBar> _jgTouxiangBar;
    std::shared_ptr<BTTouxinagBar> _fyTouxiangBar;
    std::int32_t _roundTick = 0;
    std::weak_ptr<SceneFightProxy> _proxy;
};

}  // namespace battle
