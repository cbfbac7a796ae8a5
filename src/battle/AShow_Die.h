// A card dies: it fades out and its portrait is marked dead. Kept until its step ends.
#pragma once

#include "battle/ActionShow.h"

namespace battle {

class AShow_Die : public ActionShow {
public:
    AShow_Die();
    void show() override;
    void timeLineStart() override;
    void timeLineComplete() override {}
    void destory() override;
};

}  // namespace battle
