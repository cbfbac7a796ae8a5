// Shown by the close-up alone.
#pragma once

#include "battle/ActionShow.h"

namespace battle {

class AShow_KongxueFanji : public ActionShow {
public:
    AShow_KongxueFanji();
    void show() override;
};

}  // namespace battle
