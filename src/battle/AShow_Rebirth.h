// The rebirth: the close-up, then the skill clip over the acting card and its restored panel.
#pragma once

#include "battle/ActionShow.h"

namespace battle {

class AShow_Rebirth : public ActionShow {
public:
    AShow_Rebirth();
    void show() override;
};

}  // namespace battle
