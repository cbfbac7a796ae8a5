// The adventure model and its stage tree: the build from the tables, the
// first application of the stored records, the records applied through the
// tree, the chapters listed and the furthest middle stage, and the replies
// that start the wheel or the boss battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "core/CoreSwitchEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/MaoxianVO.h"
#include "lightmvc/Context.h"
#include "messages/VossaC2SProto.h"
#include "models/MaoxianModel.h"
#include "net/S2CHanlder.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Runtime.h"

namespace {

using models::MaoxianModel;
using models::test::ModelFixture;

msg::MaoxianS2C record(std::int32_t tag, std::int32_t flag, std::int32_t current, std::int32_t account = 0,
                       std::int32_t jiangli = 0) {
    msg::MaoxianS2C r;
    r.tag = tag;
    r.flag = flag;
    r.currentGuanka = current;
    r.currentAccount = account;
    r.jiangliType = jiangli;
    return r;
}

msg::VossaS2CProto replyOf(std::vector<msg::MaoxianS2C> records) {
    msg::VossaS2CProto reply;
    reply.maoxians = std::move(records);
    return reply;
}

class MaoxianModelTest : public ModelFixture {
protected:
    void SetUp() override {
        runtime = std::make_unique<rt::Runtime>();
        lightmvc::Context::reset();
        ModelFixture::SetUp();
        loadAdventureTables();
        model = std::make_unique<MaoxianModel>();
        model->activityZhongguanSN.add([this](std::int32_t id) { openedMiddles.push_back(id); });
        model->activityDaguanSN.add([this](std::int32_t id) { openedChapters.push_back(id); });
        model->challengeSN.add(
            [this](std::shared_ptr<gamevo::MaoxianVO> r) { challenged.push_back(r->tag()); });
        lightmvc::Context::getInsance().coreDispatcher().addEventListener(
            core::CoreSwitchEvent::SwitchToBattle,
            [this](rt::Event& e) { battles.push_back(static_cast<core::CoreSwitchEvent&>(e).battleType); });
        initReply({});
    }
    void TearDown() override {
        model.reset();
        ModelFixture::TearDown();
        lightmvc::Context::reset();
        runtime.reset();
    }

    // Chapter 1: middle stages 101 (small stages 10101, 10102, boss 10103)
    // and 102 (10201, boss 10202); chapters 2 to 5 one middle stage each
    // (201 with 20101 and boss 20102; 301, 401, 501 a boss only). Every
    // small stage takes 3 steps. A stray small stage names middle stage 999.
    static void loadAdventureTables() {
        std::vector<TableRow> middles;
        const auto middle = [&](int id, int chapter) {
            middles.push_back({{"id", std::to_string(id)},
                               {"tag", std::to_string(chapter)},
                               {"name1", "chapter" + std::to_string(chapter)},
                               {"desc1", "no." + std::to_string(chapter)},
                               {"desc2", "about" + std::to_string(chapter)},
                               {"name2", "middle" + std::to_string(id)}});
        };
        middle(101, 1);
        middle(102, 1);
        for (int c = 2; c <= 5; ++c) middle(c * 100 + 1, c);
        loadRows("map_maoxian", middles);
        std::vector<TableRow> smalls;
        for (int id : {10101, 10102, 10103, 10201, 10202, 20101, 20102, 30101, 40101, 50101, 99901})
            smalls.push_back({{"id", std::to_string(id)},
                              {"tag", std::to_string(id / 100)},
                              {"step", "3"},
                              {"cost_yongqi", "5"}});
        loadRows("copy_maoxian", smalls);
    }

    std::shared_ptr<models::MaoxianXiaoguanData> small(std::int32_t xid) const {
        return model->guankaControl.getInfoByXid(xid).xiaoguanData;
    }
    std::shared_ptr<models::MaoxianZhongguanData> middle(std::int32_t mid) const {
        return model->guankaControl.getZhongguanById(mid);
    }
    // The open small stages with their steps, "id:steps", in table order.
    std::vector<std::string> openSmalls() const {
        std::vector<std::string> open;
        for (const auto& chapter : model->guankaControl.daguanArray)
            for (const auto& m : chapter->zhongguanArray)
                for (const auto& s : m->xiaoguanDataArray)
                    if (s->isActivate)
                        open.push_back(std::to_string(s->id) + ":" + std::to_string(s->account));
        return open;
    }
    std::vector<std::int32_t> listedChapters() const {
        std::vector<std::int32_t> ids;
        for (const auto& c : model->getCurentDaguanArray()) ids.push_back(c->id);
        return ids;
    }
    void challengeReply(const std::string& handler, std::vector<msg::MaoxianS2C> records) {
        auto answer = replyOf(std::move(records));
        answer.rce = handler;
        answer.retCode = 1;
        answer.timeStart = proto::UInt64::fromValue(1600000000000);
        answer.timeStamp = proto::UInt64::fromValue(1700000000000);
        msg::VossaC2SProto request;
        request.req = handler;
        net::S2CHanlder::instance().processMessage(answer, request);
    }

    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<MaoxianModel> model;
    std::vector<std::int32_t> openedMiddles;
    std::vector<std::int32_t> openedChapters;
    std::vector<std::int32_t> challenged;
    std::vector<std::string> battles;
};

TEST_F(MaoxianModelTest, BuildsTheTreeClosedWithBossStagesLast) {
    const auto& chapters = model->guankaControl.daguanArray;
    ASSERT_EQ(chapters.size(), 5u);
    EXPECT_EQ(chapters[0]->name, "chapter1");
    EXPECT_EQ(chapters[0]->num, "no.1");
    EXPECT_EQ(chapters[0]->desc, "about1");
    ASSERT_EQ(chapters[0]->zhongguanArray.size(), 2u);
    EXPECT_EQ(chapters[0]->zhongguanArray[1]->index, 1);
    const auto first = middle(101);
    ASSERT_EQ(first->xiaoguanDataArray.size(), 3u);
    EXPECT_FALSE(first->xiaoguanDataArray[1]->isGuandi);
    EXPECT_TRUE(first->guandi()->isGuandi);
    EXPECT_EQ(first->guandi()->id, 10103);
    EXPECT_EQ(first->guandi()->index, 2);
    // The small stage whose middle stage the tables lack is left out.
    EXPECT_EQ(model->guankaControl.getInfoByXid(99901).xiaoguanData, nullptr);
    EXPECT_TRUE(openSmalls().empty());
    EXPECT_EQ(model->guankaControl.getMaxDaguanId(), 1);
}

TEST_F(MaoxianModelTest, WithoutRecordsInitOpensChapterOneOnceAndRaisesNoNewChapterMark) {
    model->initGuanka();
    EXPECT_TRUE(model->initFlag);
    EXPECT_EQ(openedChapters, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(openedMiddles, (std::vector<std::int32_t>{101}));
    EXPECT_EQ(openSmalls(), (std::vector<std::string>{"10101:0"}));
    EXPECT_FALSE(model->hasActivityNewDaguan());
    model->initGuanka();
    EXPECT_EQ(openedChapters.size(), 1u);
    // The chapters listed: the open one and up to three closed after it.
    EXPECT_EQ(listedChapters(), (std::vector<std::int32_t>{1, 2, 3, 4}));
}

TEST_F(MaoxianModelTest, RecordSetsTheSmallStagesOfItsMiddleStage) {
    struct Case {
        const char* name;
        msg::MaoxianS2C rec;
        std::vector<std::string> open;
        std::vector<std::int32_t> steps;  // 10101, 10102
        bool secondMiddleOpen;
    };
    const std::vector<Case> cases = {
        {"no current stage, boss closed", record(101, 0, 0), {}, {0, 0}, false},
        {"flag 2 opens the boss only, beaten", record(101, 2, 0), {"10103:3"}, {0, 0}, false},
        {"current stage, steps capped", record(101, 0, 10102, 9), {"10102:3"}, {3, 3}, false},
        {"boss current, not yet beaten", record(101, 0, 10103), {"10103:0"}, {3, 3}, false},
        {"flag 1 opens the next middle stage", record(101, 1, 10103), {"10103:3", "10201:0"}, {3, 3}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        reply(replyOf({c.rec}));
        model->initGuanka();
        EXPECT_EQ(openSmalls(), c.open);
        EXPECT_EQ(small(10101)->account, c.steps[0]);
        EXPECT_EQ(small(10102)->account, c.steps[1]);
        EXPECT_TRUE(middle(101)->isActivate);
        EXPECT_EQ(middle(102)->isActivate, c.secondMiddleOpen);
        EXPECT_TRUE(model->guankaControl.getDaguanByID(1)->isActivite);
        // The record's chapter opens silently.
        EXPECT_EQ(std::count(openedChapters.begin(), openedChapters.end(), 1), 0);
    }
}

TEST_F(MaoxianModelTest, InitAppliesEveryRecordAndEachChaptersLastThroughTheTree) {
    // Chapter 1 cleared to its last boss, chapter 2 under way.
    reply(replyOf({record(101, 1, 10103), record(102, 1, 10202), record(201, 0, 20101, 1)}));
    model->initGuanka();
    EXPECT_TRUE(model->guankaControl.getDaguanByID(1)->isComplete);
    EXPECT_TRUE(model->guankaControl.getDaguanByID(2)->isActivite);
    EXPECT_FALSE(model->guankaControl.getDaguanByID(3)->isActivite);
    EXPECT_EQ(openSmalls(), (std::vector<std::string>{"10103:3", "10202:3", "20101:1"}));
    EXPECT_FALSE(model->hasActivityNewDaguan());
    EXPECT_EQ(listedChapters(), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    // The furthest open middle stage is read in chapter 2, the one before the
    // first closed chapter.
    EXPECT_EQ(model->getAllMaxZhongguanId(), 201);
}

TEST_F(MaoxianModelTest, RepliesOnlyAfterInitAndByHandler) {
    challengeReply(MaoxianModel::REQ_ChallengeMaoxianHandler, {record(101, 0, 10101, 1)});
    EXPECT_TRUE(challenged.empty());
    EXPECT_TRUE(openSmalls().empty());
    model->initGuanka();  // reads the record merged before
    EXPECT_EQ(openSmalls(), (std::vector<std::string>{"10101:1"}));

    challengeReply(MaoxianModel::REQ_ChallengeMaoxianHandler,
                   {record(101, 0, 10102, 2), record(102, 0, 10201)});
    EXPECT_EQ(challenged, (std::vector<std::int32_t>{101}));
    EXPECT_EQ(openSmalls(), (std::vector<std::string>{"10102:2", "10201:0"}));
    EXPECT_TRUE(battles.empty());

    // The boss current and not yet beaten counts no step; the won battle's
    // record counts its steps done.
    challengeReply("SomeOtherHandler", {record(102, 0, 10202)});
    EXPECT_EQ(small(10202)->account, 0);
    EXPECT_TRUE(small(10202)->isActivate);
    challengeReply(MaoxianModel::REQ_ChallengeMaoxianHandlerBattle, {record(102, 1, 10202)});
    EXPECT_EQ(small(10202)->account, 3);
    EXPECT_TRUE(small(10202)->isActivate);
    EXPECT_EQ(battles, (std::vector<std::string>{core::CoreSwitchEvent::Maoxian}));
    EXPECT_EQ(challenged.size(), 1u);
    // Middle stage 102 was the chapter's last: chapter 2 opens after init and
    // marks the new chapter.
    EXPECT_TRUE(model->guankaControl.getDaguanByID(1)->isComplete);
    EXPECT_EQ(openedChapters, (std::vector<std::int32_t>{2}));
    EXPECT_TRUE(model->hasActivityNewDaguan());
    model->resetActivityDaguanFlag();

    challengeReply("SomeOtherHandler", {record(201, 0, 20101, 2)});
    EXPECT_EQ(small(20101)->account, 2);
    EXPECT_EQ(challenged.size(), 1u);
    EXPECT_EQ(battles.size(), 1u);
    // A reply without adventure records starts nothing.
    challengeReply(MaoxianModel::REQ_ChallengeMaoxianHandler, {});
    EXPECT_EQ(challenged.size(), 1u);
}

TEST_F(MaoxianModelTest, LastBossOfLastChapterCompletesItAndOpensNothing) {
    reply(replyOf({record(101, 1, 10103), record(102, 1, 10202), record(201, 1, 20102), record(301, 1, 30101),
                   record(401, 1, 40101)}));
    model->initGuanka();
    EXPECT_TRUE(model->guankaControl.getDaguanByID(5)->isActivite);
    challengeReply(MaoxianModel::REQ_ChallengeMaoxianHandlerBattle, {record(501, 1, 50101)});
    EXPECT_TRUE(model->guankaControl.getDaguanByID(5)->isComplete);
    EXPECT_EQ(model->guankaControl.getMaxDaguanId(), 5);
    // All open: chapter 4 is consulted, so the last chapter's boss never
    // counts as the furthest.
    EXPECT_EQ(model->getAllMaxZhongguanId(), 401);
    model->noteGuandiChallenge(50101);
    EXPECT_TRUE(model->lastTiaozhanIsMaxGuangka);
    model->noteGuandiChallenge(40101);
    EXPECT_FALSE(model->lastTiaozhanIsMaxGuangka);
    EXPECT_EQ(model->cacheChallengeGuadiId, 40101);
    model->noteGuandiChallenge(50101);
    model->noteXiaoguanChallenge(10101);
    EXPECT_FALSE(model->lastTiaozhanIsMaxGuangka);
    EXPECT_EQ(model->cacheXiaoguanId, 10101);
}

TEST_F(MaoxianModelTest, StagesTheTablesLackAreSkippedAndTheRestApplies) {
    // A record of an unknown middle stage, and one whose current stage is
    // unknown (its middle stage then comes from its tag).
    reply(replyOf({record(777, 1, 0), record(101, 0, 88888, 1)}));
    model->initGuanka();
    EXPECT_TRUE(model->initFlag);
    EXPECT_TRUE(middle(101)->isActivate);
    EXPECT_TRUE(model->guankaControl.getDaguanByID(1)->isActivite);
    // Every ordinary stage's id is below the unknown current one.
    EXPECT_EQ(small(10101)->account, 3);
    challengeReply("SomeOtherHandler", {record(777, 1, 0)});
    EXPECT_FALSE(middle(102)->isActivate);
}

TEST_F(MaoxianModelTest, DestoryRemovesTheSignalsListeners) {
    model->destory();
    EXPECT_EQ(model->activityZhongguanSN.numListeners(), 0u);
    EXPECT_EQ(model->activityDaguanSN.numListeners(), 0u);
    EXPECT_EQ(model->challengeSN.numListeners(), 0u);
}

}  // namespace
