/*
 * Builds a missed strike mostly from fixed times: the other card steps aside from the label, the
 * attacker jerks back and returns, and sounds play at 0.2, 0.3 and 0.7.
 */
#include "battle/AShow_Sanbi.h"

#include "battle/BTKapai.h"
#include "battle/BTShuxingProxy.h"
#include "battle/BattleAction.h"
#include "battle/BattleSkill.h"
#include "battle/SceneFightProxy.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"
#include "ui/Position.h"

namespace battle {

AShow_Sanbi::AShow_Sanbi() {}

void AShow_Sanbi::show() {
    if (!timeline || !action()) return;
    auto& tl = *timeline;
    const BattleSkill* skill = action()->skill.get();
    if (!skill) return;
    const auto& attacker = mainKapai();
    if (!attacker) return;
    const double d = dir();
    const rt::Rectangle own = attacker->position() ? attacker->position()->rect() : rt::Rectangle{};
    // The label must exist before offsetKapai() places its tweens on it.
    tl.addLabel("start", 0.2);
    offsetKapai(tl, *action(), minorKapai(), "start");
    if (auto clip = showMovieOnKapai(skill->movieName, *attacker)) tl.add(clip, 0.5);
    // With d 1 a card at (100, 300) goes to (95, 305); with d -1, to (105, 295).
    tl.add(rt::Tween::to(attacker, 0.2, {{"x", own.x - 5 * d}, {"y", own.y + 5 * d}}), 0.4);
    tl.add(rt::Tween::to(attacker, 0.2, {{"x", own.x}, {"y", own.y}}));
    putBattleMusic(tl, getAttackEffectMusic(), 0.2);
    putBattleMusic(tl, "sound_atk_shout", 0.3);
    putBattleMusic(tl, "shanbi", 0.7);
}

}  // namespace battle
