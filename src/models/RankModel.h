// The ranking model: the four boards' stored entries as rows sorted by
// place, today's worships and despises from the record `rankopt` against the
// day's cap, and the worship, despise and hide-self requests. The board
// panels send the list requests themselves.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "models/BaseModel.h"
#include "runtime/Signal.h"

namespace gamevo {
class BaseVo;
class RankoptVO;
}  // namespace gamevo

namespace models {

class DengjiData;
class XiongbaData;
class LianshengData;
class TuhaoData;

class RankModel : public BaseModel {
public:
    RankModel();
    ~RankModel() override;

    static inline const std::string Label_Level = "levelRank";
    static inline const std::string Label_Xiongba = "xiongbaRank";
    static inline const std::string Label_Liansheng = "lianshengRank";
    static inline const std::string Label_Tuhao = "tuhaoRank";

    void onGameInitComplete() override;
    void destory() override;

    // The copper each successful worship or despise brings ("paihangbang_money").
    static std::int32_t getRankOptRewardMoney();
    // The most operations a day ("paihangbang_cishu").
    std::int32_t getMaxRankOptCount() const;
    // Parses the record again and counts the five lists' elements.
    std::int32_t getRankOptCount();
    bool checkIfReachMaxRankOptNum();
    // From the lists as last parsed; false before the record's first fill
    // and for a key that names no board.
    bool checkIfAreadyChongbai(std::int32_t userId, const std::string& boardKey) const;
    bool checkIfAreadyBishi(std::int32_t userId) const;

    // A new array per call, one row per stored entry, by place ascending.
    std::vector<std::shared_ptr<DengjiData>> dengjiDataArray() const;
    std::vector<std::shared_ptr<XiongbaData>> xiongbaDataArray() const;
    std::vector<std::shared_ptr<LianshengData>> lianshengDataArray() const;
    std::vector<std::shared_ptr<TuhaoData>> tuhaoDataArray() const;

    // The worship of the board with the key; nothing for another key.
    void chongbai(std::int32_t userId, const std::string& boardKey);
    // The despise of the recharge board (the only board that has one).
    void bishi(std::int32_t userId, const std::string& boardKey);
    // Both send "HideChongzhiHonorHandler" empty: the server flips `isHide`.
    void rank_yincang(std::int32_t userId, const std::string& boardKey);
    void rank_xianshi(std::int32_t userId, const std::string& boardKey);

    // The store's record, taken at the start.
    std::shared_ptr<gamevo::RankoptVO> rankOptVo;
    // After the lists were parsed again because the record changed.
    rt::Signal<> rankOpt_SN;
    // A board's list was merged; the argument is its entry record class.
    rt::Signal<std::type_index> VoArrayChane;

private:
    // An id of a list: a JSON number, or none for an element that is not one
    // (it counts toward the day's total and matches no row).
    using Ids = std::vector<std::optional<double>>;

    void parse();
    void onRecordUpdate();
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);
    void unsubscribe();
    static bool holds(const Ids& ids, std::int32_t userId);

    bool subscribed_ = false;
    Ids level_;
    Ids leitai_;
    Ids liansheng_;
    Ids tuhao_;
    Ids bishi_;
};

}  // namespace models
