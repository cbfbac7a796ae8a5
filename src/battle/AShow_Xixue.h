// The life drain: the close-up, the strike, and the acting side's panel shows the healed hp.
#pragma once

#include "battle/ActionShow.h"

namespace battle {

class AShow_Xixue : public ActionShow {
public:
    AShow_Xixue();
    void show() override;
};

}  // namespace battle
