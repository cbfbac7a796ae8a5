// The reward model's login-day and level-up lists and the daily task model's
// quest and chest records: the walk's limit and extra days, the order, the
// copied bundle fields; the day's score, the kept counts of quests the
// record leaves out, the claimed chests and the chest check's order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelFixture.h"
#include "models/DailyquestModel.h"
#include "models/RewardModel.h"
#include "xmldata/tables/RewardTables.h"

namespace {

class RewardListsTest : public models::test::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        std::vector<TableRow> days;
        for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 30, 100})
            days.push_back({{"id", std::to_string(id)}, {"name", "day" + std::to_string(id)}});
        loadRows("denglu", days);
        loadRows("shengji", {{{"id", "5"}}, {{"id", "10"}}, {{"id", "15"}}, {{"id", "20"}}});
        limit(5);
    }
    static void limit(int n) {
        loadRows("const", {{{"id", "yijianlingqu_num"}, {"value", std::to_string(n)}}});
    }
    // The player and the reward record, as the init reply brings them.
    static void player(int loginDays, const char* login, int level = 1, const char* levelup = "[]") {
        msg::UserS2C u;
        u.loginDays = loginDays;
        u.userLevel = level;
        msg::RewardsS2C r;
        r.loginRewards = login;
        r.levelupRewards = levelup;
        msg::VossaS2CProto init;
        init.user = u;
        init.rewards = r;
        initReply(init);
    }
    static std::vector<int> ids(const std::vector<models::RewardsPackData>& list) {
        std::vector<int> out;
        for (const auto& b : list) out.push_back(b.id);
        return out;
    }
    static std::vector<int> claimable(const std::vector<models::RewardsPackData>& list) {
        std::vector<int> out;
        for (const auto& b : list)
            if (b.couldLinqu) out.push_back(b.id);
        return out;
    }
};

TEST_F(RewardListsTest, LoginListKeepsOpenAndAheadDaysUpToTheLimitThenTheTwoExtraDays) {
    models::RewardModel model;
    player(3, "[2,3,4,5,30]");
    const auto list = model.getLoginRewards();
    // Day 1 is claimed; 2 and 3 claimable; 4, 5, 6 ahead reach the limit; 30 and 100 added.
    EXPECT_EQ(ids(list), (std::vector<int>{2, 3, 4, 5, 6, 30, 100}));
    EXPECT_EQ(claimable(list), (std::vector<int>{2, 3}));
    EXPECT_EQ(list.front().type, "loginRewards");
    EXPECT_EQ(list.front().name, "day2");
    EXPECT_EQ(model.harverstCount(), 2);
    model.destory();
}

TEST_F(RewardListsTest, LimitCountsKeptRowsAndExtraDaysAreAddedOnceAndNeverWhenClaimed) {
    struct Case {
        int limit;
        int loginDays;
        const char* open;
        std::vector<int> ids;
    };
    const Case cases[] = {
        // Claimable first, then by id: day 30 claimable goes before the days ahead.
        {3, 30, "[4,30]", {4, 30, 100}},
        // Claimed days do not count towards the limit.
        {2, 8, "[7,8]", {7, 8, 30, 100}},
        // A limit of 0 still keeps the first bundle.
        {0, 3, "[2]", {2, 30, 100}},
        // Day 30 already in the walk is not added twice.
        {20, 1, "[]", {2, 3, 4, 5, 6, 7, 8, 9, 10, 30, 100}},
        // Day 30 claimed (within the days, not open) is left out; 100 ahead stays.
        {5, 40, "[]", {100}},
        // An unreadable open list reads as empty.
        {5, 3, "oops", {4, 5, 6, 7, 8, 30, 100}},
    };
    for (const Case& c : cases) {
        limit(c.limit);
        models::RewardModel model;
        player(c.loginDays, c.open);
        EXPECT_EQ(ids(model.getLoginRewards()), c.ids) << c.limit << " " << c.loginDays << " " << c.open;
        model.destory();
    }
}

TEST_F(RewardListsTest, LevelListWalksTheSameWayWithoutExtraRows) {
    limit(2);
    models::RewardModel model;
    player(1, "[]", 12, "[10,15]");
    const auto list = model.getLevelUpRewards();
    EXPECT_EQ(ids(list), (std::vector<int>{10, 15}));
    EXPECT_EQ(claimable(list), (std::vector<int>{10}));
    EXPECT_EQ(list.front().type, "levelUpRewards");
    model.destory();
}

TEST_F(RewardListsTest, CountIsRecountedWhenAClaimListChangesButNotForThePackList) {
    models::RewardModel model;
    player(3, "[2,3]", 10, "[5]");
    EXPECT_EQ(model.harverstCount(), 3);
    // A level gain with only the pack list changed keeps the count.
    msg::UserS2C u;
    u.userLevel = 20;
    msg::RewardsS2C packs;
    packs.chongzhiRewards = "[2]";
    msg::VossaS2CProto r;
    r.user = u;
    r.rewards = packs;
    reply(r);
    EXPECT_EQ(model.harverstCount(), 3);
    msg::RewardsS2C levels;
    levels.levelupRewards = "[5,15,20]";
    msg::VossaS2CProto claimed;
    claimed.rewards = levels;
    reply(claimed);
    EXPECT_EQ(model.harverstCount(), 5);
    model.destory();
}

class DailyRecordsTest : public models::test::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        loadRows("daily_task", {{{"id", "1"}, {"target_num", "3"}, {"score", "10"}},
                                {{"id", "2"}, {"target_num", "1"}, {"score", "20"}},
                                {{"id", "3"}, {"target_num", "2"}, {"score", "45"}}});
        loadRows("daily_task_reward", {{{"id", "1"}, {"target_score", "20"}},
                                       {{"id", "2"}, {"target_score", "50"}},
                                       {{"id", "3"}, {"target_score", "75"}}});
    }
    static void record(const char* detail, const char* claimed) {
        msg::DailyquestS2C part;
        part.renwuDetail = detail;
        part.baoxiangLingqu = claimed;
        msg::VossaS2CProto r;
        r.dailyquest = part;
        reply(r);
    }
    static std::vector<int> counts(const models::DailyquestModel& model) {
        std::vector<int> out;
        for (const auto& quest : model.questDataArray()) out.push_back(quest->completeCount);
        return out;
    }
};

TEST_F(DailyRecordsTest, ScoreCountsQuestsAtTheirTargetAndLeftOutQuestsKeepTheirCounts) {
    models::DailyquestModel model;
    record(R"({"1":3,"2":5,"3":1})", "[]");
    EXPECT_EQ(model.maxJifen(), 75);
    // Exactly at the target counts, above too; below does not.
    EXPECT_EQ(model.renwuScore(), 30);
    EXPECT_TRUE(model.questDataArray()[0]->hasComplete());
    EXPECT_FALSE(model.questDataArray()[2]->hasComplete());
    // Quest 1 left out keeps 3 on its row, but the score counts only the listed ones.
    record(R"({"2":1,"3":2})", "[]");
    EXPECT_EQ(counts(model), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(model.renwuScore(), 65);
    // Unreadable progress updates no quest, scores nothing and claims no chest.
    record("oops", "[1]");
    EXPECT_EQ(counts(model), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(model.renwuScore(), 0);
    EXPECT_FALSE(model.rewardDataArray()[0]->hasLinqu);
    model.destory();
}

TEST_F(DailyRecordsTest, ChestCheckTestsTheScoreBeforeTheClaim) {
    using J = models::JudgeResult;
    models::DailyquestModel model;
    // 30 points; chests 1 and 2 claimed ("3" as a text claims nothing).
    record(R"({"1":3,"2":1})", R"([1,2,"3"])");
    const auto& chests = model.rewardDataArray();
    EXPECT_TRUE(chests[0]->hasLinqu);
    EXPECT_TRUE(chests[1]->hasLinqu);
    EXPECT_FALSE(chests[2]->hasLinqu);
    // Reached and claimed; claimed above the score; open above the score.
    EXPECT_EQ(model.couldLinquReward(*chests[0]).code, J::CD_AreadyLingqu);
    EXPECT_EQ(model.couldLinquReward(*chests[1]).code, J::CD_CailiaoNotEnough);
    EXPECT_EQ(model.couldLinquReward(*chests[2]).code, J::CD_CailiaoNotEnough);
    EXPECT_FALSE(model.hasReward());
    int updates = 0;
    model.modelUpdata_SN.add([&] { ++updates; });
    record(R"({"1":3,"2":1})", "[2]");
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(model.couldLinquReward(*chests[0]).success);
    EXPECT_TRUE(model.hasReward());
    model.destory();
}

}  // namespace
