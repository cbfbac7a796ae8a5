// The stage victory window, opened by the battle switch over the encounter
// map with the stage's CopyData: the stage's full experience and money, the
// drops of the fight in the reward strip, the victory clip and the share
// button. It hides the three bars and plays "win" while open; its mediator
// (MDI_Shengli) fills it and runs its close.
#pragma once

#include <memory>

#include "view/common/BattleResultWindows.h"

namespace models {
class CopyData;
}

namespace view {

class ShengliWindow : public VictoryWindowBase {
public:
    explicit ShengliWindow(ui::WindowParams params = {});
    ~ShengliWindow() override;

    // The stage the window was opened with, or null.
    std::shared_ptr<models::CopyData> copyData() const;
};

}  // namespace view
