// One recruitment reward waiting to be claimed: a comrade's level milestone
// (ZhanyouReward_Level) or recharge milestone (ZhanyouReward_Chongzhi), read
// from an entry [comrade's user id, table row id, comrade's name] of the
// record's lists, with the row and its rewards.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "models/RewardRow.h"
#include "runtime/Json.h"

namespace xmldata {
struct Node_zhaomudengji_reward;
struct Node_zhaomuchongzhi_reward;
}  // namespace xmldata

namespace models {

template <class Node>
class ZhanyouReward {
public:
    // "uid:row": the comrade's user id and the row id with a separator, so
    // comrade 5 at row 23 and comrade 52 at row 3 stay two entries.
    std::string id;
    std::int32_t zhanyouUid = 0;
    std::string zhanyouName;
    std::shared_ptr<const Node> node;
    RewardRows rewardsArray;

    // Fills every field from a list entry; false (the entry left out) unless
    // it is [integer, integer, text] with a row id the table has.
    bool initFormData(const rt::Json& entry);
    // Only the row and its rewards, from a row id; no row for an id the table lacks.
    static ZhanyouReward createDataFormXid(std::int32_t rowId);
    // The key of a comrade's entry at a row.
    static std::string keyOf(std::int32_t comradeUid, std::int32_t rowId);
};

using ZhanyouReward_Level = ZhanyouReward<xmldata::Node_zhaomudengji_reward>;
using ZhanyouReward_Chongzhi = ZhanyouReward<xmldata::Node_zhaomuchongzhi_reward>;

// The records of a list text (a JSON array of entries), sorted by row id;
// empty for a text that is no array; entries that do not read are left out.
template <class Node>
std::vector<std::shared_ptr<ZhanyouReward<Node>>> readZhanyouRewards(const std::string& text);

extern template class ZhanyouReward<xmldata::Node_zhaomudengji_reward>;
extern template class ZhanyouReward<xmldata::Node_zhaomuchongzhi_reward>;

}  // namespace models
