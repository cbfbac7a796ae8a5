// Reward bundles flattened into rows: the ready-made list, the amounts and
// kind maps (as entries or JSON text), and the slot order of a one-kind bundle.
#include <gtest/gtest.h>

#include "models/RewardsPackData.h"
#include "models/RewardsPackDataNew.h"

namespace {

using namespace models;

// A ready-made list wins over the other fields: the money and the item set beside it do not show.
// Its rows are not filtered either, so the item with amount 0 stays.
TEST(RewardsPackDataNew, AReadyMadeListIsTheContentUnchanged) {
    RewardsPackDataNew pack;
    pack.bonus_money = 100;
    pack.bouns_itmes = {{7, 3}};
    pack.itemObjArray = RewardRows{{"item", 5, 0}, {"card", 101}};
    EXPECT_EQ(pack.createItemDatas(), *pack.itemObjArray);
}

TEST(RewardsPackDataNew, AmountsThenKindsKeepingPositiveIntegerEntries) {
    RewardsPackDataNew pack;
    pack.bonus_money = 100;
    // Id 0 and count 0 are both dropped, which leaves 7:3. Amount rows such as money carry id 0
    // because they have no item behind them.
    pack.bouns_itmes = RewardKindMap::json(R"({"0": 5, "12": 0, "7": 3})");
    EXPECT_EQ(pack.createItemDatas(), (RewardRows{{"money", 0, 100}, {"item", 7, 3}}));

    // Fields are filled in an order unlike the expected one, so the row order must come from
    // createItemDatas: amounts first, then the kinds.
    RewardsPackDataNew all;
    all.bouns_shengwang = 4;
    all.bouns_yongqi = 3;
    all.bouns_tili = 2;
    all.bouns_cash = 1;
    all.bonus_money = -5;  // not above 0
    all.bouns_skills = {{21, 1}};
    // The count "2" given as text is read as 2, and 1.5 is cut to 1, so pet 13 still gets a row.
    // The key "x" and the count "abc" are no numbers and drop just their own entries.
    all.bouns_pets = RewardKindMap::json(R"({"11": "2", "x": 1, "12": "abc", "13": 1.5})");
    all.bouns_kapais = {{101, 1}};
    // Entries can hold ids and counts as text. 31 with 2 is kept, while the negative id -3 is
    // dropped.
    all.bouns_equips = RewardKindMap(RewardKindMap::Entries{{"31", "2"}, {"-3", "1"}});
    all.bouns_itmes = RewardKindMap::json("{not json");  // adds nothing, the rest still shows
    EXPECT_EQ(all.createItemDatas(), (RewardRows{{"cash", 0, 1},
                                                 {"tili", 0, 2},
                                                 {"yongqi", 0, 3},
                                                 {"shengwang", 0, 4},
                                                 {"equip", 31, 2},
                                                 {"card", 101, 1},
                                                 {"pet", 11, 2},
                                                 {"pet", 13, 1},
                                                 {"skill", 21, 1}}));
    EXPECT_TRUE(RewardsPackDataNew{}.createItemDatas().empty());
    // A JSON text that is not an object adds nothing either.
    RewardsPackDataNew array;
    array.bouns_itmes = RewardKindMap::json("[1, 2]");
    EXPECT_TRUE(array.createItemDatas().empty());
}

TEST(RewardsPackData, SlotRowsPairItemsByPositionInTheirOrder) {
    using Set = void (*)(RewardsPackData&);
    // The setters capture nothing, so they convert to this plain function pointer; a lambda with a
    // capture would not compile here.
    const struct {
        const char* what;
        Set set;
        std::vector<std::pair<int, int>> pairs;
    } cases[] = {
        {"comma texts",
         [](RewardsPackData& p) {
             p.bouns_item_id = std::string("11,12");
             p.bouns_item_num = std::string("2,5");
         },
         {{11, 2}, {12, 5}}},
        {"one id",
         [](RewardsPackData& p) {
             p.bouns_item_id = 11;
             p.bouns_item_num = 2;
         },
         {{11, 2}}},
        {"arrays",
         [](RewardsPackData& p) {
             // Pairing happens before filtering: id 0 goes together with its count 9, and 13 keeps
             // the 4 of its own position instead of moving up to 9.
             p.bouns_item_id = std::vector<std::int32_t>{11, 0, 13};
             p.bouns_item_num = std::vector<std::int32_t>{2, 9, 4};
         },
         {{11, 2}, {13, 4}}},
        {"a count missing at its position",
         [](RewardsPackData& p) {
             // Id 12 has no count at its position, so it is dropped and not given as a single
             // piece.
             p.bouns_item_id = std::string("11,12");
             p.bouns_item_num = std::string("2");
         },
         {{11, 2}}},
        {"missing fields", [](RewardsPackData&) {}, {}},
        {"not numbers",
         [](RewardsPackData& p) {
             // Each pair has one unreadable half, the id in the first and the count in the second,
             // and either is enough to drop the pair.
             p.bouns_item_id = std::string("a,12");
             p.bouns_item_num = std::string("3,x");
         },
         {}},
    };
    for (const auto& c : cases) {
        // Adds the case name to a failure message, since all the cases share one assertion.
        SCOPED_TRACE(c.what);
        RewardsPackData pack;
        c.set(pack);
        RewardRows expected;
        for (const auto& [id, n] : c.pairs) expected.push_back({"item", id, n});
        EXPECT_EQ(pack.slotRows(), expected);
    }
}

TEST(RewardsPackData, SlotOrderAndTheCardCountOnlyAbove0) {
    RewardsPackData pack;
    pack.bouns_equip_id = 31;
    pack.bouns_skill_id = 21;
    pack.bouns_pet_id = 11;
    pack.bouns_kapai_id = 101;
    // A card count of 0 does not remove the card: its row is still there, without a count.
    pack.bouns_kapai_num = 0;
    pack.bouns_item_id = 1001;
    pack.bouns_item_num = 3;
    pack.bouns_cash = 60;
    pack.bonus_money = 500;
    EXPECT_EQ(pack.slotRows(), (RewardRows{{"money", 0, 500},
                                           {"cash", 0, 60},
                                           {"item", 1001, 3},
                                           {"card", 101},
                                           {"pet", 11},
                                           {"skill", 21},
                                           {"equip", 31}}));
    // The rows are worked out from the fields at each call, so the new count shows at once. Index
    // 3 is the card, after money, cash and item.
    pack.bouns_kapai_num = 2;
    EXPECT_EQ(pack.slotRows()[3], (RewardRow{"card", 101, 2}));
}

}  // namespace
