// A passive counter of the defender: the close-up, the projectile and a falling picture.
#pragma once

#include "battle/ActionShow.h"

namespace battle {

class AShow_Beidong : public ActionShow {
public:
    AShow_Beidong();
    void show() override;
};

}  // namespace battle
