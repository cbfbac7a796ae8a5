/*
 * Plays the skill close-up and then the strike, with the skill's clip, sound and the acting side's
 * panel laid over the strike from one label.
 */
#include "battle/AShow_Xixue.h"

#include "battle/BTKapai.h"
#include "battle/BTShuxingProxy.h"
#include "battle/BattleAction.h"
#include "battle/BattleSkill.h"
#include "battle/SceneFightProxy.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"

namespace battle {

AShow_Xixue::AShow_Xixue() {}

void AShow_Xixue::show() {
    if (!timeline || !action()) return;
    auto& tl = *timeline;
    const BattleSkill* skill = action()->skill.get();
    if (!skill) return;
    if (auto screen = proxy()) jinengShifangSuoping(tl, mainKapai(), *skill, *screen);
    // Set before the strike is added; afterwards the timeline's end would be the end of the
    // strike.
    tl.addLabel("start", rt::TimelinePosition::end(0.2));
    rotateAttack(tl, *action(), mainKapai(), minorKapai(), mainShuxin(), minorShuxin());
    if (mainKapai())
        if (auto clip = showMovieOnKapai(skill->movieName, *mainKapai())) tl.add(clip, "start");
    if (mainShuxin() && action()->finalMainKapaiAttr)
        tl.add(mainShuxin()->showFinalAttr(*action()->finalMainKapaiAttr, TimeScale),
               rt::TimelinePosition::label("start", 0.4));
    // The label was added above, so the optional holds a value; putBattleMusic() takes a time, not
    // a label.
    const double at = *tl.labelTime("start");
    putBattleMusic(tl, skill->music, at);
}

}  // namespace battle
