/*
 * Checks the pure rules over skill, equipment, pet and slot tables by building a few rows in
 * memory and comparing results with numbers worked out by hand. rowOf parses a single row and
 * hands back a copy, while rowsOf keeps the row list and the id index together. Rules that walk
 * rows in order take the list, and rules that look up one level take the index. Cells are given as
 * text, so each expected value also passes through the column's conversion. The tests share no
 * state and can run in any order.
 */
#include "xmldata/tables/SkillEquipTables.h"

#include <gtest/gtest.h>

#include <map>

#include "TableRows.h"

using namespace xmldata;
using test::rowOf;
using test::rowsOf;

TEST(SkillEquipTables, RowClassesHoldEveryColumn) {
    // A missing column would otherwise go unnoticed, because a row parses without it; adding or
    // removing a field in one of these classes means changing its count here.
    EXPECT_EQ(Node_skill::schema().fields().size(), 25u);
    EXPECT_EQ(Node_equip::schema().fields().size(), 19u);
    EXPECT_EQ(Node_pet::schema().fields().size(), 18u);
    // The 5-star factor is an integer column: one and a half is used as 1.
    auto level = rowOf<Node_equipEnhance>({{"id", "1"}, {"star4", "1.5"}, {"star5", "1.5"}});
    EXPECT_DOUBLE_EQ(level.star4, 1.5);
    EXPECT_EQ(level.star5, 1);
}

TEST(SkillEquipTables, SkillValuesByLevelAndDescription) {
    // The base values belong to level 1, so an increment is added level - 1 times: 10 + 2 x 3 = 16
    // at level 4, and 0.5 + 0.05 x 2 = 0.6 at level 3. The description is filled with the view
    // value, not with the effect value.
    auto skill = rowOf<Node_skill>({{"id", "1001"},
                                    {"view_effect", "10"},
                                    {"view_effect_up", "2"},
                                    {"effect_value", "0.5"},
                                    {"effect_value_up", "0.05"},
                                    {"desc", "造成n%的伤害，持续n回合"}});
    EXPECT_EQ(skillViewValue(skill, 1), 10);
    EXPECT_EQ(skillViewValue(skill, 4), 16);
    EXPECT_DOUBLE_EQ(skillEffectValue(skill, 3), 0.6);
    EXPECT_EQ(skillDesc(skill, 4), "造成16%的伤害，持续16回合");  // every letter n

    // Hex digits are read in either case. Text that is empty, lacks the leading # or holds a
    // non-hex digit gives 0 instead of an error, the same value as black.
    struct {
        const char* color;
        std::uint32_t expected;
    } colours[] = {{"#ff0000", 0xFF0000}, {"#00FF7f", 0x00FF7F}, {"", 0}, {"red", 0}, {"#zz0000", 0}};
    for (const auto& c : colours)
        EXPECT_EQ(skillColor(rowOf<Node_skill>({{"id", "1"}, {"color", c.color}})), c.expected) << c.color;
}

TEST(SkillEquipTables, SkillExperienceAndUpgradeChance) {
    auto levels = rowsOf<Node_skill_upgrade>({{{"id", "1"}, {"need_pro", "100"}},
                                              {{"id", "2"}, {"need_pro", "200"}},
                                              {{"id", "3"}, {"need_pro", "0"}}});
    // The total is what the levels below the current one needed, plus the progress within it.
    // Level 1 has nothing below it, so 30 stays 30; level 3 adds 100 + 200 + 30 = 330.
    EXPECT_EQ(skillTotalExp(*levels, 1, 30), 30);
    EXPECT_EQ(skillTotalExp(*levels, 3, 30), 330);

    auto fodder = rowOf<Node_skill>({{"id", "1"}, {"base_pro", "20"}});
    // The skill's own base_pro counts in full and only the experience put into it is scaled: 20 +
    // 330 x 0.5 = 185.
    EXPECT_EQ(skillFodderExp(fodder, 330, 0.5), 185);
    // (20 + 0.3 x 100) + (20 + 0.3 x 200) over the main skill's 200.
    EXPECT_DOUBLE_EQ(skillUpgradeChance(*levels.index, 2, {{&fodder, 1}, {&fodder, 2}}), 0.65);
    // Both zero cases matter because need_pro is the divisor: a need of 0 and a level without a
    // row each give a chance of 0.
    EXPECT_EQ(skillUpgradeChance(*levels.index, 3, {{&fodder, 1}}), 0);  // a level that needs nothing
    EXPECT_EQ(skillUpgradeChance(*levels.index, 9, {{&fodder, 1}}), 0);  // no row
}

TEST(SkillEquipTables, EquipmentStatsCostsAndCaps) {
    // This piece has two stats with growth, so it shows both which one is named as the main stat
    // and that all of them grow with the level.
    auto hpPiece =
        rowOf<Node_equip>({{"id", "1"}, {"hp", "200"}, {"hp_up", "20"}, {"def", "30"}, {"def_up", "3"}});
    auto critPiece = rowOf<Node_equip>({{"id", "2"}, {"speed", "20"}, {"baoji", "0.05"}});
    EXPECT_EQ(equipMainStat(hpPiece), StatKind::Hp);  // hp before def
    EXPECT_EQ(equipMainStat(critPiece), StatKind::Speed);
    EXPECT_EQ(equipMainStat(rowOf<Node_equip>({{"id", "3"}})), StatKind::None);
    // Four steps lie between level 1 and level 5: def is 30 + 3 x 4 = 42 and hp is 200 + 20 x 4 =
    // 280. The main stat does not matter here; the columns left out stay 0.
    EXPECT_EQ(equipStatsAtLevel(hpPiece, 5), (Stats{0, 42, 280, 0}));
    EXPECT_TRUE(equipStrengthenable(hpPiece));
    // The speed piece has no growth columns at all and cannot be strengthened.
    EXPECT_FALSE(equipStrengthenable(critPiece));

    // The second row leaves its prices out, which parse as 0, and it is also the last level; it
    // stands for the top level below.
    auto levels = rowsOf<Node_equipEnhance>(
        {{{"id", "1"}, {"money_price", "500"}, {"sell_price", "101"}, {"star3", "1.5"}, {"star5", "3"}},
         {{"id", "2"}}});
    EXPECT_TRUE(equipBelowTopLevel(*levels.index, 1));
    EXPECT_FALSE(equipBelowTopLevel(*levels.index, 2));
    // The star count picks the factor column: 500 x 1.5 = 750 for three stars and 500 x 3 = 1500
    // for five. There is no column for six stars, and the cost is then 0.
    EXPECT_EQ(equipEnhanceCost(*levels[0], 3), 750);
    EXPECT_EQ(equipSellPrice(*levels[0], 3), 151);  // floor(101 x 1.5)
    EXPECT_EQ(equipEnhanceCost(*levels[0], 5), 1500);
    EXPECT_EQ(equipEnhanceCost(*levels[0], 6), 0);

    auto reroll = rowOf<Node_xilian>({{"id", "3"}, {"shangxian", "30"}, {"shangxian_up", "6"}});
    // The first argument after the row counts from 1, so the base cap is unchanged at 1 and grows
    // by three steps at 4: 30 + 6 x 3 = 48.
    EXPECT_EQ(xilianCap(reroll, 1), 30);
    EXPECT_EQ(xilianCap(reroll, 4), 48);
}

TEST(SkillEquipTables, ForgingNeedsEveryMaterial) {
    std::map<int, int> bag = {{4001, 3}, {4002, 1}};
    // The bag is captured by reference, so the later change to it is seen by the same callback.
    // Asking count first keeps a lookup from adding an empty entry to the map.
    auto count = [&](int id) { return bag.count(id) ? bag[id] : 0; };
    // The third material is needed 0 times and is absent from the bag; it must not block forging.
    auto recipe = rowOf<Node_equipDazao>({{"id", "1"},
                                          {"cailiao1", "4001"},
                                          {"cailiao1_num", "3"},
                                          {"cailiao2", "4002"},
                                          {"cailiao2_num", "2"},
                                          {"cailiao3", "4003"},
                                          {"cailiao3_num", "0"}});
    auto withoutThird = rowOf<Node_equipDazao>({{"id", "2"}, {"cailiao1", "4001"}, {"cailiao1_num", "1"}});
    // Being listed asks for less than being forgeable: one piece of 4002 is held where two are
    // needed, yet the recipe is shown. Raising that count to 2 is all it takes to make it
    // forgeable.
    EXPECT_TRUE(dazaoListed(recipe, count));
    EXPECT_FALSE(dazaoHasMaterials(recipe, count));
    bag[4002] = 2;
    EXPECT_TRUE(dazaoHasMaterials(recipe, count));
    EXPECT_FALSE(dazaoHasMaterials(withoutThird, count));  // a material id of 0 is never held
    EXPECT_FALSE(dazaoListed(rowOf<Node_equipDazao>({{"id", "3"}, {"cailiao1", "5000"}}), count));
}

TEST(SkillEquipTables, ElementMeetings) {
    // The three rows give different factors to the two sides, so a value taken from the wrong row
    // or the wrong column would show up.
    auto rows = rowsOf<Node_wuxing>({
        {{"id", "1"},
         {"kezhi", "2"},
         {"kezhi_var", "1.2"},
         {"beike", "4"},
         {"beike_var", "0.8"},
         {"putong", "1"}},
        {{"id", "2"},
         {"kezhi", "5"},
         {"kezhi_var", "1.3"},
         {"beike", "1"},
         {"beike_var", "0.7"},
         {"putong", "1"}},
        {{"id", "3"},
         {"kezhi", "4"},
         {"kezhi_var", "1.2"},
         {"beike", "5"},
         {"beike_var", "0.8"},
         {"putong", "2"}},
    });
    // Each side's value comes from its own row. Row 1 names 2 in kezhi and gives 1.2, while row 2
    // names 1 in beike and gives 0.7; swapping the arguments swaps the pair.
    EXPECT_EQ(elementMeeting(*rows[0], *rows[1]), (ElementValues{1.2, 0.7}));
    EXPECT_EQ(elementMeeting(*rows[1], *rows[0]), (ElementValues{0.7, 1.2}));
    EXPECT_EQ(elementMeeting(*rows[0], *rows[2]), (ElementValues{1, 2}));  // neither overcomes the other
    // The bonus is the attack times (factor - 1), cut toward zero on both sides: 100.5 becomes 100
    // and -100.5 becomes -100, where rounding down would give -101.
    EXPECT_EQ(elementAttackBonus(201, 1.5), 100);
    EXPECT_EQ(elementAttackBonus(201, 1), 0);
    EXPECT_EQ(elementAttackBonus(201, 0.5), -100);
}

TEST(SkillEquipTables, MountBonusesAndPills) {
    // These fractions are exact in binary, so level 3 gives exactly 0.0625 + 0.03125 x 2 = 0.125
    // and the percentage is a true tie at 12.5.
    auto pet = rowOf<Node_pet>({{"id", "1"},
                                {"hp", "0.0625"},
                                {"hp_up", "0.03125"},
                                {"wuxing", "[1,4]"},
                                {"desc", "生命提高n%，n"},
                                {"fangsheng_num", "5"}});
    EXPECT_EQ(petBoostedStat(pet), StatKind::Hp);
    EXPECT_DOUBLE_EQ(petBonusAtLevel(pet, 1), 0.0625);
    EXPECT_DOUBLE_EQ(petBonusAtLevel(pet, 3), 0.125);
    EXPECT_EQ(petBonusPercent(0.125), 13);  // 12.5 rounds up
    EXPECT_EQ(petBonusPercent(0.124), 12);
    EXPECT_EQ(petDesc(pet, 3), "生命提高13%，n");  // only the first letter n
    EXPECT_EQ(petElements(pet), (std::vector<int>{1, 4}));
    // Base and increment are each the first positive column, the stat the last positive base.
    auto mixed = rowOf<Node_pet>({{"id", "2"},
                                  {"atk", "0.05"},
                                  {"def", "0.2"},
                                  {"atk_up", "0"},
                                  {"def_up", "0.01"},
                                  {"hp_up", "0.03"},
                                  {"desc", "提升n%"}});
    EXPECT_EQ(petBoostedStat(mixed), StatKind::Def);
    // The base is atk's 0.05 and the increment def_up's 0.01, since atk_up is 0: 0.05 + 0.01 x 2 =
    // 0.07. The stat reported is def, although def's own 0.2 is not used in the sum.
    EXPECT_DOUBLE_EQ(petBonusAtLevel(mixed, 3), 0.07);
    EXPECT_EQ(petDesc(mixed, 3), "提升7%");
    EXPECT_EQ(petBoostedStat(rowOf<Node_pet>({{"id", "3"}})), StatKind::None);
    EXPECT_EQ(petBonusAtLevel(rowOf<Node_pet>({{"id", "3"}}), 5), 0);

    auto levels = rowsOf<Node_pet_upgrade>({{{"id", "1"}, {"item_num", "1"}},
                                            {{"id", "2"}, {"item_num", "2"}},
                                            {{"id", "3"}, {"item_num", "3"}}});
    // Pills are summed over the levels already left behind, so level 1 has cost nothing and level
    // 3 has cost 1 + 2 = 3; the current level's own item_num is not included.
    EXPECT_EQ(petPillsSpent(*levels, 1), 0);
    EXPECT_EQ(petPillsSpent(*levels, 3), 3);
    EXPECT_EQ(petReleasePills(pet, 3), 11);
}

TEST(SkillEquipTables, StableAndWishSlots) {
    EXPECT_FALSE(shoulanCashUnlock(rowOf<Node_shoulan>({{"id", "1"}, {"level", "10"}, {"cash", "0"}})));
    EXPECT_TRUE(shoulanCashUnlock(rowOf<Node_shoulan>({{"id", "2"}, {"level", "30"}, {"cash", "100"}})));

    // A slot with kaiqi 0 is closed whatever the VIP level, even though its limit of 0 is met. For
    // an open slot the limit itself is enough: 2 is below 3, and 3 passes.
    auto closed = rowOf<Node_qiyuan>({{"id", "1"}, {"kaiqi", "0"}, {"vip_limit", "0"}});
    auto vip = rowOf<Node_qiyuan>({{"id", "2"}, {"kaiqi", "1"}, {"vip_limit", "3"}});
    EXPECT_EQ(qiyuanSlotState(closed, 15), WishSlotState::Closed);
    EXPECT_EQ(qiyuanSlotState(vip, 2), WishSlotState::VipClosed);
    EXPECT_EQ(qiyuanSlotState(vip, 3), WishSlotState::Open);
}
