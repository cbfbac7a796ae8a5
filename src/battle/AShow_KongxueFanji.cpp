/*
 * Builds nothing but the skill close-up for the acting card; without an action, a skill or a live
 * screen the timeline stays empty and the show has no length.
 */
#include "battle/AShow_KongxueFanji.h"

#include "battle/BTKapai.h"
#include "battle/BTShuxingProxy.h"
#include "battle/BattleAction.h"
#include "battle/BattleSkill.h"
#include "battle/SceneFightProxy.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"

namespace battle {

AShow_KongxueFanji::AShow_KongxueFanji() {}

void AShow_KongxueFanji::show() {
    if (!timeline || !action()) return;
    auto& tl = *timeline;
    const BattleSkill* skill = action()->skill.get();
    if (!skill) return;
    if (auto screen = proxy()) jinengShifangSuoping(tl, mainKapai(), *skill, *screen);
}

}  // namespace battle
