/*
 * Checks the step logic of the level guide: which step follows which, how a line-up reply moves it
 * on, and how a guide starts and stops. The manager keeps its state statically and reaches the
 * rest of the game through installed callbacks: a click dispatcher, a source of step rows and card
 * data, a starter and a stopper. The step tests install small fakes that answer from, or record
 * into, the fixture's members.
 */
#include "global/LevelGuideManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using global::LevelGuideManager;

TEST(LevelGuideManagerTest, FadeButtonClickReachesTheDispatcherWhetherOrNotAGuideRuns) {
    LevelGuideManager::reset();
    LevelGuideManager::createFadeButtonClick("btn_rewardQueding");  // nothing installed: nothing happens
    std::vector<std::string> heard;
    LevelGuideManager::installClickDispatcher([&heard](const std::string& name) { heard.push_back(name); });
    LevelGuideManager::createFadeButtonClick("btn_rewardQueding");
    LevelGuideManager::setGuiding(true);
    LevelGuideManager::createFadeButtonClick("btn_queding");
    EXPECT_EQ(heard, (std::vector<std::string>{"btn_rewardQueding", "btn_queding"}));
    // A reset keeps the dispatcher; removing it silences the clicks.
    LevelGuideManager::reset();
    EXPECT_FALSE(LevelGuideManager::isGuiding());
    LevelGuideManager::createFadeButtonClick("a");
    LevelGuideManager::installClickDispatcher(nullptr);
    LevelGuideManager::createFadeButtonClick("b");
    // Three are the two clicks above and "a"; "b" came after the dispatcher was removed.
    EXPECT_EQ(heard.size(), 3u);
}

}  // namespace

namespace {

class LevelGuideStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        LevelGuideManager::reset();
        LevelGuideManager::Source source;
        // Just three steps have a row, and below only levels 5 and 15 have a first step; -1 stands
        // for a level without a guide.
        source.stepDesc = [](int step) -> std::optional<std::string> {
            if (step == 5001 || step == 5002 || step == 15001) return "row " + std::to_string(step);
            return std::nullopt;
        };
        source.firstStepForLevel = [](int level) { return level == 5 ? 5001 : level == 15 ? 15001 : -1; };
        source.bondKids = [this] {
            // Counts the reads, so a test can tell a kept list from one asked for again.
            ++bondReads;
            return std::vector<std::int32_t>{101, 301, 401};
        };
        // Looks at the fixture's current line-up, so a card added in the middle of a test is seen
        // by the next call.
        source.inLineUp = [this](std::int32_t kid) {
            return std::find(lineUp.begin(), lineUp.end(), kid) != lineUp.end();
        };
        LevelGuideManager::installSource(std::move(source));
        LevelGuideManager::installStarter([this](int step) { started.push_back(step); });
        LevelGuideManager::installStopper([this] { ++stops; });
    }
    void TearDown() override {
        // The callbacks capture the fixture and would point to a destroyed object if they stayed
        // installed after the test.
        LevelGuideManager::installSource({});
        LevelGuideManager::installStarter(nullptr);
        LevelGuideManager::installStopper(nullptr);
        LevelGuideManager::reset();
    }
    // Of the bond cards 101, 301 and 401 only the first stands in the line-up at the start, which
    // leaves 301 and 401.
    std::vector<std::int32_t> lineUp{101};
    std::vector<int> started;
    int stops = 0;
    int bondReads = 0;
};

TEST_F(LevelGuideStepsTest, TheMinorStepTakesPrecedenceAndTheNextStepClearsIt) {
    LevelGuideManager::setCurrentStep(5005);
    EXPECT_EQ(LevelGuideManager::currentStep(), 5005);
    LevelGuideManager::setMinorStep(LevelGuideManager::ChestStep);
    EXPECT_EQ(LevelGuideManager::currentStep(), 5000001);
    // The minor step only covers the main one: this call drops 5000001 and moves the covered 5005
    // on to 5006.
    LevelGuideManager::nextStep();
    EXPECT_EQ(LevelGuideManager::minorStep(), -1);
    EXPECT_EQ(LevelGuideManager::currentStep(), 5006);
}

TEST_F(LevelGuideStepsTest, StepRules) {
    struct Case {
        int step;
        bool cardsLeft;
        int next;
    };
    // A plain step leads to the next number. 15204 is the loop's end: it goes back to 15202 while
    // cards are left and on to 15205 when none is. 15205 jumps to 15301.
    for (const Case& c : {Case{15204, true, 15202}, Case{15204, false, 15205}, Case{15205, true, 15301},
                          Case{15203, true, 15204}, Case{5012, false, 5013}, Case{1000001, false, 1000002}})
        EXPECT_EQ(LevelGuideManager::stepAfter(c.step, c.cardsLeft), c.next) << c.step;
    // From 15001 the flow enters the card steps at 15201 if cards are left and passes over them to
    // 15301 if none is. The first step 20001 has no such branch and leads to 20002.
    EXPECT_EQ(LevelGuideManager::stepAfterBegin(15001, true), 15201);
    EXPECT_EQ(LevelGuideManager::stepAfterBegin(15001, false), 15301);
    EXPECT_EQ(LevelGuideManager::stepAfterBegin(20001, false), 20002);
}

TEST_F(LevelGuideStepsTest, TheLineUpReplyLoopsUntilEveryBondCardStandsInTheLineUp) {
    EXPECT_EQ(LevelGuideManager::jibanKidsLeft(), (std::vector<std::int32_t>{301, 401}));
    LevelGuideManager::setCurrentStep(15203);
    LevelGuideManager::updateState("buzhenComplete");  // not the waiting step
    EXPECT_EQ(LevelGuideManager::currentStep(), 15203);
    LevelGuideManager::setCurrentStep(15204);
    LevelGuideManager::updateState("other");
    EXPECT_EQ(LevelGuideManager::currentStep(), 15204);
    // The bond list has already been read by now, but the line-up must be asked anew at each
    // reply, or this card would go unnoticed.
    lineUp.push_back(301);
    LevelGuideManager::updateState("buzhenComplete");
    EXPECT_EQ(LevelGuideManager::currentStep(), 15202);  // 401 still missing
    LevelGuideManager::setCurrentStep(15204);
    lineUp.push_back(401);
    LevelGuideManager::updateState("buzhenComplete");
    EXPECT_EQ(LevelGuideManager::currentStep(), 15205);
    EXPECT_EQ(bondReads, 1);  // the bond's cards are read once
}

TEST_F(LevelGuideStepsTest, StopRunsTheFlowsStopAndKeepsTheMainStep) {
    LevelGuideManager::setGuiding(true);
    LevelGuideManager::setCurrentStep(5005);
    LevelGuideManager::setMinorStep(LevelGuideManager::ChestStep);
    LevelGuideManager::stopGuide();
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(LevelGuideManager::isGuiding());
    EXPECT_EQ(LevelGuideManager::minorStep(), -1);
    // 5005 shows again because the stop cleared the minor step that covered it.
    EXPECT_EQ(LevelGuideManager::currentStep(), 5005);
    // A skip during the minor step leaves none behind for the next guide.
    LevelGuideManager::installSource({});
    // The empty source gives the answer no, yet the main step reads UpgradeGuideStep afterwards. A
    // minor step left over from the stop would cover it here.
    EXPECT_FALSE(LevelGuideManager::hasUpgradeGuide());
    EXPECT_EQ(LevelGuideManager::currentStep(), LevelGuideManager::UpgradeGuideStep);
}

TEST_F(LevelGuideStepsTest, TheDebugCommandStartsTheLevelsGuide) {
    // The source answers -1 for level 7, so the starter is not called, but the level is still
    // remembered.
    LevelGuideManager::startGuideDebug(7);  // no guide at that level
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(LevelGuideManager::debugLevel(), 7);
    LevelGuideManager::startGuideDebug(15);
    EXPECT_EQ(started, (std::vector<int>{15001}));
    // The fake starter only records its step, so this row text must come from the step the manager
    // itself has set.
    EXPECT_EQ(LevelGuideManager::getShowDesc(), "row 15001");
}

}  // namespace
