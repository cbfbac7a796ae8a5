// The world-boss model, so far what the home scene and the carousel read:
// which boss, if any, is inside its daily time window now.
#pragma once

#include "models/BaseModel.h"

namespace models {

class BossModel : public BaseModel {
public:
    BossModel();
    ~BossModel() override;

    // The id of the first row of the boss table, in table order, whose daily
    // window holds the server time (read in the device's time zone; both
    // ends inside); -1 when none does.
    int getSuitableBossXid() const;
};

}  // namespace models
