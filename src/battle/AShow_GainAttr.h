// A rise of the acting card's attack, defence, speed or hp: the skill clip and a rising picture.
#pragma once

#include "battle/ActionShow.h"

namespace battle {

class AShow_GainAttr : public ActionShow {
public:
    AShow_GainAttr();
    void show() override;
};

}  // namespace battle
