/*
 * Computes skill, equipment, mount and slot values from table rows that callers pass in; nothing
 * here looks up a table or keeps state. Values that grow by level go through levelValue, where
 * level 1 is the bare base. Larger rules build on smaller ones: a description takes its shown
 * value, and costs and prices take the star factor. Sums and products are worked in double and
 * turned into int once at the end through toInt32.
 */
#include "xmldata/tables/SkillEquipTables.h"

#include <cmath>
#include <initializer_list>

#include "xmldata/FieldValue.h"
#include "xmldata/JsonText.h"

namespace xmldata {

namespace {

// Copies the text in one pass, so an "n" inside the inserted value is not replaced again. Each
// lower-case "n" counts, even within a word, so description texts must keep that letter for the
// placeholder.
std::string replaceLetterN(const std::string& text, const std::string& value, bool all) {
    std::string out;
    out.reserve(text.size() + value.size());
    bool replaced = false;
    for (char c : text) {
        if (c == 'n' && (all || !replaced)) {
            out += value;
            replaced = true;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

int skillViewValue(const Node_skill& skill, int level) {
    return levelValue(skill.view_effect, skill.view_effect_up, level);
}

double skillEffectValue(const Node_skill& skill, int level) {
    return levelValue(skill.effect_value, skill.effect_value_up, level);
}

std::string skillDesc(const Node_skill& skill, int level) {
    return replaceLetterN(skill.desc, std::to_string(skillViewValue(skill, level)), true);
}

// Works on a copy, so the shared row keeps its text. "#ff8000" becomes "0xff8000", which toNumber
// reads as hexadecimal.
std::uint32_t skillColor(const Node_skill& skill) {
    std::string text = skill.color;
    auto hash = text.find('#');
    if (hash != std::string::npos) text.replace(hash, 1, "0x");
    return static_cast<std::uint32_t>(toInt32(toNumber(text)));
}

int skillTotalExp(const RowList<Node_skill_upgrade>& levels, int level, int expInLevel) {
    double total = expInLevel;
    // Level 3 adds rows 0 and 1: with need_pro 100 and 200 and 50 inside the level the total is
    // 350. Level 1 or below adds no row, and a level past the table stops at its last row.
    for (int i = 0; i + 1 < level && i < static_cast<int>(levels.size()); ++i) total += levels[i]->need_pro;
    return toInt32(total);
}

int skillFodderExp(const Node_skill& skill, int totalExp, double skillExpPercent) {
    // The share is cut to an integer before base_pro is added, and the addition runs in double so
    // that it cannot overflow int.
    return toInt32(toInt32(totalExp * skillExpPercent) + static_cast<double>(skill.base_pro));
}

double skillUpgradeChance(const RowIndex<Node_skill_upgrade, int>& levels, int mainLevel,
                          const std::vector<SkillFodder>& fodder) {
    auto main = rowById(levels, mainLevel);
    // Guards both the null row and the division below.
    if (!main || main->need_pro <= 0) return 0;
    double sum = 0;
    for (const auto& f : fodder) {
        if (!f.skill) continue;
        auto own = rowById(levels, f.level);
        // Fodder whose level has no row still gives its base_pro. With base_pro 20, need_pro 100
        // and a main need_pro of 200 the chance is (20 + 30) / 200 = 0.25. The result has no upper
        // cap, so enough fodder gives more than 1.
        sum += f.skill->base_pro + 0.3 * (own ? own->need_pro : 0);
    }
    return sum / main->need_pro;
}

std::array<int, 3> skillFragments(const Node_skill& skill) {
    return {skill.suipian1, skill.suipian2, skill.suipian3};
}

// The order of the tests is the rule: hp comes before def, so a piece with both counts as Hp.
StatKind equipMainStat(const Node_equip& equip) {
    if (equip.atk > 0) return StatKind::Atk;
    if (equip.hp > 0) return StatKind::Hp;
    if (equip.def > 0) return StatKind::Def;
    if (equip.speed > 0) return StatKind::Speed;
    return StatKind::None;
}

Stats equipStatsAtLevel(const Node_equip& equip, int level) {
    return {levelValue(equip.atk, equip.atk_up, level), levelValue(equip.def, equip.def_up, level),
            levelValue(equip.hp, equip.hp_up, level), levelValue(equip.speed, equip.speed_up, level)};
}

bool equipStrengthenable(const Node_equip& equip) {
    return !(equip.baoji > 0) && !(equip.shanbi > 0);
}

bool equipBelowTopLevel(const RowIndex<Node_equipEnhance, int>& levels, int level) {
    // Only the next row's presence matters, so the first gap in the ids ends strengthening.
    return rowById(levels, level + 1) != nullptr;
}

double equipEnhanceFactor(const Node_equipEnhance& row, int star) {
    return starColumn(row, star);
}

int equipEnhanceCost(const Node_equipEnhance& row, int star) {
    return toInt32(equipEnhanceFactor(row, star) * row.money_price);
}

int equipSellPrice(const Node_equipEnhance& row, int star) {
    // A sell_price of 25 at factor 1.5 gives 37.5 and sells for 37.
    return toInt32(std::floor(row.sell_price * equipEnhanceFactor(row, star)));
}

std::array<Material, 3> dazaoMaterials(const Node_equipDazao& recipe) {
    return {Material{recipe.cailiao1, recipe.cailiao1_num}, Material{recipe.cailiao2, recipe.cailiao2_num},
            Material{recipe.cailiao3, recipe.cailiao3_num}};
}

bool dazaoListed(const Node_equipDazao& recipe, const std::function<int(int itemId)>& bagCount) {
    // One unit of one material is enough here, whatever its num; empty slots are skipped without
    // asking the bag.
    for (const auto& m : dazaoMaterials(recipe))
        if (m.itemId > 0 && bagCount(m.itemId) > 0) return true;
    return false;
}

bool dazaoHasMaterials(const Node_equipDazao& recipe, const std::function<int(int itemId)>& bagCount) {
    // Here each of the three slots must pass: an id of 0 or less fails the recipe before the bag
    // is asked.
    for (const auto& m : dazaoMaterials(recipe))
        if (m.itemId <= 0 || bagCount(m.itemId) < m.num) return false;
    return true;
}

int xilianCap(const Node_xilian& row, int level) {
    return levelValue(row.shangxian, row.shangxian_up, level);
}

// Only a's row decides the relation, while b's value comes from b's own row, so both rows must
// describe the pairing. The kezhi test runs first and wins if both columns name b.
ElementValues elementMeeting(const Node_wuxing& a, const Node_wuxing& b) {
    if (a.kezhi == b.id) return {a.kezhi_var, b.beike_var};
    if (a.beike == b.id) return {a.beike_var, b.kezhi_var};
    return {static_cast<double>(a.putong), static_cast<double>(b.putong)};
}

// A value of 1 changes nothing, 1.25 on 200 attack gives 50, and a value below 1 gives a negative
// bonus.
int elementAttackBonus(int baseAttack, double value) {
    return toInt32(baseAttack * (value - 1));
}

// Each later hit overwrites the earlier one, so def and hp both above 0 give Hp. The order matters
// only for rows with several bases.
StatKind petBoostedStat(const Node_pet& pet) {
    StatKind stat = StatKind::None;
    if (pet.atk > 0) stat = StatKind::Atk;
    if (pet.def > 0) stat = StatKind::Def;
    if (pet.hp > 0) stat = StatKind::Hp;
    if (pet.speed > 0) stat = StatKind::Speed;
    return stat;
}

double petBonusAtLevel(const Node_pet& pet, int level) {
    // Returns the first column above 0. A mount with atk 0.1 and atk_up 0.02 has 0.1 + 2 x 0.02 =
    // 0.14 at level 3.
    const auto firstPositive = [](std::initializer_list<double> columns) {
        for (const double v : columns)
            if (v > 0) return v;
        return 0.0;
    };
    return levelValue(firstPositive({pet.atk, pet.def, pet.hp, pet.speed}),
                      firstPositive({pet.atk_up, pet.def_up, pet.hp_up, pet.speed_up}), level);
}

int petBonusPercent(double bonus) {
    // Adding 0.5 before the floor sends halves upwards: 0.125 gives 13 and -0.125 gives -12.
    return toInt32(std::floor(100 * bonus + 0.5));
}

std::string petDesc(const Node_pet& pet, int level) {
    return replaceLetterN(pet.desc, std::to_string(petBonusPercent(petBonusAtLevel(pet, level))), false);
}

std::vector<int> petElements(const Node_pet& pet) {
    return jsonIntList(pet.wuxing);
}

int petPillsSpent(const RowList<Node_pet_upgrade>& levels, int level) {
    double total = 0;
    for (int i = 0; i + 1 < level && i < static_cast<int>(levels.size()); ++i) total += levels[i]->item_num;
    return toInt32(total);
}

int petReleasePills(const Node_pet& pet, int pillsSpent) {
    // The factor 2.0 makes the sum a double, so doubling a large count cannot overflow int. With
    // fangsheng_num 10 and 6 pills spent it returns 22.
    return toInt32(pet.fangsheng_num + 2.0 * pillsSpent);
}

bool shoulanCashUnlock(const Node_shoulan& slot) {
    return slot.cash > 0;
}

WishSlotState qiyuanSlotState(const Node_qiyuan& slot, int vipLevel) {
    // Tested first, so a closed slot reports Closed even to a player whose VIP level is also too
    // low. With vip_limit 3, level 3 opens the slot and level 2 does not.
    if (slot.kaiqi == 0) return WishSlotState::Closed;
    if (slot.vip_limit > vipLevel) return WishSlotState::VipClosed;
    return WishSlotState::Open;
}

// The row classes' schemas.
XMLDATA_DEFINE_ROW(Node_skill, NODE_SKILL_FIELDS)
XMLDATA_DEFINE_ROW(Node_skill_upgrade, NODE_SKILL_UPGRADE_FIELDS)
XMLDATA_DEFINE_ROW(Node_equip, NODE_EQUIP_FIELDS)
XMLDATA_DEFINE_ROW(Node_equipEnhance, NODE_EQUIPENHANCE_FIELDS)
XMLDATA_DEFINE_ROW(Node_equipDazao, NODE_EQUIPDAZAO_FIELDS)
XMLDATA_DEFINE_ROW(Node_xilian, NODE_XILIAN_FIELDS)
XMLDATA_DEFINE_ROW(Node_wuxing, NODE_WUXING_FIELDS)
XMLDATA_DEFINE_ROW(Node_pet, NODE_PET_FIELDS)
XMLDATA_DEFINE_ROW(Node_pet_upgrade, NODE_PET_UPGRADE_FIELDS)
XMLDATA_DEFINE_ROW(Node_shoulan, NODE_SHOULAN_FIELDS)
XMLDATA_DEFINE_ROW(Node_qiyuan, NODE_QIYUAN_FIELDS)
XMLDATA_DEFINE_ROW(Node_qiyuan_suipian, NODE_QIYUAN_SUIPIAN_FIELDS)

}  // namespace xmldata
