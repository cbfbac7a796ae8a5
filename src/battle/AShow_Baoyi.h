// The clothes-burst scene of a newly cleared stage. Kept until the battle is torn down.
#pragma once

#include "battle/ActionShow.h"

namespace battle {

class AShow_Baoyi : public ActionShow {
public:
    AShow_Baoyi();
    void show() override;
    void timeLineStart() override;
    void timeLineComplete() override {}
    void destory() override;
};

}  // namespace battle
