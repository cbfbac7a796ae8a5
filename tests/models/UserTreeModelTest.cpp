/*
 * Checks when the tree may be harvested and what a harvest yields, with the clock pinned so that
 * end times can be tested to the unit. Tree records reach the model through an init reply and, in
 * the harvest table, through later replies. A cooldown and a cash-tree period are both stored as
 * end times and compared with the clock on each question, so the answers can change without a
 * reply.
 */
#include "models/UserTreeModel.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "ModelFixture.h"
#include "gamevo/GameVOManager.h"

namespace {

using models::UserTreeModel;

constexpr double kNow = 1700000000000;

class UserTreeModelTest : public models::test::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        clockAt(kNow);
        model = std::make_unique<UserTreeModel>();
    }
    void TearDown() override {
        model.reset();
        ModelFixture::TearDown();
    }
    // The init reply with a player at `vip` and, when given, a tree part.
    void start(std::int32_t vip, std::optional<msg::UsertreeS2C> tree) {
        msg::UserS2C u;
        u.userLevel = 6;
        u.vipLevel = vip;
        msg::VossaS2CProto init;
        init.user = u;
        init.usertree = std::move(tree);
        initReply(init);
    }
    // The times come in as doubles to allow sums with kNow, and are cast to unsigned, so they must
    // be whole and not negative.
    static msg::UsertreeS2C tree(std::int32_t count, double treeTime, double vipTreeTime) {
        msg::UsertreeS2C t;
        t.usableTreeCount = count;
        t.treeTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(treeTime));
        t.vipTreeTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(vipTreeTime));
        return t;
    }
    // any_cast throws when the data holds no string, so use this only on results that carry a tree
    // name.
    static std::string nameOf(const models::JudgeResult& r) { return std::any_cast<std::string>(r.data); }

    std::unique_ptr<UserTreeModel> model;
};

TEST_F(UserTreeModelTest, HarvestChecksLeftHarvestsBeforeTheCooldown) {
    struct Case {
        std::int32_t count;
        double treeTime, vipTreeTime;
        const char* desc;  // nullptr: allowed
        const char* name;
    };
    // The first row has no harvests left and a running cooldown at once; getting the text about
    // the count proves the order of the two checks.
    const Case cases[] = {
        {0, kNow + 5000, 0, "摇钱树次数不足", "铜钱树"},
        {1, kNow + 1, 0, "摇钱树冷却", "铜钱树"},
        {1, kNow + 1, kNow + 1, "摇钱树冷却", "元宝树"},
        // A cooldown ending exactly now has ended; so has a cash-tree period.
        {1, kNow, kNow, nullptr, nullptr},
        {1, 0, 0, nullptr, nullptr},
    };
    start(0, tree(1, 0, 0));
    for (const Case& c : cases) {
        msg::VossaS2CProto r;
        r.usertree = tree(c.count, c.treeTime, c.vipTreeTime);
        reply(r);
        const models::JudgeResult result = model->couldHarvest();
        SCOPED_TRACE(testing::Message() << c.count << " " << c.treeTime - kNow);
        EXPECT_EQ(result.success, c.desc == nullptr);
        // An allowed harvest is not asked for a text or a name, so the dereferences below are
        // skipped.
        if (!c.desc) continue;
        EXPECT_EQ(result.code, 0);
        EXPECT_EQ(*result.desc, c.desc);
        EXPECT_EQ(nameOf(result), c.name);
    }
}

TEST_F(UserTreeModelTest, CashTreeEndsByTheClockAlone) {
    start(0, tree(0, 0, kNow + 2000));
    EXPECT_TRUE(model->isVipTree());
    EXPECT_EQ(nameOf(model->couldHarvest()), "元宝树");
    // Only the clock moves here, no reply arrives, and the end time itself already counts as over.
    clockAt(kNow + 2000);
    EXPECT_FALSE(model->isVipTree());
    EXPECT_EQ(nameOf(model->couldHarvest()), "铜钱树");
    // The yield is answered although no harvests are left, so callers must ask couldHarvest()
    // first.
    EXPECT_EQ(model->harvestYield().desc, "摇钱树领取成功");
}

TEST_F(UserTreeModelTest, TimesThatNeverArrivedReadAsZero) {
    msg::UsertreeS2C onlyCount;
    onlyCount.usableTreeCount = 2;
    start(0, onlyCount);
    EXPECT_FALSE(model->isVipTree());
    EXPECT_TRUE(model->couldHarvest().success);
}

TEST_F(UserTreeModelTest, YieldDoublesFromTheVipConstant) {
    struct Case {
        std::int32_t vip;
        double vipTreeTime;
        std::int32_t money, cash;
        const char* desc;
    };
    // Level 6 yields 1600 copper; "vip_tongqianshu" is 4; the cash tree gives 20 cash.
    const Case cases[] = {
        {3, 0, 1600, 0, "摇钱树领取成功"},
        {4, 0, 3200, 0, "摇钱树领取成功"},
        {3, kNow + 1, 1600, 20, "元宝树领取成功"},
        {4, kNow + 1, 3200, 40, "元宝树领取成功"},
    };
    // VIP 3 is below the constant 4 and gets 1600 and 20; VIP 4 reaches it and gets 1600 * 2 =
    // 3200 and 20 * 2 = 40.
    for (const Case& c : cases) {
        // Clears the stored records and takes a new model, so that nothing of the previous case's
        // player or tree carries over.
        gamevo::GameVOManager::getInstance().reset();
        model = std::make_unique<UserTreeModel>();
        start(c.vip, tree(1, 0, c.vipTreeTime));
        const UserTreeModel::HarvestYield y = model->harvestYield();
        SCOPED_TRACE(c.vip);
        EXPECT_EQ(y.money, c.money);
        EXPECT_EQ(y.cash, c.cash);
        EXPECT_EQ(y.vipTree, c.cash > 0);
        EXPECT_EQ(y.desc, c.desc);
    }
}

}  // namespace
