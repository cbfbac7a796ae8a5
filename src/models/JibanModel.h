// The bonds model: the bonds indexed by member base card once, and the live
// completeness of every bond, rebuilt from the line-up on the first query
// after the line-up changed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "models/BaseModel.h"

namespace models {

class ChuzhenModel;
class JibanDynamicData;
class JibanStaticData;

class JibanModel : public BaseModel {
public:
    using DynamicList = std::vector<std::shared_ptr<JibanDynamicData>>;

    ~JibanModel() override;

    // Builds the static index and follows the line-up model's changes.
    void onGameInitComplete() override;
    void destory() override;

    // The live bonds of every bond listing the base card of that kind, in
    // bond-table order; nothing when the base card is in no bond.
    std::optional<DynamicList> getJibanDynamicArray(std::int32_t kind);
    // The live state of one bond, or null.
    std::shared_ptr<JibanDynamicData> getJibanDynamicData(std::int32_t jibanId);

    // The static bonds listing that base card, in bond-table order (empty when none).
    const std::vector<std::shared_ptr<JibanStaticData>>& staticBondsOf(std::int32_t baseKid);

private:
    void onLineUpChange();
    void buildIndex();
    void rebuild();
    void stopListening();
    bool isStale();

    std::unordered_map<std::int32_t, std::vector<std::shared_ptr<JibanStaticData>>> index_;
    std::unordered_map<std::int32_t, std::shared_ptr<JibanDynamicData>> dynamic_;
    bool indexed_ = false;
    bool stale_ = true;
    // The line-up parse the live state was built from.
    std::uint64_t builtFrom_ = 0;
    // Weak: the injector may release the line-up model first.
    std::weak_ptr<ChuzhenModel> lineUp_;
};

}  // namespace models
