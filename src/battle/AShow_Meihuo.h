// The charm: the strike, then the close-up and the skill clip over the other card.
#pragma once

#include "battle/ActionShow.h"

namespace battle {

class AShow_Meihuo : public ActionShow {
public:
    AShow_Meihuo();
    void show() override;
};

}  // namespace battle
