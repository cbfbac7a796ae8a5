/*
 * Checks how bonds are looked up by card kind, when a bond counts as complete and how long a bond
 * object stays current. The fixture stores five cards and deploys cards 1 and 4, kinds 101 and
 * 301; the tests then query the bond model or send it a new line-up. A last test drives a single
 * bond object by hand, with reset before putKapai.
 */
#include "models/JibanModel.h"

#include <gtest/gtest.h>

#include <vector>

#include "CardFixture.h"
#include "lightmvc/Context.h"
#include "models/ChuzhenModel.h"
#include "models/JibanDynamicData.h"
#include "models/JibanStaticData.h"
#include "xmldata/XMLDataManager.h"

namespace {

using models::JibanDynamicData;

// Bonds of the fixture: 1 = [101, 201], 2 = [301, 101], 3 = [201, 301].
class JibanModelTest : public models::test::CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        enter({card(1, 101, 1), card(2, 102, 1), card(3, 201, 1), card(4, 301, 1), card(5, 501, 1)},
              R"({"1":"1","4":"2"})");
    }
    // A kind without bonds gives an empty vector here, so the absent optional has to be checked on
    // its own, as is done for 501.
    std::vector<int> bondIds(int kind) {
        std::vector<int> ids;
        if (const auto bonds = jiban->getJibanDynamicArray(kind))
            for (const auto& b : *bonds) ids.push_back(b->jibanId);
        return ids;
    }
};

TEST_F(JibanModelTest, BondsOfABaseCardInTableOrderAndNullWithout) {
    EXPECT_EQ(bondIds(101), (std::vector<int>{1, 2}));
    EXPECT_EQ(bondIds(102), (std::vector<int>{1, 2})) << "a kind gives the bonds of its base card";
    EXPECT_EQ(bondIds(301), (std::vector<int>{2, 3}));
    EXPECT_FALSE(jiban->getJibanDynamicArray(501).has_value());
    EXPECT_EQ(jiban->getJibanDynamicData(9), nullptr);
    const auto& statics = jiban->staticBondsOf(101);
    ASSERT_EQ(statics.size(), 2u);
    // The members keep the order of the table row, 301 before 101, and are not sorted.
    EXPECT_EQ(statics[1]->baseKids, (std::vector<int>{301, 101}));
    EXPECT_EQ(statics[1]->name, "乙");
}

TEST_F(JibanModelTest, CompleteWhenEveryMembersBaseCardIsDeployed) {
    // 101 and 301 deployed: bond 2 complete, 1 and 3 not.
    const auto two = jiban->getJibanDynamicData(2);
    const auto one = jiban->getJibanDynamicData(1);
    EXPECT_TRUE(two->hasCollect());
    EXPECT_FALSE(one->hasCollect());
    EXPECT_TRUE(one->hasCollectByKapaiXid(101));
    EXPECT_FALSE(one->hasCollectByKapaiXid(201));
    EXPECT_FALSE(one->hasCollectByKapaiXid(999));
    // Card 2 (kind 102, base 101) is not deployed, yet its base card's bond is complete.
    EXPECT_TRUE(jiban->getJibanDynamicArray(102)->at(1)->hasCollect());
    EXPECT_EQ(one->kapaiXids, (std::vector<int>{101, 201}));
}

TEST_F(JibanModelTest, LiveStateFollowsTheLineUpOnTheNextQueryOnly) {
    const auto before = jiban->getJibanDynamicData(1);
    EXPECT_EQ(jiban->getJibanDynamicData(1), before) << "no change, no rebuild";
    // Card 2 is of kind 102, which counts as its base 101, and card 3 is 201, so bond 1 becomes
    // complete. With 301 no longer deployed, bond 2 is not.
    lineUpReply(R"({"2":"1","3":"2"})");
    const auto after = jiban->getJibanDynamicData(1);
    EXPECT_NE(after, before);
    EXPECT_TRUE(after->hasCollect());
    EXPECT_FALSE(jiban->getJibanDynamicData(2)->hasCollect());
    EXPECT_FALSE(before->hasCollect()) << "older objects keep their state";
}

TEST_F(JibanModelTest, TheLineUpModelMayBeReleasedFirst) {
    auto& map = lightmvc::Context::getInsance().modelMap();
    map.unmap<models::ChuzhenModel>();
    // The bond is asked for between the two unmaps, so the query runs with the line-up model
    // already taken out of the map.
    EXPECT_NE(jiban->getJibanDynamicData(1), nullptr);
    map.unmap<models::JibanModel>();
}

TEST(JibanDynamicDataTest, ResetPutAndColours) {
    xmldata::Node_jiban row;
    row.id = 7;
    row.name = "双";
    row.kapai_id = "[5,6,5]";
    JibanDynamicData bond;
    bond.reset(std::make_shared<const xmldata::Node_jiban>(row));
    EXPECT_EQ(bond.members.size(), 2u) << "one entry per distinct member";
    // 9 is no member of this bond and must not count: after 9 and 5 two cards were put, yet member
    // 6 is still missing.
    bond.putKapai(9);
    bond.putKapai(5);
    EXPECT_FALSE(bond.hasCollect());
    bond.putKapai(6);
    EXPECT_TRUE(bond.hasCollect());
    // A reset drops the marks already put, so 5 has to be put again.
    bond.reset(std::make_shared<const xmldata::Node_jiban>(row));
    EXPECT_FALSE(bond.hasCollectByKapaiXid(5));
    EXPECT_EQ(JibanDynamicData::FC_Qiquan, 0x31FF1Cu);
    EXPECT_EQ(JibanDynamicData::FC_Buquan, 0xC2C2C2u);
}

}  // namespace
