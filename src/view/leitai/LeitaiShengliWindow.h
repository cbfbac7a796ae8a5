// The victory screen of the arena, plunder, adventure and witch-tower
// battles: experience, money, the reward strip, the victory clip and the
// share button. It hides the three bars and plays "win" while open; its
// mediator fills it by the kind of the parameter and closes it on a tap.
#pragma once

#include "view/common/BattleResultWindows.h"

namespace view {

class LeitaiShengliWindow : public VictoryWindowBase {
public:
    explicit LeitaiShengliWindow(ui::WindowParams params = {});
    ~LeitaiShengliWindow() override;
};

}  // namespace view
