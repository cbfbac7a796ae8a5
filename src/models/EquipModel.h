// The equipment model, so far its type names: the values of the equip
// table's `type` column that key the forge lists and the card slots.
#pragma once

#include <string_view>

namespace models {

class EquipModel {
public:
    EquipModel() = delete;

    static constexpr std::string_view TP_Wuqi = "wuqi";
    static constexpr std::string_view TP_Yishan = "yishan";
    static constexpr std::string_view TP_Shoushi = "shoushi";
};

}  // namespace models
