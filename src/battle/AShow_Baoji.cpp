/*
 * Passes the action's skill to rotateAttack, its clip as movieName and its sound as attackMusic,
 * and leaves the building of the strike to it; without a timeline, an action or a skill nothing is
 * added.
 */
#include "battle/AShow_Baoji.h"

#include "battle/BTKapai.h"
#include "battle/BTShuxingProxy.h"
#include "battle/BattleAction.h"
#include "battle/BattleSkill.h"
#include "battle/SceneFightProxy.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"

namespace battle {

AShow_Baoji::AShow_Baoji() {}

void AShow_Baoji::show() {
    if (!timeline || !action()) return;
    auto& tl = *timeline;
    const BattleSkill* skill = action()->skill.get();
    if (!skill) return;
    AttackOptions options;
    options.movieName = skill->movieName;
    options.attackMusic = skill->music;
    rotateAttack(tl, *action(), mainKapai(), minorKapai(), mainShuxin(), minorShuxin(), options);
}

}  // namespace battle
