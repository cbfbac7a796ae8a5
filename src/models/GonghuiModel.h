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
    // The reply code of a chat line refused while the player is muted.
    static constexpr std::int32_t CANNOT_CHAT = 2;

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
    // The player is in a guild: the own guild id is above 0.
    bool areadyHaveBanghui() const;
    // The level that opens the guild (constant "Banghui_kaiqi_lv", 0 when absent).
    std::int32_t BanghuiKaiqiLevel() const;
    // How many guilds one player may have applied to at once (constant
    // "MaxShenqingGonghuiNum").
    static std::int32_t MaxShenqingGonghuiNum();
    // The guild level the guild war asks for (constant "banghuizhan_need_lv").
    static std::int32_t NeedBanghuiLevel_Banghuizhan();
    // Shows the floating text of a guild result code (4001 to 4043), 4003
    // with the application limit and 4031 with the war's guild level; 1, the
    // general errors (0 or less, shown by the reply layer) and codes without
    // a text show nothing.
    static void dealWithErrorCode(std::int32_t code);

    std::shared_ptr<gamevo::GonghuiVO> gonghuiVo;
    std::shared_ptr<gamevo::BanghuiselfdataVO> myBanghuiData;
};

}  // namespace models
