/*
 * Fills the records the battle screen plays: it copies a card's attributes when a step opens and
 * again when it closes. setInitAttr must run before setFinallyAttr, since the differences are
 * reckoned against the opening copies.
 */
#include "battle/BattleAction.h"

#include <utility>

#include "battle/BattleEnity.h"

namespace battle {

BattleAction::BattleAction(std::int32_t kind, std::shared_ptr<const BattleSkill> shown)
    : type(kind), skill(std::move(shown)) {}

void BattleAction::setInitAttr(const std::shared_ptr<BattleEnity>& main,
                               const std::shared_ptr<BattleEnity>& minor) {
    mainKapai = main;
    minorKapai = minor;
    mainKapiAttr = KapaiAttr(*main);
    if (minor)
        minorKapaiAttr = KapaiAttr(*minor);
    else
        minorKapaiAttr.reset();
}

void BattleAction::setFinallyAttr(const std::shared_ptr<BattleEnity>& main,
                                  const std::shared_ptr<BattleEnity>& minor) {
    finalMainKapaiAttr = KapaiAttr(*main);
    derMainKapaiAttr = finalMainKapaiAttr->differ(mainKapiAttr);
    // The second card is closed only if it was also given at the opening, as there is no opening
    // copy to subtract otherwise.
    if (minor && minorKapaiAttr) {
        finalMinorKapaiAttr = KapaiAttr(*minor);
        derMinorKapaiAttr = finalMinorKapaiAttr->differ(*minorKapaiAttr);
    } else {
        finalMinorKapaiAttr.reset();
        derMinorKapaiAttr.reset();
    }
}

}  // namespace battle
