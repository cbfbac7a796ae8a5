/*
 * Chains the strike and the skill close-up, each starting at the timeline's current end, so the
 * order of the calls is the order of play.
 */
#include "battle/AShow_Meihuo.h"

#include "battle/BTKapai.h"
#include "battle/BTShuxingProxy.h"
#include "battle/BattleAction.h"
#include "battle/BattleSkill.h"
#include "battle/SceneFightProxy.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"

namespace battle {

AShow_Meihuo::AShow_Meihuo() {}

void AShow_Meihuo::show() {
    if (!timeline || !action()) return;
    auto& tl = *timeline;
    const BattleSkill* skill = action()->skill.get();
    if (!skill) return;
    rotateAttack(tl, *action(), mainKapai(), minorKapai(), mainShuxin(), minorShuxin());
    if (auto screen = proxy()) jinengShifangSuoping(tl, mainKapai(), *skill, *screen);
    // Read after both parts are in, so the sound falls at their end; the clip follows 0.1 later.
    putBattleMusic(tl, skill->music, tl.duration());
    if (minorKapai())
        if (auto clip = showMovieOnKapai(skill->movieName, *minorKapai()))
            tl.add(clip, rt::TimelinePosition::end(0.1));
}

}  // namespace battle
