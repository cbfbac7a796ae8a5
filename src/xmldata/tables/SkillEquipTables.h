// Row classes of the skill, equipment, mount and element tables and the rules
// their readers share: values by level, costs, caps, element meetings, slots.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "xmldata/RowClass.h"
#include "xmldata/TableStore.h"
#include "xmldata/tables/TableRules.h"

namespace xmldata {

// clang-format off
#define NODE_SKILL_FIELDS(F)                                                                             \
    F(int, id) F(std::string, name) F(std::string, color) F(std::string, desc) F(double, pro)            \
    F(double, pro_up) F(double, effect_value) F(double, effect_value_up) F(int, view_effect)             \
    F(int, view_effect_up) F(int, cost_money) F(std::string, swc) F(std::string, type)                   \
    F(std::string, icon) F(int, suipian1) F(int, suipian2) F(int, suipian3) F(int, suipian4)             \
    F(int, time_type) F(int, effect_type) F(int, base_pro) F(int, star) F(std::string, sell_type)        \
    F(int, sell_price) F(std::string, sound)
XMLDATA_ROW(Node_skill, NODE_SKILL_FIELDS)

#define NODE_SKILL_UPGRADE_FIELDS(F)                                                                     \
    F(int, id) F(std::string, desc) F(int, money_price) F(int, need_pro)
XMLDATA_ROW(Node_skill_upgrade, NODE_SKILL_UPGRADE_FIELDS)

#define NODE_EQUIP_FIELDS(F)                                                                             \
    F(int, id) F(std::string, name) F(std::string, type) F(std::string, icon) F(int, star)               \
    F(int, money_price) F(int, cash_price) F(int, atk) F(int, atk_up) F(int, def) F(int, def_up)         \
    F(int, hp) F(int, hp_up) F(int, speed) F(int, speed_up) F(double, baoji) F(double, shanbi)           \
    F(std::string, desc) F(int, xilianshi_price)
XMLDATA_ROW(Node_equip, NODE_EQUIP_FIELDS)

#define NODE_EQUIPENHANCE_FIELDS(F)                                                                      \
    F(int, id) F(std::string, desc) F(int, money_price) F(int, sell_price) F(double, star1)              \
    F(double, star2) F(double, star3) F(double, star4) F(int, star5) F(double, qianghua_baoji)           \
    F(double, qianghua_success) F(int, fail_money) F(int, need_lv)
XMLDATA_ROW(Node_equipEnhance, NODE_EQUIPENHANCE_FIELDS)

#define NODE_EQUIPDAZAO_FIELDS(F)                                                                        \
    F(int, id) F(std::string, name) F(std::string, type) F(int, cailiao1) F(int, cailiao1_num)           \
    F(int, cailiao2) F(int, cailiao2_num) F(int, cailiao3) F(int, cailiao3_num) F(int, price)
XMLDATA_ROW(Node_equipDazao, NODE_EQUIPDAZAO_FIELDS)

#define NODE_XILIAN_FIELDS(F)                                                                            \
    F(int, id) F(int, shangxian) F(int, shangxian_up) F(int, cost_money) F(int, cost_cash)               \
    F(int, cost_shi) F(std::string, xilian_shi) F(std::string, xilian_money) F(std::string, xilian_cash) \
    F(std::string, xilian_shi_desc) F(std::string, xilian_money_desc) F(std::string, xilian_cash_desc)
XMLDATA_ROW(Node_xilian, NODE_XILIAN_FIELDS)

#define NODE_WUXING_FIELDS(F)                                                                            \
    F(int, id) F(std::string, desc) F(int, kezhi) F(double, kezhi_var) F(int, beike)                     \
    F(double, beike_var) F(int, putong) F(std::string, image)
XMLDATA_ROW(Node_wuxing, NODE_WUXING_FIELDS)

#define NODE_PET_FIELDS(F)                                                                               \
    F(int, id) F(std::string, name) F(std::string, image) F(std::string, icon) F(int, star)              \
    F(std::string, desc) F(std::string, wuxing) F(double, atk) F(double, atk_up) F(double, def)          \
    F(double, def_up) F(double, hp) F(double, hp_up) F(double, speed) F(double, speed_up)                \
    F(int, cash_price) F(double, probability_chushi) F(int, fangsheng_num)
XMLDATA_ROW(Node_pet, NODE_PET_FIELDS)

#define NODE_PET_UPGRADE_FIELDS(F)                                                                       \
    F(int, id) F(std::string, desc) F(int, money_price) F(int, item_id) F(int, item_num) F(double, pro)  \
    F(int, base)
XMLDATA_ROW(Node_pet_upgrade, NODE_PET_UPGRADE_FIELDS)

#define NODE_SHOULAN_FIELDS(F)    F(int, id) F(int, level) F(int, cash)
XMLDATA_ROW(Node_shoulan, NODE_SHOULAN_FIELDS)

#define NODE_QIYUAN_FIELDS(F)    F(int, id) F(int, weight) F(int, vip_limit) F(int, kaiqi)
XMLDATA_ROW(Node_qiyuan, NODE_QIYUAN_FIELDS)

#define NODE_QIYUAN_SUIPIAN_FIELDS(F)    F(int, id) F(int, item_id) F(int, weight)
XMLDATA_ROW(Node_qiyuan_suipian, NODE_QIYUAN_SUIPIAN_FIELDS)
// clang-format on

// (table, table name with a capital first letter, key type), in two lists
// whose storage two sources define, so that neither unit grows heavy.
#define XMLDATA_SKILL_EQUIP_TABLES_1(X) \
    X(equip, Equip, int)                \
    X(equipDazao, EquipDazao, int)      \
    X(equipEnhance, EquipEnhance, int)  \
    X(pet, Pet, int)                    \
    X(pet_upgrade, Pet_upgrade, int)    \
    X(qiyuan, Qiyuan, int)

#define XMLDATA_SKILL_EQUIP_TABLES_2(X)    \
    X(qiyuan_suipian, Qiyuan_suipian, int) \
    X(shoulan, Shoulan, int)               \
    X(skill, Skill, int)                   \
    X(skill_upgrade, Skill_upgrade, int)   \
    X(wuxing, Wuxing, int)                 \
    X(xilian, Xilian, int)

#define XMLDATA_SKILL_EQUIP_TABLES(X) XMLDATA_SKILL_EQUIP_TABLES_1(X) XMLDATA_SKILL_EQUIP_TABLES_2(X)

// One stat of the four, for the rules that pick one.
enum class StatKind { None, Atk, Def, Hp, Speed };

// ---- skills

// The value a skill description shows at a level: view_effect + view_effect_up x (level - 1).
int skillViewValue(const Node_skill& skill, int level);

// The battle effect value at a level: effect_value + effect_value_up x (level - 1).
double skillEffectValue(const Node_skill& skill, int level);

// The description at a level: every letter "n" replaced by the shown value.
std::string skillDesc(const Node_skill& skill, int level);

// The projectile colour 0xRRGGBB: `color` read as a number with its "#"
// taken for "0x"; 0 for a text that is not a colour.
std::uint32_t skillColor(const Node_skill& skill);

// Total experience of a skill: `need_pro` of the level rows below its level
// (rows by position, level 1 first) plus the experience inside its level.
int skillTotalExp(const RowList<Node_skill_upgrade>& levels, int level, int expInLevel);

// Experience a skill gives as upgrade fodder: int(total x const
// `skill_exp_percent`) + `base_pro`.
int skillFodderExp(const Node_skill& skill, int totalExp, double skillExpPercent);

// One skill offered as upgrade fodder and the level it has.
struct SkillFodder {
    const Node_skill* skill = nullptr;
    int level = 1;
};

// The success chance of an upgrade: the sum over the fodder of (`base_pro` +
// 0.3 x `need_pro` of the fodder's level), divided by `need_pro` of the main
// skill's level. 0 when the main level has no row or needs nothing.
double skillUpgradeChance(const RowIndex<Node_skill_upgrade, int>& levels, int mainLevel,
                          const std::vector<SkillFodder>& fodder);

// The item ids of the three fragments that compose a skill.
std::array<int, 3> skillFragments(const Node_skill& skill);

// ---- equipment

// The piece's main stat: the first of atk, hp, def, speed above 0.
StatKind equipMainStat(const Node_equip& equip);

// The four stats of a piece at its level: base + increment x (level - 1).
Stats equipStatsAtLevel(const Node_equip& equip, int level);

// A piece with a crit or dodge chance cannot be strengthened.
bool equipStrengthenable(const Node_equip& equip);

// A piece can be strengthened further while a row for its level + 1 exists.
bool equipBelowTopLevel(const RowIndex<Node_equipEnhance, int>& levels, int level);

// The strengthening factor of a star: the column "star1" to "star5" (star5
// holds an integer); 0 for another star.
double equipEnhanceFactor(const Node_equipEnhance& row, int star);

// Copper of strengthening from this level: int(factor x money_price).
int equipEnhanceCost(const Node_equipEnhance& row, int star);

// Sale price at this level: floor(sell_price x factor).
int equipSellPrice(const Node_equipEnhance& row, int star);

// One material of a forging recipe.
struct Material {
    int itemId = 0;
    int num = 0;
    bool operator==(const Material&) const = default;
};
std::array<Material, 3> dazaoMaterials(const Node_equipDazao& recipe);

// The forge lists a recipe once the bag holds any of its materials.
bool dazaoListed(const Node_equipDazao& recipe, const std::function<int(int itemId)>& bagCount);

// Forging needs every material (a material id of 0 never counts as held).
bool dazaoHasMaterials(const Node_equipDazao& recipe, const std::function<int(int itemId)>& bagCount);

// The cap of a piece's three re-roll values: shangxian + (level - 1) x shangxian_up.
int xilianCap(const Node_xilian& row, int level);

// ---- elements

// The values two meeting cards take: a's kezhi_var and b's beike_var when a
// overcomes b, a's beike_var and b's kezhi_var when b overcomes a, else both
// their putong.
struct ElementValues {
    double a = 1;
    double b = 1;
    bool operator==(const ElementValues&) const = default;
};
ElementValues elementMeeting(const Node_wuxing& a, const Node_wuxing& b);

// The attack bonus of an element value: int(base attack x (value - 1)).
int elementAttackBonus(int baseAttack, double value);

// ---- mounts

// The stat a mount boosts: the last of atk, def, hp, speed whose base is above 0.
StatKind petBoostedStat(const Node_pet& pet);

// The bonus fraction at a level: base + increment x (level - 1), the base
// the first of atk, def, hp, speed above 0 and the increment the first of
// their `_up` columns above 0, each chosen on its own (0 when none is).
double petBonusAtLevel(const Node_pet& pet, int level);

// The bonus as a whole percentage: 100 x bonus, rounded to the nearest integer.
int petBonusPercent(double bonus);

// The description at a level: its first letter "n" replaced by the bonus percentage.
std::string petDesc(const Node_pet& pet, int level);

// The card elements a mount boosts (a JSON array; anything else boosts none).
std::vector<int> petElements(const Node_pet& pet);

// Soul pills spent to reach a level: `item_num` of the first level - 1 rows.
int petPillsSpent(const RowList<Node_pet_upgrade>& levels, int level);

// Soul pills a release returns: fangsheng_num + 2 x the pills spent.
int petReleasePills(const Node_pet& pet, int pillsSpent);

// ---- stable and wish slots

// A stable slot with a cash price offers a cash unlock; one without names its level only.
bool shoulanCashUnlock(const Node_shoulan& slot);

enum class WishSlotState { Closed, VipClosed, Open };
// Closed while `kaiqi` is 0; closed to a VIP level below `vip_limit`; open otherwise.
WishSlotState qiyuanSlotState(const Node_qiyuan& slot, int vipLevel);

}  // namespace xmldata
