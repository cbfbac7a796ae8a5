// The stage defeat window, opened by the battle switch over the encounter
// map with the stage's CopyData: the stage's experience and money times the
// defeat modulus, the defeat clip and, up to the hint's level, the hint with
// the get-stronger button. It hides the three bars and plays "lose" while
// open; its mediator (MDI_Shibai) fills it and runs its close.
#pragma once

#include <memory>

#include "view/common/BattleResultWindows.h"

namespace models {
class CopyData;
}

namespace view {

class ShibaiWindow : public DefeatWindowBase {
public:
    // The name the get-stronger button's click carries, as the card-upgrade
    // guide knows it.
    static constexpr const char* BianqiangName = "btn_bianqian";

    explicit ShibaiWindow(ui::WindowParams params = {});
    ~ShibaiWindow() override;

    // The stage the window was opened with, or null.
    std::shared_ptr<models::CopyData> copyData() const;
};

}  // namespace view
