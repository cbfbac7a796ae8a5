/*
 * Copies a bond row's id, texts and parsed member list into plain fields, replacing what an
 * earlier row left.
 */
#include "models/JibanStaticData.h"

#include "xmldata/tables/CardTables.h"

namespace models {

void JibanStaticData::setNode(const std::shared_ptr<const xmldata::Node_jiban>& row) {
    node = row;
    id = row->id;
    name = row->name;
    desc = row->desc;
    const std::vector<int> members = xmldata::jibanMembers(*row);
    baseKids.assign(members.begin(), members.end());
}

}  // namespace models
