// The display record of one item: what the bag and every item icon show.
#pragma once

#include <cstdint>
#include <string>

namespace xmldata {
struct Node_item;
}

namespace models {

struct ItemData {
    std::int32_t xid = 0;
    // "cailiao", "daoju", "libao", "suipian", ...
    std::string type;
    // Count held; 0 when made from a table row alone.
    std::int32_t num = 0;
    std::string name;
    std::string desc;
    std::int32_t star = 0;
    std::string icon;
    std::int32_t sell_price = 0;
    // Currency of the sale price, a language key.
    std::string sell_type;
    std::int32_t price = 0;
    // "cash" or "money".
    std::string price_type;
    std::int32_t vip_limit = 0;

    // Every field but num from the item row (the shops' way).
    void initFromItemNode(const xmldata::Node_item& row);
    // The bag's way: the held count and the row's type, name, desc, star,
    // icon and sale price; the purchase fields stay empty.
    void initFromHeld(std::int32_t count, const xmldata::Node_item& row);
};

}  // namespace models
