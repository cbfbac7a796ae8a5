/*
 * Checks the maid model's rules against a small player and maid record: which table row applies,
 * what flower giving earns and costs, and when favours and level-ups are refused. The record comes
 * in through initReply, and each test then changes single fields with player and maid, which merge
 * a partial reply into the store. The model's answers are read right after that, without another
 * initialisation. Many starting values sit exactly on a limit, so that lowering one by 1 turns a
 * pass into a refusal.
 */
#include "models/NvpuModel.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "ModelFixture.h"
#include "gamevo/NvpuVO.h"
#include "xmldata/XMLDataManager.h"

namespace {

using models::JudgeResult;
using models::NvpuModel;

// A double holds whole milliseconds of this size exactly, so kNow + 1 in the cooldown cases really
// is one millisecond later.
constexpr double kNow = 1700000000000;

proto::UInt64 at(double ms) {
    return proto::UInt64::fromValue(static_cast<std::uint64_t>(ms));
}

class NvpuModelTest : public models::test::ModelFixture {
protected:
    // The model exists before initReply, so it is there when the initialisation signal goes out.
    // Cash 100 equals both the flower price and the cash price of a level-up, and copper 10000
    // equals the copper price, while level 6 is below the 10 needed.
    void SetUp() override {
        ModelFixture::SetUp();
        clockAt(kNow);
        model = std::make_unique<NvpuModel>();
        msg::UserS2C u;
        u.userLevel = 6;
        u.userMoney = 10000;
        u.userCash = 100;
        u.currentTili = 50;
        u.tiliLimit = 100;
        u.vipLevel = 0;
        msg::NvpuS2C n;
        n.level = 1;
        n.chanmianCount = 0;
        n.refreshTime = at(0);
        n.songhuaCostCash = 100;
        msg::VossaS2CProto init;
        init.user = u;
        init.nvpu = n;
        initReply(init);
    }
    void TearDown() override {
        model->destory();
        model.reset();
        ModelFixture::TearDown();
    }
    // Sends just the fields the edit fills in; the others keep their stored values, so changes add
    // up within a test.
    template <class Edit>
    void player(Edit edit) {
        msg::UserS2C part;
        edit(part);
        msg::VossaS2CProto r;
        r.user = part;
        reply(r);
    }
    template <class Edit>
    void maid(Edit edit) {
        msg::NvpuS2C part;
        edit(part);
        msg::VossaS2CProto r;
        r.nvpu = part;
        reply(r);
    }

    std::unique_ptr<NvpuModel> model;
};

TEST_F(NvpuModelTest, RowsFollowTheRecordsLevel) {
    ASSERT_TRUE(model->curentNvpuNode);
    EXPECT_EQ(model->curentNvpuNode->id, 1);
    EXPECT_EQ(model->nextLevelNvpuNode->id, 2);
    EXPECT_EQ(model->calcSonghuaTongqian(), 75);
    // No initialisation signal follows this reply, yet the rows change, so they go by the level
    // now in the store.
    maid([](msg::NvpuS2C& n) { n.level = 2; });
    EXPECT_EQ(model->curentNvpuNode->id, 2);
    EXPECT_EQ(model->nextLevelNvpuNode, nullptr);
    EXPECT_EQ(*model->couldShengji().desc, "女仆已达最大等级");
    EXPECT_EQ(*model->couldShengji(true).desc, "女仆已达最大等级");
}

// Tiers replace one another and are not added up: VIP 8 gets 60 and not 37 + 45 + 60. VIP 4 still
// has the tier that began at 2, and 75 x 0.5 = 37.5 is cut to 37.
TEST_F(NvpuModelTest, VipBonusOfTheHighestTierOnlyTruncated) {
    // Tiers from VIP 2, 5 and 8 at rates 0.5, 0.6 and 0.8 of 75 copper.
    for (const auto& [vip, bonus] :
         std::vector<std::pair<int, int>>{{1, 0}, {2, 37}, {4, 37}, {5, 45}, {8, 60}}) {
        player([&](msg::UserS2C& u) { u.vipLevel = vip; });
        EXPECT_EQ(model->songhuaExtrMoneyInVIP(), bonus) << vip;
    }
}

TEST_F(NvpuModelTest, FlowerGivingNeedsThePrice) {
    // Cash 100 against a price of 100 passes, so the price may use up all of it.
    EXPECT_TRUE(model->couldSonghua().success);
    player([](msg::UserS2C& u) { u.userCash = 99; });
    const JudgeResult r = model->couldSonghua();
    EXPECT_EQ(r.code, JudgeResult::CD_CashNotEnough);
    EXPECT_EQ(*r.desc, "元宝不够");
}

TEST_F(NvpuModelTest, FavourChecksInOrderWithTheSkipPrice) {
    struct Case {
        std::int32_t used, tili;
        double refreshTime;
        std::int32_t code;
        const char* desc;  // nullptr: allowed
        std::int32_t price;
    };
    // The skip price is one for each started minute: 1000000 ms is 16.7 minutes and costs 17, and
    // a single millisecond costs 1. At exactly kNow the cooldown is over. The last case stays one
    // below both limits, 2 of 3 favours and 99 of 100 tili.
    const Case cases[] = {
        // Favours used up wins over a running cooldown.
        {3, 50, kNow + 1000000, 0, "缠绵次数已满", 0},
        {0, 100, kNow + 1000000, 0, "体力已满", 0},
        {0, 50, kNow + 1000000, JudgeResult::CD_CoolDown, "缠绵冷却时间未到", 17},
        {0, 50, kNow + 60000, JudgeResult::CD_CoolDown, "缠绵冷却时间未到", 1},
        {0, 50, kNow + 1, JudgeResult::CD_CoolDown, "缠绵冷却时间未到", 1},
        {0, 50, kNow, 0, nullptr, 0},
        {2, 99, 0, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        player([&](msg::UserS2C& u) { u.currentTili = c.tili; });
        maid([&](msg::NvpuS2C& n) {
            n.chanmianCount = c.used;
            n.refreshTime = at(c.refreshTime);
        });
        const JudgeResult r = model->couldChanmian();
        SCOPED_TRACE(testing::Message() << c.used << " " << c.tili << " " << c.refreshTime - kNow);
        EXPECT_EQ(r.success, c.desc == nullptr);
        EXPECT_EQ(r.code, c.code);
        if (c.desc) {
            EXPECT_EQ(*r.desc, c.desc);
        }
        if (c.code == JudgeResult::CD_CoolDown) {
            // The cast needs the exact type stored and throws on another, so data is read for
            // cooldown refusals alone.
            EXPECT_EQ(std::any_cast<std::int32_t>(r.data), c.price);
        }
    }
    EXPECT_EQ(NvpuModel::skipPrice(1000000), 17);
}

TEST_F(NvpuModelTest, LevelUpChecksTheLevelOnTheCopperWayOnly) {
    // Level 6 is below the row's 10: the copper way names the level needed.
    const JudgeResult copper = model->couldShengji();
    // Copper is sufficient at this point, so the level is the sole reason for the refusal.
    EXPECT_EQ(copper.code, JudgeResult::CD_UserLevelNotEnough);
    EXPECT_EQ(*copper.desc, "女仆升级等级不足");
    EXPECT_EQ(std::any_cast<std::int32_t>(copper.data), 10);
    // The cash way has no level test; cash equal to the price passes.
    EXPECT_TRUE(model->couldShengji(true).success);
    player([](msg::UserS2C& u) { u.userCash = 99; });
    const JudgeResult cash = model->couldShengji(true);
    EXPECT_EQ(cash.code, JudgeResult::CD_CashNotEnough);
    EXPECT_FALSE(cash.desc.has_value());

    // Level 10 meets the row's need exactly, which lets the check go on to the copper, one short
    // of 10000.
    player([](msg::UserS2C& u) {
        u.userLevel = 10;
        u.userMoney = 9999;
    });
    const JudgeResult money = model->couldShengji();
    EXPECT_EQ(money.code, JudgeResult::CD_UserMoneyNotEnough);
    EXPECT_EQ(*money.desc, "铜币不足");
    // Cash is still 99 from above, so the copper way passes without regard to it.
    player([](msg::UserS2C& u) { u.userMoney = 10000; });
    EXPECT_TRUE(model->couldShengji().success);
}

}  // namespace
