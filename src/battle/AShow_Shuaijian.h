// A fall of the other card's attack, defence or speed: the projectile and a falling picture.
#pragma once

#include "battle/ActionShow.h"

namespace battle {

class AShow_Shuaijian : public ActionShow {
public:
    AShow_Shuaijian();
    void show() override;
};

}  // namespace battle
