// The story map model: the player's progress list built from the stage
// records (with a placeholder for the next stage to fight), the open maps
// and stages, the sweep check, the stages that drop an item, the defeat
// factor, the keys of the stage being fought, and the stage-record handler
// that raises the stage battle when a reply changes the stage records
// (unless it answers a count reset, a sweep is running, or the reply answers
// a fight the sweep sent).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "models/BaseModel.h"
#include "models/JudgeResult.h"

namespace gamevo {
class BaseVo;
class CopyVO;
}  // namespace gamevo
namespace xmldata {
struct Node_copy;
}

namespace models {

class CopyData;
struct MapData;

class MapModel : public BaseModel {
public:
    // A stage id is map id x DealBaseMap + index 1 to MaxGuanqiaNum.
    static constexpr std::int32_t FirtCopyId = 1001;
    static constexpr std::int32_t DealBaseMap = 1000;
    static constexpr std::int32_t MaxGuanqiaNum = 10;

    static inline const std::string REQ_ClearCopyCountHandler = "ClearCopyCountHandler";
    static inline const std::string REQ_ChallengeCopyHandler = "ChallengeCopyHandler";

    MapModel();
    ~MapModel() override;

    // The defeat factor of a stage's experience and copper: the constant
    // "Fight_Shibai_Modulus".
    static double getShibaiModulus();
    // The copy table's stages whose `drop_item` is the item: open stages
    // first, the higher stage id first within each group.
    static std::vector<std::shared_ptr<const xmldata::Node_copy>> getCopyListByItemId(std::int32_t itemId);
    // The stage's map is not above currentCouldJoinMapId and the stage is not
    // beyond the furthest stage reached; false while no map model is mapped.
    static bool checkCouldPk(std::int32_t xid);

    // Hears the store's list changes and the replies' ends.
    void onGameInitComplete() override;
    // Clears the map-cleared hint and the listeners of copyVoArrayChange_SN,
    // then the base's clean-up.
    void destory() override;

    // The progress list: the store's stage records in store order without
    // removed ones (modifyType below 0), then a placeholder for the next
    // stage (1001 when there is no record, else the row after a cleared last
    // entry). Rebuilt on the first read after a change of the records.
    const std::vector<std::shared_ptr<gamevo::CopyVO>>& CopyVoDataArray();
    // The progress list's entry of the stage (the placeholder included), or null.
    std::shared_ptr<gamevo::CopyVO> getCopyVoByXid(std::int32_t xid);
    // The stage id of the progress list's last entry.
    std::int32_t currentReachGuanqiaXid();
    // The smaller of the highest map the level allows (1 when none) and
    // floor((entries - 1) / 10) + 1.
    std::int32_t currentCouldJoinMapId();
    // The furthest stage reached lies beyond the stage.
    bool hasPassThisMap(std::int32_t xid);
    // One per map row, in table order, built anew on every read.
    std::vector<std::shared_ptr<MapData>> mapDataArray() const;
    // The map's ten stages, indexes 1 to 10.
    std::vector<std::shared_ptr<CopyData>> getMapGuanqiaArray(std::int32_t mapId) const;
    static bool isLastMapCopy(std::int32_t xid);
    // cacheMapId = the stage's map, cacheXid = the stage; a fight the player
    // sends from the stage window is no sweep fight.
    void setCacheMapId(std::int32_t xid);

    // The end of the non-VIP sweep cooldown (server ms); 0 until a reply carries it.
    double getSaodangFreshTime() const;
    // The constant "saodang_vip".
    static std::int32_t getSaodangMinVip();
    // The stage's `limit_num` minus the record's `count`; may be 0 or less.
    std::int32_t couldShaodangCishu(const CopyData& data) const;
    // The sweep check: passed stage, attempts left, level (below the VIP
    // level "saodang_vip"), cooldown (likewise), stamina for every attempt left.
    JudgeResult couldShaoDang(const CopyData& data);
    // Sends a sweep's stage fight ("ChallengeCopyHandler"); the reply to it
    // raises no battle, whenever it arrives.
    void sendSaodangFight(std::int32_t xid);

    std::int32_t cacheMapId = 0;
    std::int32_t cacheXid = 0;
    std::int32_t oldCopyStatus = 0;
    std::int32_t cacheCailiaoCopyId = 0;
    bool isNeedShowTongguanTishi = false;
    // True while the sweep window is open: its fight replies raise no battle.
    bool isInSaodang = false;
    // The first record of the latest reply that changed the stage records
    // (the store's record itself): the stage just fought.
    std::shared_ptr<gamevo::CopyVO> cacheCopyVo;
    // Fired on every change of the stage records.
    rt::Signal<> copyVoArrayChange_SN;

private:
    static std::int32_t getSaodangMinLevel();
    void rebuild();
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);
    void onReplyEnd(const std::string& handler, std::int32_t code);
    void unsubscribe();

    std::vector<std::shared_ptr<gamevo::CopyVO>> progress_;
    std::unordered_map<std::int32_t, std::shared_ptr<gamevo::CopyVO>> progressIndex_;
    bool stale_ = true;
    std::size_t storeSizeSeen_ = 0;
    // A sweep fight was sent and its reply has not ended yet.
    bool saodangFightPending_ = false;
    bool subscribed_ = false;
};

}  // namespace models
