// The container of one battle under the game root: once it is first on the
// stage it hands itself to the battle manager, which builds the battle in it.
#pragma once

#include "runtime/Sprite.h"

namespace rt {
class Event;
}

namespace battle {

class BattleRoot : public rt::Sprite {
public:
    static std::shared_ptr<BattleRoot> create();
    // Nothing to release: the battle layers own what the root holds.
    void destory() {}

private:
    BattleRoot() = default;
    void onAdded(rt::Event& e);
};

}  // namespace battle
