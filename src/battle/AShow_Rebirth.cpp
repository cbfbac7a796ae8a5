/*
 * Plays the skill close-up, then the clip, sound and panel change for the acting card, timed from
 * one moment taken after the close-up.
 */
#include "battle/AShow_Rebirth.h"

#include "battle/BTKapai.h"
#include "battle/BTShuxingProxy.h"
#include "battle/BattleAction.h"
#include "battle/BattleSkill.h"
#include "battle/SceneFightProxy.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"

namespace battle {

AShow_Rebirth::AShow_Rebirth() {}

void AShow_Rebirth::show() {
    if (!timeline || !action()) return;
    auto& tl = *timeline;
    const BattleSkill* skill = action()->skill.get();
    if (!skill) return;
    if (auto screen = proxy()) jinengShifangSuoping(tl, mainKapai(), *skill, *screen);
    // Must follow the close-up call: if that ends at 2, clip and sound start at 2.2 and the panel
    // at 2.4.
    const double at = tl.duration() + 0.2;
    if (mainKapai())
        if (auto clip = showMovieOnKapai(skill->movieName, *mainKapai())) tl.add(clip, at);
    if (mainShuxin() && action()->finalMainKapaiAttr)
        tl.add(mainShuxin()->showFinalAttr(*action()->finalMainKapaiAttr, TimeScale), at + 0.2);
    putBattleMusic(tl, skill->music, at);
}

}  // namespace battle
