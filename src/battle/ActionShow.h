// The animation of one battle action as the battle screen places it: its
// timeline, the two card views it leaves on the field and whether it plays
// alongside the step's other animations (entries and deaths) or after them.
// The animations of the action kinds register their maker here.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace rt {
class Timeline;
}

namespace battle {

class BattleAction;
class BTKapai;
class SceneFightProxy;

class ActionShow {
public:
    using Maker = std::function<std::shared_ptr<ActionShow>(const std::shared_ptr<BattleAction>& action,
                                                            SceneFightProxy& screen, std::int32_t roundTick)>;

    virtual ~ActionShow() = default;

    // The animation of the action, laid out whole, or nothing for a kind or
    // skill that has no animation (every action, until a maker is installed).
    static std::shared_ptr<ActionShow> createShow(const std::shared_ptr<BattleAction>& action,
                                                  SceneFightProxy& screen, std::int32_t roundTick);
    // The maker createShow asks; nullptr for none.
    static void installMaker(Maker maker);

    std::shared_ptr<rt::Timeline> timeline;
    std::shared_ptr<BTKapai> jpKapai;
    std::shared_ptr<BTKapai> fyKapai;
    // True for entries and deaths: placed at their slot, not after the rest.
    bool couldSynchronization = false;
    // True for a card's entry (the side's counter counts it).
    bool isBirth = false;
    // The entering card's side, for an entry.
    bool isGongji = false;
};

}  // namespace battle
