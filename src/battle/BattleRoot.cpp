/*
 * Creates a root that waits for its own arrival on the stage and then passes itself to
 * BattleManager::setBRoot.
 */
#include "battle/BattleRoot.h"

#include "battle/BattleManager.h"
#include "runtime/Event.h"

namespace battle {

std::shared_ptr<BattleRoot> BattleRoot::create() {
    std::shared_ptr<BattleRoot> root(new BattleRoot());
    root->addEventListener(rt::Event::ADDED_TO_STAGE, root.get(), &BattleRoot::onAdded);
    return root;
}

void BattleRoot::onAdded(rt::Event&) {
    // Removed before the build, so putting the root on the stage again does not build a second
    // battle in it.
    removeEventListener(rt::Event::ADDED_TO_STAGE, this, &BattleRoot::onAdded);
    BattleManager::instance().setBRoot(std::static_pointer_cast<BattleRoot>(shared_from_this()));
}

}  // namespace battle
