// The plunder model, so far what the battle road reads: the skill fragment
// the player plunders for, whether the last plunder granted it, and the
// switch into the battle on the plunder's success reply.
#pragma once

#include <cstdint>
#include <string>

#include "models/BaseModel.h"

namespace models {

class LueduoModel : public BaseModel {
public:
    LueduoModel();
    ~LueduoModel() override;

    static inline const std::string REQ_RobUserHandler = "RobUserHandler";

    void onGameInitComplete() override;
    void destory() override;

    // The item id of the skill fragment plundered for.
    std::int32_t cacheLueduoItemId = 0;
    // Whether the last plunder reply granted the fragment (the store's
    // `extrdata.hasRewardSuipian` above 0).
    bool hasLuoduoSuccess = false;

private:
    void onMessage(const std::string& handler);
    void unsubscribe();
    bool subscribed_ = false;
};

}  // namespace models
