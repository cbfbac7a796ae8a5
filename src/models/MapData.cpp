/*
 * Copies four columns of a story map row into a MapData.
 */
#include "models/MapData.h"

#include "xmldata/tables/CampaignTables.h"

namespace models {

MapData::MapData(const xmldata::Node_map& row)
    : id(row.id), name(row.name), need_lv(row.need_lv), need_map(row.need_map) {}

}  // namespace models
