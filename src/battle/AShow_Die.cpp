/*
 * Fades the acting card out while the other side's panel moves to its final values, both from time
 * 0. When the fade ends the card is detached and destroyed, then its portrait bar is told. The
 * root layer shakes as the timeline starts.
 */
#include "battle/AShow_Die.h"

#include "battle/BTKapai.h"
#include "battle/BTShuxingProxy.h"
#include "battle/BTTouxinagBar.h"
#include "battle/BattleAction.h"
#include "battle/BattleEnity.h"
#include "battle/BattleLayerControl.h"
#include "battle/ShakeParticle.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"

namespace battle {

AShow_Die::AShow_Die() {
    couldSynchronization = true;
}

void AShow_Die::show() {
    if (!timeline || !action()) return;
    auto& tl = *timeline;
    if (action()->minorKapai) action()->minorKapai->showLianshaFlag = false;
    if (const auto& card = mainKapai()) {
        auto bar = mainTouxiangBar();
        const double id = action()->mainKapai ? action()->mainKapai->id : 0;
        rt::TweenVars fade;
        // The callback holds its own card, bar and id, so it doesn't depend on the action, which
        // destory() drops.
        fade.onComplete = [card, bar, id] {
            if (auto* parent = card->parent()) parent->removeChild(*card);
            card->destory();
            if (bar) bar->dieCard(id);
        };
        tl.add(rt::Tween::to(card, 1 * TimeScale, {{"alpha", 0}}, fade), 0);
    }
    if (const auto& panel = minorShuxin(); panel && action()->finalMinorKapaiAttr)
        tl.add(panel->showFinalAttr(*action()->finalMinorKapaiAttr, TimeScale), 0);
}

void AShow_Die::timeLineStart() {
    if (BattleLayerControl::battleRoot) ShakeParticle::Shake(BattleLayerControl::battleRoot, 30);
}

void AShow_Die::destory() {
    // Must come before the base call, which drops the action and leaves mainKapai() empty.
    if (const auto& card = mainKapai()) rt::Tween::killTweensOf(static_cast<rt::DisplayObject*>(card.get()));
    ActionShow::destory();
}

}  // namespace battle
