/*
 * Adds one rotateAttack() with default options to the timeline, so clip, shout and element check
 * fall back to that method's own choices.
 */
#include "battle/AShow_Gongji.h"

#include "battle/BTKapai.h"
#include "battle/BTShuxingProxy.h"
#include "battle/BattleAction.h"
#include "battle/BattleSkill.h"
#include "battle/SceneFightProxy.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"

namespace battle {

AShow_Gongji::AShow_Gongji() {}

void AShow_Gongji::show() {
    if (!timeline || !action()) return;
    auto& tl = *timeline;
    rotateAttack(tl, *action(), mainKapai(), minorKapai(), mainShuxin(), minorShuxin());
}

}  // namespace battle
