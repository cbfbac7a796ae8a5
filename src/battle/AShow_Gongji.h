// The plain attack: the standard strike.
#pragma once

#include "battle/ActionShow.h"

namespace battle {

class AShow_Gongji : public ActionShow {
public:
    AShow_Gongji();
    void show() override;
};

}  // namespace battle
