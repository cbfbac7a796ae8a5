/*
 * Plays the skill's clip over the acting card at once, then at 0.4 starts the floating text, the
 * panel's final values and the sound together.
 */
#include "battle/AShow_GainAttr.h"

#include "battle/AttrText.h"
#include "battle/BTKapai.h"
#include "battle/BTShuxingProxy.h"
#include "battle/BattleAction.h"
#include "battle/BattleSkill.h"
#include "battle/SceneFightProxy.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"

namespace battle {

AShow_GainAttr::AShow_GainAttr() {}

void AShow_GainAttr::show() {
    if (!timeline || !action()) return;
    auto& tl = *timeline;
    const BattleSkill* skill = action()->skill.get();
    if (!skill) return;
    const auto& card = mainKapai();
    if (!card) return;
    if (auto clip = showMovieOnKapai(skill->movieName, *card)) tl.add(clip, 0);
    const double h = card->height();
    // For a card 200 high the text starts 160 below its top and flow() is given -100.
    auto text = skillEffectText(*skill, *card, h * 4 / 5);
    tl.add(text->flow(-h / 2, TimeScale), 0.4);
    if (mainShuxin() && action()->finalMainKapaiAttr)
        tl.add(mainShuxin()->showFinalAttr(*action()->finalMainKapaiAttr, TimeScale), 0.4);
    putBattleMusic(tl, skill->music, 0.4);
}

}  // namespace battle
