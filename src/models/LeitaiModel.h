// The arena model: the player's own arena record and the opponents from the
// store, the opponents as display rows by rank, the rank band of any rank
// from the table `rank`, and the arena's four requests. It keeps the band of
// the rank last challenged (cacheBoxXml) for the result screens, starts the
// arena battle on a challenge's success and reads the arena again when the
// opponent's rank has changed meanwhile.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "models/BaseModel.h"
#include "runtime/Signal.h"

namespace gamevo {
class BaseVo;
class LeitaiVO;
}  // namespace gamevo
namespace xmldata {
struct Node_rank;
}

namespace models {

class LeitaiItemData;

class LeitaiModel : public BaseModel {
public:
    LeitaiModel();
    ~LeitaiModel() override;

    static inline const std::string REQ_GetLeitaiHandler = "GetLeitaiHandler";
    static inline const std::string REQ_ChallengeLeitaiHanlder = "ChallengeLeitaiHanlder";
    static inline const std::string REQ_GetBoxLeitaiHandler = "GetBoxLeitaiHandler";
    static inline const std::string REQ_RefreshBoxLeitaiHandler = "RefreshBoxLeitaiHandler";
    // A challenge whose opponent no longer holds the rank sent.
    static constexpr std::int32_t DataDiff_Code = -19;

    void onGameInitComplete() override;
    // Drops the listeners of leitaiVoArrayChange_SN and the kept rows, then
    // the base's clean-up.
    void destory() override;

    // The requests, one message each.
    void requestLeitaiInfo();
    void lingquBaoxiang();
    void updateBox();
    // Keeps the band of the opponent's rank as cacheBoxXml, then sends the
    // challenge with the cash flag (1: the player pays to end the cooldown).
    void fightLeitai(std::int32_t userId, std::int32_t rank, std::int32_t useCash = 0);

    // Keeps the band of the rank as cacheBoxXml (none beyond every band).
    void setCacheRank(std::int32_t rank);

    // The store's own arena record (never null once the store exists).
    const std::shared_ptr<gamevo::LeitaiVO>& leitaiVO() const;
    // The opponent rows by rank, rebuilt first when none were built or the
    // opponents changed since.
    const std::vector<std::shared_ptr<LeitaiItemData>>& leitaiItemDataArray();
    // Every row of the table `rank`, in table order (read on first use).
    const std::vector<std::shared_ptr<const xmldata::Node_rank>>& rankXmlArray();
    // The band of `lastRank`: the chest handed out last.
    std::shared_ptr<const xmldata::Node_rank> currentBoxXml();
    // The first band in table order whose `id` is at least the rank; none
    // beyond the last band.
    std::shared_ptr<const xmldata::Node_rank> getNodeRankByRank(std::int32_t rank);
    // War flags per challenge ("leitai_qizhi_num") and the cooldown seconds
    // one cash buys off ("fight_time_unit"), cut to integers; kept once read
    // as other than 0.
    std::int32_t getLeitaiCostFlag();
    std::int32_t getTimeToMoneyUnit();

    // The band of the rank last challenged; the result screens take it.
    std::shared_ptr<const xmldata::Node_rank> cacheBoxXml;
    // Fires each time the store reports a change of the opponent list.
    rt::Signal<> leitaiVoArrayChange_SN;

private:
    void onMessage(const std::string& handler);
    void onOptMessage(const std::string& handler, std::int32_t code);
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);
    void unsubscribe();

    bool subscribed_ = false;
    std::vector<std::shared_ptr<LeitaiItemData>> rows_;
    bool rowsBuilt_ = false;
    bool rowsStale_ = false;
    std::vector<std::shared_ptr<const xmldata::Node_rank>> rankRows_;
    bool rankRowsRead_ = false;
    std::int32_t costFlag_ = 0;
    std::int32_t timeUnit_ = 0;
};

}  // namespace models
