/*
 * Keeps the live state of one bond. reset() must come first: it loads the row and clears every
 * mark, then putKapai() marks members one by one and the two queries read those marks.
 */
#include "models/JibanDynamicData.h"

#include <algorithm>

#include "xmldata/tables/CardTables.h"

namespace models {

void JibanDynamicData::reset(const std::shared_ptr<const xmldata::Node_jiban>& row) {
    jibanNode = row;
    jibanId = row->id;
    name = row->name;
    desc = row->desc;
    const std::vector<int> ids = xmldata::jibanMembers(*row);
    kapaiXids.assign(ids.begin(), ids.end());
    members.clear();
    for (const std::int32_t id : kapaiXids) {
        // A row naming 5, 7, 5 keeps three ids in kapaiXids but two entries here, so one mark
        // settles a repeated member.
        const bool known = std::any_of(members.begin(), members.end(),
                                       [id](const JibanStruct& m) { return m.kapaiXid == id; });
        if (!known) members.push_back(JibanStruct{id, false});
    }
}

void JibanDynamicData::putKapai(std::int32_t baseKid) {
    for (JibanStruct& member : members)
        if (member.kapaiXid == baseKid) member.hasOwn = true;
}

bool JibanDynamicData::hasCollect() const {
    // With no members at all this is true, as all_of is on an empty range.
    return std::all_of(members.begin(), members.end(), [](const JibanStruct& m) { return m.hasOwn; });
}

bool JibanDynamicData::hasCollectByKapaiXid(std::int32_t baseKid) const {
    return std::any_of(members.begin(), members.end(),
                       [baseKid](const JibanStruct& m) { return m.kapaiXid == baseKid && m.hasOwn; });
}

}  // namespace models
