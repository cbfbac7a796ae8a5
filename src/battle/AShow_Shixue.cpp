#include "battle/AShow_Shixue.h"

#include "battle/BTKapai.h"
#include "battle/BTShuxingProxy.h"
#include "battle/BattleAction.h"
#include "battle/BattleSkill.h"
#include "battle/SceneFightProxy.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"

namespace battle {

AShow_Shixue::AShow_Shixue() {}

void AShow_Shixue::show() {
    if (!timeline || !action()) return;
    auto& tl = *timeline;
    const BattleSkill* skill = action()->skill.get();
    if (!skill) return;
    if (auto screen = proxy()) jinengShifangSuoping(tl, mainKapai(), *skill, *screen);
    const double closeEnd = tl.duration();
    // The pause after the close-up, then the strike; the skill clip and the
    // acting side's panel play over them without pushing the strike back.
    tl.call([] {}, closeEnd + 0.5);
    AttackOptions options;
    options.attackMusic = skill->music;
    rotateAttack(tl, *action(), mainKapai(), minorKapai(), mainShuxin(), minorShuxin(), options);
    if (mainKapai())
        if (auto clip = showMovieOnKapai(skill->movieName, *mainKapai())) tl.add(clip, closeEnd + 0.1);
    if (mainShuxin() && action()->finalMainKapaiAttr)
        tl.add(mainShuxin()->showFinalAttr(*action()->finalMainKapaiAttr, TimeScale), closeEnd + 0.3);
}

}  // namespace battle
