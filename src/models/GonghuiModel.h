// The guild model; so far what the shared shortcuts ask: the guild war's
// phase and the player's own guild id.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "models/BaseModel.h"

namespace gamevo {
class BanghuiselfdataVO;
class GonghuiVO;
}  // namespace gamevo

namespace models {

class GonghuiModel : public BaseModel {
public:
    static inline const std::string Baoming_Phase = "Baoming_Phase";
    static inline const std::string Bisai_Phase = "Bisai_Phase";
    static inline const std::string Lingjiang_Phase = "Lingjiang_Phase";

    GonghuiModel();
    ~GonghuiModel() override;

    // Takes the guild record and the own-membership record from the store.
    void onGameInitComplete() override;
    void destory() override;

    // With S, B and R the guild record's sign-up, battle and reward times
    // (seconds, compared in milliseconds with the server time): sign-up
    // while S <= now <= B, battle while B < now <= R, rewards otherwise
    // (also before S, after R and without a record).
    std::string checkBanghuizhanPhase() const;

    // The player's own guild id; 0 or less without a guild (also before the
    // first reply).
    std::int32_t myBid() const;

    std::shared_ptr<gamevo::GonghuiVO> gonghuiVo;
    std::shared_ptr<gamevo::BanghuiselfdataVO> myBanghuiData;
};

}  // namespace models
