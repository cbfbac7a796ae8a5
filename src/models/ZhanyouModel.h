// The comrades model, so far the player's own invitation code, which the
// comrades feature fills and the recruitment share hands over, and the
// recruitment record's changes and unclaimed rewards.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "models/BaseModel.h"

namespace gamevo {
class ZhanyouVO;
}

namespace models {

class ZhanyouModel : public BaseModel {
public:
    ZhanyouModel();
    ~ZhanyouModel() override;

    // Listens to the recruitment record: each later fill of it fires
    // modelUpdata_SN.
    void onGameInitComplete() override;
    // Stops listening, then the base clean-up.
    void destory() override;
    // True while the record counts unclaimed recruitment rewards.
    bool hasFriendRewards() const;

    // The player's own comrade invitation code; empty until it is known.
    const std::string& getCdKey() const { return cdKey_; }
    void setCdKey(std::string code) { cdKey_ = std::move(code); }

private:
    void onRecordUpdate();
    void stopListening();

    std::string cdKey_;
    std::shared_ptr<gamevo::ZhanyouVO> record_;
};

}  // namespace models
