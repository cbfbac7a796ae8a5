// The keywords that name the kinds of rewards and resources in data tables,
// reward rows and reward texts.
#pragma once

#include <string>

namespace util {

struct ResourceConst {
    static inline const std::string R_cash = "cash";            // the premium currency
    static inline const std::string R_money = "money";          // the common currency
    static inline const std::string R_item = "item";            // item table
    static inline const std::string R_card = "card";            // card table
    static inline const std::string R_pet = "pet";              // mount table
    static inline const std::string R_skill = "skill";          // skill table
    static inline const std::string R_chongzhi = "chongzhi";    // recharge gift-pack table
    static inline const std::string R_equip = "equip";          // equipment table
    static inline const std::string R_shengwang = "shengwang";  // prestige
    static inline const std::string R_yongqi = "yongqi";        // courage
    static inline const std::string R_tili = "tili";            // stamina
};

}  // namespace util
