// The defeat screen of the arena, plunder, adventure and witch-tower
// battles: experience, money, the defeat clip and, up to the hint's level,
// the hint with the get-stronger button. It hides the three bars and plays
// "lose" while open; its mediator fills it and closes it on a tap.
#pragma once

#include "view/common/BattleResultWindows.h"

namespace view {

class LeitaiShibaiWindow : public DefeatWindowBase {
public:
    explicit LeitaiShibaiWindow(ui::WindowParams params = {});
    ~LeitaiShibaiWindow() override;
};

}  // namespace view
