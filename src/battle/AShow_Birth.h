// A side's next card comes in.
#pragma once

#include "battle/ActionShow.h"

namespace battle {

class AShow_Birth : public ActionShow {
public:
    AShow_Birth();
    void show() override;
    void setProxy(SceneFightProxy& screen) override;
    void timeLineStart() override;
    void timeLineComplete() override;
    void destory() override;
};

}  // namespace battle
