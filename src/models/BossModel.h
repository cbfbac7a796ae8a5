// The world-boss model: the checks the boss windows run before they send a
// request (time window, boss alive, cooldowns, boost cap and cost, the rank
// reward's claim), the special heroines and their damage bonus, the damage
// ranking as row objects, and the switch into the battle on a challenge's
// reply. Its records live in the value-object store.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "models/BaseModel.h"
#include "models/JudgeResult.h"
#include "runtime/Signal.h"

namespace gamevo {
class BosstiaozhanVO;
class BosspaimingpersionVO;
}  // namespace gamevo
namespace xmldata {
struct Node_kapai;
}

namespace models {

// One row of a boss's damage ranking, made from a ranking record.
class BossRankPersionData {
public:
    // The most card heads a row shows.
    static constexpr std::size_t ShowCardMaxNum = 5;

    // Keeps the record and reads its cards: the line-up slots 1 to 15 of the
    // JSON object `kapais`, in slot order, the first five present. A text
    // that is no JSON object gives no cards.
    BossRankPersionData& setVo(std::shared_ptr<gamevo::BosspaimingpersionVO> record);

    std::int32_t atkXueliang() const;
    std::int32_t rank() const;
    std::int32_t level() const;
    std::string name() const;
    std::int32_t userId() const;
    const std::vector<std::int32_t>& cardXidArray() const { return cardXidArray_; }
    const std::shared_ptr<gamevo::BosspaimingpersionVO>& vo() const { return vo_; }

private:
    std::shared_ptr<gamevo::BosspaimingpersionVO> vo_;
    std::vector<std::int32_t> cardXidArray_;
};

// A special heroine of a boss: its shown card row and whether one of its
// cards stands in the player's line-up.
struct TeshuMeirenState {
    bool chuzhen = false;
    std::shared_ptr<const xmldata::Node_kapai> node;
};

class BossModel : public BaseModel {
public:
    BossModel();
    ~BossModel() override;

    static inline const std::string REQ_BattleBossHandler = "BattleBossHandler";
    static inline const std::string REQ_GetBossRankHandler = "GetBossRankHandler";

    void onGameInitComplete() override;
    void destory() override;

    // The stored record of that boss; null when none is stored.
    std::shared_ptr<gamevo::BosstiaozhanVO> getBossVoByXid(std::int32_t xid) const;

    // Whether the server time lies inside that boss's window today (both ends
    // inside); false for a boss without a row.
    bool isInTiaozanTime(std::int32_t xid) const;

    // The id of the first row of the boss table, in table order, whose daily
    // window holds the server time (read in the device's time zone; both
    // ends inside); -1 when none does.
    int getSuitableBossXid() const;

    // The checks before a challenge, a money boost, a cash boost and the
    // claim of the rank reward; `desc` holds the language key of the reason.
    JudgeResult couldTiaozhanBoss(const gamevo::BosstiaozhanVO& vo) const;
    JudgeResult couldGuwuUseMoney(const gamevo::BosstiaozhanVO& vo) const;
    JudgeResult couldGuwuUseCash(const gamevo::BosstiaozhanVO& vo) const;
    JudgeResult couldLinquJiangli(const gamevo::BosstiaozhanVO& vo) const;

    // The boss's special heroines in order, read up to the first faulty id.
    std::vector<TeshuMeirenState> getTeshuMeireStateArray(const gamevo::BosstiaozhanVO& vo) const;
    // Their damage bonus as a fraction: only with six or more listed.
    double calcTeshuMeirenBuff(const gamevo::BosstiaozhanVO& vo) const;

    // Asks for the boss's damage ranking; the answer arrives as
    // rankRefresh_SN or rankError_SN.
    void getBossHurtRank(std::int32_t xid);

    // The boss of the last challenge sent; the battle's return reopens its
    // page. One value for the whole run: kept through battles and clearing.
    static inline std::int32_t cacheXid = 0;

    rt::Signal<const std::vector<std::shared_ptr<BossRankPersionData>>&> rankRefresh_SN;
    rt::Signal<> rankError_SN;

private:
    void onMessage(const std::string& handler, std::int32_t code);
    void unsubscribe();
    bool subscribed_ = false;
    // The stored ranking's first record when the last ranking was asked: a
    // reply that carries rows replaces the stored records, so finding the
    // same one there means the reply carried none.
    std::weak_ptr<gamevo::BosspaimingpersionVO> rankBefore_;
    bool rankAsked_ = false;
};

}  // namespace models
