// The sudden strike: the close-up, then the strike without the element clip. Kept until its step ends.
#pragma once

#include "battle/ActionShow.h"

namespace battle {

class AShow_Tuxi : public ActionShow {
public:
    AShow_Tuxi();
    void show() override;
    void timeLineComplete() override {}
};

}  // namespace battle
