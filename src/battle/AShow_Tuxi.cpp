/*
 * Plays the skill close-up, then a strike that takes its clip and its opening sound from the
 * skill.
 */
#include "battle/AShow_Tuxi.h"

#include "battle/BTKapai.h"
#include "battle/BTShuxingProxy.h"
#include "battle/BattleAction.h"
#include "battle/BattleSkill.h"
#include "battle/SceneFightProxy.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"

namespace battle {

AShow_Tuxi::AShow_Tuxi() {}

void AShow_Tuxi::show() {
    if (!timeline || !action()) return;
    auto& tl = *timeline;
    const BattleSkill* skill = action()->skill.get();
    if (!skill) return;
    auto screen = proxy();
    if (screen) jinengShifangSuoping(tl, mainKapai(), *skill, *screen);
    AttackOptions options;
    options.movieName = skill->movieName;
    options.attackMusic = skill->music;
    // An explicit false stops rotateAttack() from working the flag out from wuxingBuffValue(), so
    // showKezhi() isn't called.
    options.kezhi = false;
    rotateAttack(tl, *action(), mainKapai(), minorKapai(), mainShuxin(), minorShuxin(), options);
}

}  // namespace battle
