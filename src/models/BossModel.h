// The world-boss model, so far what the home scene and the carousel read:
// which boss, if any, is inside its daily time window now; and the boss of
// the last attack, with the switch into the battle on the attack's reply.
#pragma once

#include <cstdint>
#include <string>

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

    static inline const std::string REQ_BattleBossHandler = "BattleBossHandler";

    void onGameInitComplete() override;
    void destory() override;

    // The boss the player attacks; the battle's return reopens its page.
    std::int32_t cacheXid = 0;

private:
    void onMessage(const std::string& handler);
    void unsubscribe();
    bool subscribed_ = false;
};

}  // namespace models
