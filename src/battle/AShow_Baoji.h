// The critical hit: the strike with the skill clip as hit clip and the skill sound as wind-up.
#pragma once

#include "battle/ActionShow.h"

namespace battle {

class AShow_Baoji : public ActionShow {
public:
    AShow_Baoji();
    void show() override;
};

}  // namespace battle
