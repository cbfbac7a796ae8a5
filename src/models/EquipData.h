// The view of one piece of equipment: its record, its equip row, the enhance
// row of its level when the view was built, and its stats at that level
// without the re-roll bonus.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace gamevo {
class EquipVO;
}

namespace xmldata {
struct Node_equip;
struct Node_equipEnhance;
}  // namespace xmldata

namespace models {

class EquipData {
public:
    // The view of the record, or null when its kind has no equip row, its
    // row names no slot type, or its level has no enhance row.
    static std::shared_ptr<EquipData> make(std::shared_ptr<gamevo::EquipVO> record);

    // Same rows, id, kind and type, with a copy of the record that no longer
    // follows the store.
    std::shared_ptr<EquipData> clone() const;

    // The equip row's star; 0 without a row.
    std::int32_t star() const;
    // Worn when the record names a card id above 0.
    bool isWorn() const;
    // The main stat: the first of atk, hp, def, speed whose base in the equip
    // row is above 0; empty when the row has none (or there is no row).
    std::string_view mainStat() const;
    // The stat of that name ("atk", "hp", "def", "speed") at the view's
    // level; 0 for another name.
    std::int32_t statValue(std::string_view stat) const;
    // The equip row's per-level increment of the stat; 0 for another name or
    // without a row.
    std::int32_t statIncrement(std::string_view stat) const;

    std::shared_ptr<gamevo::EquipVO> equipVO;
    std::shared_ptr<const xmldata::Node_equip> equipXml;
    std::shared_ptr<const xmldata::Node_equipEnhance> equipEnhanceXml;
    std::int32_t id = 0;
    std::int32_t xid = 0;
    std::string type;
    std::int32_t atk = 0;
    std::int32_t hp = 0;
    std::int32_t def = 0;
    std::int32_t speed = 0;
    double baoji = 0;
    double sanbi = 0;
};

}  // namespace models
