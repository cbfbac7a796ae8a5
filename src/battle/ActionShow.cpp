#include "battle/ActionShow.h"

#include <utility>

namespace battle {

namespace {
ActionShow::Maker& maker() {
    static ActionShow::Maker m;
    return m;
}
}  // namespace

std::shared_ptr<ActionShow> ActionShow::createShow(const std::shared_ptr<BattleAction>& action,
                                                   SceneFightProxy& screen, std::int32_t roundTick) {
    if (!maker()) return nullptr;
    return maker()(action, screen, roundTick);
}

void ActionShow::installMaker(Maker m) {
    maker() = std::move(m);
}

}  // namespace battle
