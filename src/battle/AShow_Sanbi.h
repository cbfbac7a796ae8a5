// The dodge: the attacked card steps aside while the attacker recoils; no number.
#pragma once

#include "battle/ActionShow.h"

namespace battle {

class AShow_Sanbi : public ActionShow {
public:
    AShow_Sanbi();
    void show() override;
};

}  // namespace battle
