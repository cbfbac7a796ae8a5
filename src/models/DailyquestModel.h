// The daily task model, so far what the home scene reads: whether a daily
// chest is reached and not yet claimed.
#pragma once

#include "models/BaseModel.h"

namespace models {

class DailyquestModel : public BaseModel {
public:
    DailyquestModel();
    ~DailyquestModel() override;

    // The day's score from the store's task progress.
    int renwuScore() const;
    // Some chest of the chest table has a threshold at or below the day's
    // score and is not among the claimed ones. Progress that is not a JSON
    // object counts nothing; progress that is not readable JSON at all also
    // leaves every chest unclaimed.
    bool hasReward() const;
};

}  // namespace models
