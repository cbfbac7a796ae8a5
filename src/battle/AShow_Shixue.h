// The blood price: the close-up, the skill clip over the acting card, a pause, then the strike.
#pragma once

#include "battle/ActionShow.h"

namespace battle {

class AShow_Shixue : public ActionShow {
public:
    AShow_Shixue();
    void show() override;
};

}  // namespace battle
