/*
 * Times a skill's effects on the other card around the label "hit": the projectile comes first,
 * then the clip, the attribute change and the sound are placed from that moment.
 */
#include "battle/AShow_Beidong.h"

#include "battle/AttrText.h"
#include "battle/BTKapai.h"
#include "battle/BTShuxingProxy.h"
#include "battle/BattleAction.h"
#include "battle/BattleSkill.h"
#include "battle/SceneFightProxy.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"

namespace battle {

AShow_Beidong::AShow_Beidong() {}

void AShow_Beidong::show() {
    if (!timeline || !action()) return;
    auto& tl = *timeline;
    const BattleSkill* skill = action()->skill.get();
    if (!skill) return;
    const auto& other = minorKapai();
    if (!other || !mainKapai()) return;
    const double h = other->height();
    auto text = skillEffectText(*skill, *other, h / 5);
    if (auto screen = proxy()) jinengShifangSuoping(tl, mainKapai(), *skill, *screen);
    dandaoSkill(tl, mainKapai(), other, *skill, "hit");
    // Read after dandaoSkill and before anything else is appended, because without the label the
    // timeline's current end counts as the hit.
    const double hit = tl.labelTime("hit").value_or(tl.duration());
    if (auto clip = showMovieOnKapai(skill->movieName, *other)) tl.add(clip, hit);
    // Placed from the timeline's end, not from the hit, so a longer clip delays the text.
    tl.add(text->flow(h / 2, TimeScale), rt::TimelinePosition::end(0.2 * TimeScale));
    if (minorShuxin() && action()->finalMinorKapaiAttr)
        tl.add(minorShuxin()->showFinalAttr(*action()->finalMinorKapaiAttr, TimeScale), hit);
    putBattleMusic(tl, skill->music, hit + 0.2 * TimeScale);
}

}  // namespace battle
