/*
 * Fills an item display record from a table row in one of two ways: from the row alone, leaving
 * num as it was, or with a held count, leaving price, price_type and vip_limit as they were.
 */
#include "models/ItemData.h"

#include "xmldata/XMLDataManager.h"

namespace models {

void ItemData::initFromItemNode(const xmldata::Node_item& row) {
    xid = row.id;
    type = row.type;
    name = row.name;
    desc = row.desc;
    star = row.star;
    icon = row.icon;
    sell_price = row.sell_price;
    sell_type = row.sell_type;
    price = row.price;
    price_type = row.price_type;
    vip_limit = row.vip_limit;
}

void ItemData::initFromHeld(std::int32_t count, const xmldata::Node_item& row) {
    xid = row.id;
    num = count;
    type = row.type;
    name = row.name;
    desc = row.desc;
    star = row.star;
    icon = row.icon;
    sell_price = row.sell_price;
    sell_type = row.sell_type;
}

}  // namespace models
