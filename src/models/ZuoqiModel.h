// The mount model: the live mounts in store order, the stat a mount raises and
// its rate, the level-up, release and same-kind rules, the description, the
// mount requests, and the stable re-placed after every mount merge.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "models/BaseModel.h"
#include "models/JudgeResult.h"

namespace gamevo {
class BaseVo;
}

namespace xmldata {
struct Node_pet;
}

namespace models {

struct LanweiData;
struct ZuoqiData;

class ZuoqiModel : public BaseModel {
public:
    using ZuoqiList = std::vector<std::shared_ptr<ZuoqiData>>;

    static constexpr std::int32_t LevelUpCode_Success = 1101;
    static constexpr std::int32_t LevelUpCode_Failed = 1102;
    static constexpr const char* DataErrorLog = "坐骑数据出错：{0}";

    ~ZuoqiModel() override;

    // Follows the store's list merges and builds the release table.
    void onGameInitComplete() override;
    void destory() override;

    // The live mounts in store order; rebuilt at the first read after a mount merge.
    const ZuoqiList& zuoqidataArray();
    bool hasZuoqi();
    // The view of the live mount of that id, or null.
    std::shared_ptr<ZuoqiData> getZuoqiDataById(std::int32_t id);

    // "atk", "def", "hp" or "speed": the last of them whose base rate is above 0; none without one.
    static std::optional<std::string> getAddShuxing(const xmldata::Node_pet& row);
    // base + growth x (level - 1): the first base rate above 0 and the first
    // growth above 0; 0 without a row.
    double getAddValueNum(const xmldata::Node_pet* row, std::int32_t level) const;

    // The number of upgrade rows, counted again while it is 0.
    std::int32_t getMaxPetLevel();
    // "超过最大等级" above the top level, else the row's text with its first
    // letter "n" replaced by the rate as a percentage, halves rounded up.
    std::string getPetDesc(std::int32_t kind, std::int32_t level);
    // True when a slotted mount of the same kind (another instance) keeps
    // this unslotted one out of every slot.
    static bool checkIfHasSameZuoqi(const ZuoqiData& view);
    JudgeResult couldSellZuoqi(std::int32_t id);
    JudgeResult couldLevelup(std::int32_t id);
    // fangsheng_num + 2 x the pills spent to reach the mount's level.
    std::int32_t computeFangshengItemNum(const ZuoqiData& view) const;

    void levelUppet(std::int32_t id);
    void fangshengPet(std::int32_t id);
    void petBuzhen(const ZuoqiData& view, const LanweiData& slot);
    void zuoqiRemove(std::int32_t id);

    std::shared_ptr<LanweiData> cacheLanwei;
    std::int32_t cacheRewardShouhundan = 0;

private:
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);
    void rebuild();
    void buildReleaseTable();
    void stopListening();

    ZuoqiList mounts_;
    bool stale_ = true;
    bool listening_ = false;
    std::int32_t maxLevel_ = 0;
    // R[L]: pills spent on the levels below L; R[1] = 0.
    std::vector<std::int64_t> release_;
    std::unordered_set<std::int32_t> logged_;
};

}  // namespace models
