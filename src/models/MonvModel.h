// The witch-tower model, so far what the battle road reads: the tower record
// (its current floor and the last floor's state) and the switch into the
// battle on a floor's challenge reply.
#pragma once

#include <memory>
#include <string>

#include "models/BaseModel.h"

namespace gamevo {
class MonvVO;
}

namespace models {

class MonvModel : public BaseModel {
public:
    MonvModel();
    ~MonvModel() override;

    static inline const std::string REQ_MonvBattleHandler = "ChannlengeMonvtaHandler";

    void onGameInitComplete() override;
    void destory() override;

    // The store's tower record; null while no reply has carried one.
    std::shared_ptr<gamevo::MonvVO> monvVo() const;

private:
    void onMessage(const std::string& handler);
    void unsubscribe();
    bool subscribed_ = false;
};

}  // namespace models
