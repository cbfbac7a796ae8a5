/*
 * Computes the stats of a card kind at a level and checks what is added to them: worn pieces,
 * line-up bonds and stabled mounts. Bond and mount shares are taken from a snapshot of the stats
 * and truncated one by one, so one share does not raise the next. Expected values rest on the
 * tables and records that GrowthFixture provides through enterWith.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "GrowthFixture.h"
#include "gamevo/CardVO.h"
#include "gamevo/GameVOManager.h"
#include "models/CardModel.h"
#include "models/CardProperty.h"
#include "models/ComputeCardProperty.h"
#include "models/EquipModel.h"

namespace {

using models::CardModel;
using models::CardProperty;

class CardPropertyTest : public models::test::GrowthFixture {
protected:
    // A piece id of -1 leaves that slot empty, and element 9 keeps calls apart from the 0 to 3
    // that the mount test passes.
    static CardProperty compute(int kind, int level, int wuqi = -1, int yishan = -1, int shoushi = -1,
                                int wuxing = 9) {
        return CardModel::ComputeCardProperty(kind, level, wuqi, yishan, shoushi, wuxing);
    }
};

TEST_F(CardPropertyTest, BaseStatsGrowWithLevelAndUnknownKindsAreZero) {
    enterWith({.cards = {card(1, 501, 1)}});
    EXPECT_EQ(compute(501, 1), (CardProperty{80, 50, 1000, 10}));
    const auto ten = compute(101, 10);
    EXPECT_EQ(ten.attack, 208);
    EXPECT_EQ(ten.blood, 1450);
    EXPECT_EQ(compute(4242, 7), CardProperty{});
}

TEST_F(CardPropertyTest, PiecesAddTheirLevelStatsAndRerollBonusAndMissingOnesNothing) {
    auto weapon = piece(11, 2001, 3, 1);
    weapon.atkXilian = 7;
    weapon.hpXilian = 4;
    enterWith({.cards = {card(1, 501, 1)}, .equips = {weapon, piece(12, 2002, 2, 1), piece(13, 2009, 1)}});
    // Weapon 11 gives 30 at level 3 plus its re-roll 7, and its 4 blood join the 110 of piece 12;
    // id 99 does not exist.
    const auto p = compute(501, 1, 11, 12, 99);
    EXPECT_EQ(p.attack, 80 + 37);
    EXPECT_EQ(p.blood, 1000 + 4 + 110);
    EXPECT_EQ(compute(501, 1, 13).speed, 10) << "a piece whose row names no slot adds nothing";
}

TEST_F(CardPropertyTest, BondsAddSharesOfTheSnapshotEachTruncatedOnItsOwn) {
    enterWith(
        {.cards = {card(1, 101, 1), card(2, 201, 1), card(3, 301, 1)}, .lineUp = R"({"1":"1","2":"2"})"});
    // Bond 1 (0.15) complete: 199 + int(29.85).
    EXPECT_EQ(compute(201, 1).attack, 228);
    lineUpReply(R"({"1":"1","2":"2","3":"3"})");
    // Bonds 2 and 3 (0.1 each) on 500: shares of the same snapshot, 600 not 605.
    EXPECT_EQ(compute(301, 1).attack, 600);
    lineUpReply(R"({"2":"1","3":"2"})");
    EXPECT_EQ(compute(101, 1).attack, 100) << "bonds 1 and 2 both lack 101";
    // A card outside the line-up still gets a complete bond of its base card.
    lineUpReply(R"({"1":"1","3":"2"})");
    // Kind 102 is the evolved form of 101, which is deployed beside 301, so that pair's 0.1
    // applies: 0.1 x 120 = 12.
    EXPECT_EQ(compute(102, 1).attack, 120 + 12);
}

TEST_F(CardPropertyTest, StabledMountsOfTheElementAddSharesOfTheSnapshot) {
    enterWith(
        {.cards = {card(1, 501, 1)},
         .pets = {pet(1, 1, 3, 1), pet(2, 2, 1, 2), pet(3, 3, 1, 3), pet(4, 4, 1, 0), pet(5, 4, 1, 4, -1)}});
    // Element 3: mount 1 (0.07 at level 3) and mount 2 (0.1), both of 80.
    EXPECT_EQ(compute(501, 1, -1, -1, -1, 3).attack, 80 + 5 + 8);
    // For element 1 mount 1 alone matches: 0.07 x 80 = 5.6 adds 5.
    EXPECT_EQ(compute(501, 1, -1, -1, -1, 1).attack, 80 + 5);
    EXPECT_EQ(compute(501, 1, -1, -1, -1, 2), compute(501, 1)) << "unstabled and released mounts add nothing";
    EXPECT_EQ(compute(501, 1, -1, -1, -1, 0).blood, 1200) << "element 0 matches a list holding 0";
    EXPECT_EQ(compute(501, 1, -1, -1, -1, 0).attack, 80);
}

TEST_F(CardPropertyTest, SumsAndProductsWrapAt32Bits) {
    enterWith({.cards = {card(1, 501, 1)}});
    EXPECT_EQ(compute(777, 2).attack, INT_MIN);
    EXPECT_EQ(compute(777, 1).attack, INT_MAX);
    // The product is 2^32, whose low 32 bits are 0. Truncation cuts towards zero and also keeps
    // the low 32 bits, so 2^31 turns into INT_MIN; a plain cast of such doubles would be undefined
    // in C++.
    EXPECT_EQ(models::stat_math::mul(65536, 65536), 0);
    EXPECT_EQ(models::stat_math::truncate(-29.85), -29);
    EXPECT_EQ(models::stat_math::truncate(4294967296.0 + 5.5), 5);
    EXPECT_EQ(models::stat_math::truncate(2147483648.0), INT_MIN);
    EXPECT_EQ(models::stat_math::truncate(std::numeric_limits<double>::infinity()), 0);
}

}  // namespace
