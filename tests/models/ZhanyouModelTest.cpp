// The comrades model: the entry panel's test, the own code from the record,
// and the waiting rewards read from the record's lists (sorted by row, kept
// apart per comrade, entries that do not read left out) with each row's
// rewards in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelFixture.h"
#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "models/ZhanyouModel.h"
#include "xmldata/tables/RewardTables.h"

namespace {

using models::test::ModelFixture;

// SetUp loads the two reward tables the expectations are traced from; each test then sends its
// record as an init reply and reads the lists back from the model.
class ZhanyouModelTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        // The rows stand out of id order on purpose. Row 1 has item ids that do not parse and no
        // cash or money, so it yields no rewards at all.
        loadRows("zhaomudengji_reward", {{{"id", "3"},
                                          {"lv", "30"},
                                          {"item_id", "[1001,1002]"},
                                          {"item_num", "[2,5]"},
                                          {"cash", "100"},
                                          {"money", "10000"}},
                                         {{"id", "23"},
                                          {"lv", "40"},
                                          {"item_id", "[1001,1002,1005]"},
                                          {"item_num", "[3,6,1]"},
                                          {"cash", "200"},
                                          {"money", "20000"}},
                                         {{"id", "1"},
                                          {"lv", "10"},
                                          {"item_id", "not json"},
                                          {"item_num", "[2]"},
                                          {"cash", "0"},
                                          {"money", "0"}}});
        // The rows are opposites: row 1 has an item and a card id with a count of 0, row 2 has no
        // items and a card with a count of 2.
        loadRows("zhaomuchongzhi_reward", {{{"id", "1"},
                                            {"chongzhi_cash", "100"},
                                            {"item_id", "[1005]"},
                                            {"item_num", "[1]"},
                                            {"kapai_id", "301"},
                                            {"kapai_num", "0"}},
                                           {{"id", "2"},
                                            {"chongzhi_cash", "500"},
                                            {"item_id", "[]"},
                                            {"item_num", "[]"},
                                            {"kapai_id", "201"},
                                            {"kapai_num", "2"}}});
        model = std::make_unique<models::ZhanyouModel>();
    }
    void TearDown() override {
        model.reset();
        ModelFixture::TearDown();
    }
    // `levels` and `chongzhi` are passed on as raw JSON text, so a test can send broken lists. An
    // entry that reads is [comrade id, row id, name]. Calling this again in one test replaces the
    // earlier record.
    void record(std::int32_t friendUid, const std::string& levels, const std::string& chongzhi = "[]") {
        msg::VossaS2CProto r;
        msg::ZhanyouS2C z;
        z.friendUid = friendUid;
        z.friendName = "风清扬";
        z.friendCode = "VS10001";
        z.hasRewards = 1;
        z.levelRewards = levels;
        z.chongzhiRewards = chongzhi;
        r.zhanyou = z;
        initReply(r);
    }

    std::unique_ptr<models::ZhanyouModel> model;
};

TEST_F(ZhanyouModelTest, TheEntryPanelShowsUntilARecruiterIsBound) {
    record(0, "[]");
    EXPECT_TRUE(model->needInputYaoqingCode());
    // The player's own code is the record's friendCode, although the field sounds like it belongs
    // to the comrade.
    EXPECT_EQ(model->getCdKey(), "VS10001");
    record(20001, "[]");
    EXPECT_FALSE(model->needInputYaoqingCode());
}

TEST_F(ZhanyouModelTest, LevelRewardsAreSortedByRowAndKeptApartPerComrade) {
    // Comrade 5 at row 23 and comrade 52 at row 3 would share "523" without a separator.
    record(0, R"([[5,23,"五"],[52,3,"五十二"],[7,3,"七"],[8,99,"无此行"],[9,"3","错型"],[10,3],
                  "x",[11,1,"无物品"]])");
    // Four of the eight entries are left: row 99 does not exist, "3" is a text where a number is
    // needed, [10,3] has no name and "x" is no array.
    const auto list = model->getLevelRewards();
    struct Row {
        std::int32_t uid;
        std::int32_t row;
        const char* name;
    };
    // Rows sort as numbers, since as text 23 would come before 3. Comrades 52 and 7 share row 3
    // and stay in the order of the record.
    const std::vector<Row> expected = {{11, 1, "无物品"}, {52, 3, "五十二"}, {7, 3, "七"}, {5, 23, "五"}};
    // Stops here on a wrong size, because the loop and the checks below index into the list.
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i]->zhanyouUid, expected[i].uid);
        EXPECT_EQ(list[i]->node->id, expected[i].row);
        EXPECT_EQ(list[i]->zhanyouName, expected[i].name);
    }
    EXPECT_NE(list[1]->id, list[3]->id);
    // Zero cash and zero money add no reward, and unreadable item ids add none either, but the
    // entry itself stays in the list.
    EXPECT_TRUE(list[0]->rewardsArray.empty());
    // Cash, money, then the items in their order.
    EXPECT_EQ(
        list[3]->rewardsArray,
        (models::RewardRows{
            {"cash", 0, 200}, {"money", 0, 20000}, {"item", 1001, 3}, {"item", 1002, 6}, {"item", 1005, 1}}));
}

TEST_F(ZhanyouModelTest, RechargeRewardsShowTheCardOnlyWithACount) {
    // The level text is broken while the recharge text is good: each list is read by itself, so
    // one failing must not empty the other.
    record(0, "not json", R"([[3,2,"三"],[4,1,"四"]])");
    EXPECT_TRUE(model->getLevelRewards().empty());
    const auto list = model->getChongzhiRewards();
    ASSERT_EQ(list.size(), 2u);
    // First comes comrade 4 with row 1: its card count is 0, so the card is left out. The row's
    // chongzhi_cash of 100 is not listed as a reward.
    EXPECT_EQ(list[0]->rewardsArray, (models::RewardRows{{"item", 1005, 1}}));
    EXPECT_EQ(list[1]->rewardsArray, (models::RewardRows{{"card", 201, 2}}));
    // Building from the row id alone gives the same rewards as an entry read from the record.
    EXPECT_EQ(models::ZhanyouReward_Chongzhi::createDataFormXid(2).rewardsArray, list[1]->rewardsArray);
    // An unknown row gives an object whose node is null, so test node before using it.
    EXPECT_FALSE(models::ZhanyouReward_Chongzhi::createDataFormXid(9).node);
}

}  // namespace
