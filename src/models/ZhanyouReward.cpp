/*
 * Turns a list text into sorted reward records. readZhanyouRewards parses the text and hands each
 * entry to initFormData, which checks it and gets the table row and rewards from
 * createDataFormXid. Both reward kinds share this one template, and the rowOf and rewardsOf
 * overloads pick the table by Node type. An entry that fails a check is dropped without touching
 * the others.
 */
#include "models/ZhanyouReward.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/JsonValue.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/RewardTables.h"

namespace models {

namespace {

// The unnamed pointer is never read: its type alone selects the overload, as the id has the same
// type for both tables.
std::shared_ptr<const xmldata::Node_zhaomudengji_reward> rowOf(std::int32_t id,
                                                               const xmldata::Node_zhaomudengji_reward*) {
    return xmldata::XMLDataManager::getZhaomudengji_rewardById(id);
}

std::shared_ptr<const xmldata::Node_zhaomuchongzhi_reward> rowOf(std::int32_t id,
                                                                 const xmldata::Node_zhaomuchongzhi_reward*) {
    return xmldata::XMLDataManager::getZhaomuchongzhi_rewardById(id);
}

RewardRows rewardsOf(const xmldata::Node_zhaomudengji_reward& row) {
    return xmldata::zhaomudengjiRewards(row);
}

RewardRows rewardsOf(const xmldata::Node_zhaomuchongzhi_reward& row) {
    return xmldata::zhaomuchongzhiRewards(row);
}

// A whole number in the 32-bit range.
bool intOf(const rt::Json& value, std::int32_t& out) {
    // 12.0 passes and 12.5 does not. The range is tested before the cast, which would be undefined
    // for a number that does not fit, and `out` is left untouched on failure.
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    if (std::trunc(number) != number || number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(number);
    return true;
}

}  // namespace

template <class Node>
std::string ZhanyouReward<Node>::keyOf(std::int32_t comradeUid, std::int32_t rowId) {
    return std::to_string(comradeUid) + ":" + std::to_string(rowId);
}

template <class Node>
bool ZhanyouReward<Node>::initFormData(const rt::Json& entry) {
    std::int32_t uid = 0;
    std::int32_t rowId = 0;
    // The order matters: the array and size tests come before the entries are indexed. Entries
    // past the third are ignored.
    if (!entry.is_array() || entry.size() < 3 || !intOf(entry[0], uid) || !intOf(entry[1], rowId) ||
        !entry[2].is_string())
        return false;
    // Built aside, so an unknown row id leaves this object as it was.
    ZhanyouReward made = createDataFormXid(rowId);
    if (!made.node) return false;
    *this = std::move(made);
    // These follow the move, which replaces every field and would wipe the key, user id and name
    // set earlier.
    id = keyOf(uid, rowId);
    zhanyouUid = uid;
    zhanyouName = entry[2].get<std::string>();
    return true;
}

template <class Node>
ZhanyouReward<Node> ZhanyouReward<Node>::createDataFormXid(std::int32_t rowId) {
    ZhanyouReward made;
    made.node = rowOf(rowId, static_cast<const Node*>(nullptr));
    if (made.node) made.rewardsArray = rewardsOf(*made.node);
    return made;
}

template <class Node>
std::vector<std::shared_ptr<ZhanyouReward<Node>>> readZhanyouRewards(const std::string& text) {
    std::vector<std::shared_ptr<ZhanyouReward<Node>>> list;
    // The parse is guarded: a malformed or too deeply nested text gives no list.
    const rt::JsonParseResult parsed = rt::parseJson(text);
    if (!parsed.value || !parsed.value->is_array()) return list;
    for (const rt::Json& entry : *parsed.value) {
        auto record = std::make_shared<ZhanyouReward<Node>>();
        if (record->initFormData(entry)) list.push_back(std::move(record));
    }
    // Rows 3, 1, 3 become 1, 3, 3 with equal rows in their list order. The comparison may read
    // node directly because initFormData rejects an entry without a row.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->node->id < b->node->id; });
    return list;
}

// The template bodies are in this source, so a further Node type needs its two overloads above and
// its own instantiations here.
template class ZhanyouReward<xmldata::Node_zhaomudengji_reward>;
template class ZhanyouReward<xmldata::Node_zhaomuchongzhi_reward>;
template std::vector<std::shared_ptr<ZhanyouReward_Level>> readZhanyouRewards(const std::string&);
template std::vector<std::shared_ptr<ZhanyouReward_Chongzhi>> readZhanyouRewards(const std::string&);

}  // namespace models
