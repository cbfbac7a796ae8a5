// The tower's small windows: the sweep set-up's range and its start, the
// sweep rewards and their claim, the floor rewards and the ranking rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gamevo/MonvVO.h"
#include "models/MonvModel.h"
#include "net/C2SEmitter.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/GrideViewMax.h"
#include "ui/ImageBitmap.h"
#include "ui/InputField.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "view/common/JiangliMc.h"
#include "view/common/TouxiangButton.h"
#include "view/monvta/MonvRows.h"
#include "view/monvta/MonvSideMediators.h"
#include "view/monvta/MonvSideWindows.h"
#include "view/monvta/MonvtaFixture.h"
#include "view/monvta/TowerTables.h"

namespace {

using Texts = std::vector<std::string>;

// Level and floor are derived from the uid, so each shown number points back to its record: uid 1
// gives level 21 and floor 11. The cards are passed as the raw text the server would send, a JSON
// object from position to card id.
msg::MonvpersionS2C person(int uid, const std::string& name, const std::string& kapais) {
    msg::MonvpersionS2C p;
    p.uid = uid;
    p.userName = name;
    p.userLevel = 20 + uid;
    p.userRank = uid;
    p.kapais = kapais;
    p.monvGuanka = 10 + uid;
    return p;
}

// Builds on the tower fixture, whose faked exchanges let a test look at each request and choose
// when, and with what, it is answered.
class MonvSideWindowsTest : public MonvtaTest {
protected:
    void SetUp() override {
        MonvtaTest::SetUp();
        // Each card's picture is named after its id, so a portrait's picture name tells which card
        // was placed there.
        std::vector<towertest::Row> cards;
        for (int id : {101, 102, 103, 201, 202, 301})
            cards.push_back({{"id", std::to_string(id)},
                             {"name", "卡" + std::to_string(id)},
                             {"kapai_touxiang", "tx_" + std::to_string(id)},
                             {"kapai_touxiangkuang", "kuang"}});
        towertest::loadRows("kapai", cards);
    }
    // Returns the window it asked for even if that closes again later. Use isOpen() to learn
    // whether the manager still counts it as open.
    template <class W>
    std::shared_ptr<W> open() {
        auto window = ui::WindowManager::getWindowByClass<W>();
        window->open();
        frames(1);
        return window;
    }
    template <class W>
    static bool isOpen() {
        return ui::WindowManager::getCurrentOpenedWindowByClass<W>() != nullptr;
    }
    // A list that has no grid or no data yet counts as zero rows, which is the state of the
    // ranking before its first rows arrive.
    static std::size_t rowCount(const ui::ScrollControllerMax& list) {
        const auto* rows = list.gridView() ? list.gridView()->dataArray() : nullptr;
        return rows ? rows->size() : 0;
    }
    // The list keeps ownership of the row. The plain pointer is used only while the window is
    // open, and is null for a missing row or one of another type.
    template <class Row>
    static Row* row(ui::ScrollControllerMax& list, int i) {
        return dynamic_cast<Row*>(list.getRealyItemByIndex(i).get());
    }
    // An empty place gives "" and a button without a picture gives "?", so a failed comparison
    // shows which of the two happened.
    static std::string portrait(const ui::Position& place) {
        const auto* button = dynamic_cast<const view::TouxiangButton*>(place.child().get());
        if (!button) return "";
        const auto* picture = dynamic_cast<const ui::ImageBitmap*>(button->portraitPosition()->child().get());
        return picture ? picture->name() : "?";
    }
};

TEST_F(MonvSideWindowsTest, TheTypedTargetIsReadAsDigitsWithoutWrapping) {
    struct Case {
        const char* typed;
        std::int64_t value;
    };
    // 4294967302 is 2^32 + 6 and must not shrink to 6. A number beyond the 64-bit range stops at
    // INT64_MAX, while leading zeros do not count towards the size, so the long last case is still
    // 9.
    for (const Case& c : {Case{"", 0}, Case{"0", 0}, Case{"007", 7}, Case{"123456789012", 123456789012},
                          Case{"4294967302", 4294967302}, Case{"99999999999999999999999", INT64_MAX},
                          Case{"000000000000000000000009", 9}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(view::readSweepTarget(c.typed), c.value);
    }
}

TEST_F(MonvSideWindowsTest, TheSetUpSendsOnlyATargetAboveTheNextFloorUpToTheBestAndStartsTheSweep) {
    enter(towerRecord(4, 1, 9));  // next floor 5, best 9
    auto window = open<view::MonvSaodang>();
    // The field starts with the best floor, the highest target allowed.
    EXPECT_EQ(window->input()->text(), "9");
    struct Case {
        const char* typed;
        Texts texts;
        int sent;
    };
    // A sent value of 0 means that no request may go out. The target must be strictly above the
    // next floor, so 5 is refused and 6 is the lowest accepted. An empty field reads as 0 and
    // fails the same way.
    const Case cases[] = {
        {"5", {"输入不能小于当前关卡"}, 0},
        {"", {"输入不能小于当前关卡"}, 0},
        {"10", {"输入关卡超过历史最大的闯关"}, 0},
        {"4294967302", {"输入关卡超过历史最大的闯关"}, 0},  // 6 once wrapped to 32 bits
        {"6", {}, 6},
        {"9", {}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The count before the tap is also the index of the request that the tap may add.
        const std::size_t before = exchanges->size();
        // Called for its side effect: it marks earlier texts as seen, so the check below gets only
        // those of this tap.
        newTexts();
        window->input()->setText(c.typed);
        tap(*window->okButton());
        EXPECT_EQ(newTexts(), c.texts);
        // The accepted targets are not answered inside the loop. The window therefore stays open
        // for the next case, and the requests for 6 and 9 are both still waiting afterwards.
        if (c.sent) {
            ASSERT_EQ(exchanges->size(), before + 1);
            EXPECT_EQ(sent().back(), "PreSaodangMonvtaHandler");
            EXPECT_EQ(exchanges->request(before).monvta->targetId, c.sent);
        } else {
            EXPECT_EQ(exchanges->size(), before);
        }
    }
    // A refused preparation leaves the window open; the accepted one starts
    // the sweep, tells it and closes.
    answer(exchanges->size() - 2, -3);
    EXPECT_TRUE(isOpen<view::MonvSaodang>());
    msg::MonvS2C started;
    started.hasSaodang = 1;
    started.saodangStart = 5;
    started.saodangTarget = 9;
    answerLast(1, started);
    EXPECT_EQ(newTexts().back(), "魔女塔扫荡开始");
    EXPECT_FALSE(isOpen<view::MonvSaodang>());
    EXPECT_EQ(model->saodangEndTime, 0);  // the fixture's tables give no period
}

TEST_F(MonvSideWindowsTest, TheRewardWindowSumsTheSweptFloorsAndBothButtonsClaim) {
    // The swept range includes both ends, so floors 2, 3 and 4 add up.
    msg::MonvS2C tower = towerRecord(4, 1, 9);
    tower.hasLinquReward = 1;
    tower.saodangStart = 2;
    tower.saodangEnd = 4;
    enter(tower);
    // The claim of the first pass is never answered, so the reward is still pending when the
    // window opens for the second.
    for (const bool byOk : {true, false}) {
        SCOPED_TRACE(byOk);
        auto window = open<view::MonvLibaoWindow>();
        EXPECT_EQ(window->moneyText()->text(), "900");  // 200 + 300 + 400
        EXPECT_EQ(window->floorText()->text(), "第4层");
        auto* first = row<view::JiangliMc>(*window->scroller(), 0);
        auto* second = row<view::JiangliMc>(*window->scroller(), 1);
        ASSERT_TRUE(first && second);
        // Equal items from different floors are merged into one row. Floor 2 alone drops 2 of item
        // 1001, and the whole sweep gives 5.
        EXPECT_EQ(std::any_cast<models::RewardRow>(first->data()), (models::RewardRow{"item", 1001, 5}));
        EXPECT_EQ(std::any_cast<models::RewardRow>(second->data()), (models::RewardRow{"item", 1002, 1}));
        EXPECT_EQ(rowCount(*window->scroller()), 2u);
        const std::size_t before = exchanges->size();
        tap(byOk ? *window->okButton() : *window->closeButton());
        // The window closes on the tap itself, without waiting for a reply to the claim.
        EXPECT_FALSE(isOpen<view::MonvLibaoWindow>());
        ASSERT_EQ(exchanges->size(), before + 1);
        EXPECT_EQ(sent().back(), "RewardSaodangHandler");
    }
}

TEST_F(MonvSideWindowsTest, TheFloorRewardsListEveryFloorWithDrops) {
    enter(towerRecord(1, 0, 1));
    auto window = open<view::MonvBaoxiangChakanWindow>();
    // The index counts listed floors, not floor numbers: floors without drops are left out, so row
    // 0 is floor 2 and row 1 is floor 4.
    auto* two = row<view::Item_MonvReward>(*window->scroller(), 0);
    auto* four = row<view::Item_MonvReward>(*window->scroller(), 1);
    ASSERT_TRUE(two && four);
    EXPECT_EQ(rowCount(*window->scroller()), 2u);
    EXPECT_EQ(two->floorName()->text(), "第2层");
    EXPECT_EQ(two->moneyText()->text(), "200");
    const auto* drop = dynamic_cast<const view::JiangliMc*>(two->item1()->child().get());
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(std::any_cast<models::RewardRow>(drop->data()), (models::RewardRow{"item", 1001, 2}));
    EXPECT_EQ(two->item2()->child(), nullptr);  // no second drop: the place is empty
    EXPECT_NE(four->item2()->child(), nullptr);
    tap(*window->closeButton());
    EXPECT_FALSE(isOpen<view::MonvBaoxiangChakanWindow>());
}

TEST_F(MonvSideWindowsTest, TheRankingAsksOnEachOpeningAndShowsTheRowsCards) {
    enter(towerRecord(1, 0, 1));
    auto window = open<view::MonvPamingWindow>();
    EXPECT_EQ(sent(), Texts{"GetMonvtaRankHandler"});
    answerLast(1);  // no rows since the entry
    EXPECT_EQ(newTexts(), Texts{"暂时没有排名数据"});
    EXPECT_EQ(rowCount(*window->scroller()), 0u);

    // Asks again without opening the window anew, to show that the open window takes rows from any
    // ranking reply.
    net::C2SEmitter::getMonvtaRankInfo();
    answerLast(1, std::nullopt,
               std::vector<msg::MonvpersionS2C>{
                   person(1, "<b>塔主</b>", R"({"15":301,"2":101,"4":"102","9":103,"11":201,"12":202})"),
                   person(2, "猎手", "{not json"), person(3, "小兵", R"({"3":101,"1":102})")});
    EXPECT_TRUE(newTexts().empty());
    auto* top = row<view::Item_Monvpaiming>(*window->scroller(), 0);
    auto* broken = row<view::Item_Monvpaiming>(*window->scroller(), 1);
    auto* two = row<view::Item_Monvpaiming>(*window->scroller(), 2);
    ASSERT_TRUE(top && broken && two);
    EXPECT_EQ(top->nameText()->text(), "<b>塔主</b>");  // plain text
    EXPECT_EQ(top->floorText()->text(), "第11层");
    EXPECT_EQ(top->levelText()->text(), "21");
    // Positions are ordered as numbers: 2, 4, 9, 11, 12, 15. Ordered as text, 11 would come first.
    // The sixth card, 301 at position 15, finds no place, and the id written as the string "102"
    // is read like a number.
    const Texts firstFive{"tx_101", "tx_102", "tx_103", "tx_201", "tx_202"};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(portrait(*top->portrait(i)), firstFive[i]);
    // No JSON: the row without portraits.
    EXPECT_EQ(broken->nameText()->text(), "猎手");
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(broken->portrait(i)->child(), nullptr);
    // Two cards, by position: places 3 to 5 empty.
    EXPECT_EQ(portrait(*two->portrait(0)), "tx_102");
    EXPECT_EQ(portrait(*two->portrait(1)), "tx_101");
    for (std::size_t i = 2; i < 5; ++i) EXPECT_EQ(two->portrait(i)->child(), nullptr);

    // A row reused for a record with fewer cards empties the surplus places.
    top->loadData(std::any_cast<std::shared_ptr<view::MonvRankPersionData>>(two->data()));
    // Place 1 changes from tx_102 to tx_101, and place 2, which held tx_103, must be cleared.
    EXPECT_EQ(portrait(*top->portrait(1)), "tx_101");
    EXPECT_EQ(top->portrait(2)->child(), nullptr);

    // A later reply without rows keeps the rows; closing stops the listening.
    net::C2SEmitter::getMonvtaRankInfo();
    answerLast(1);
    // Unlike the first empty reply, this one brings no notice, because rows have arrived in
    // between.
    EXPECT_EQ(newTexts(), Texts{});
    tap(*window->closeButton());
    EXPECT_FALSE(isOpen<view::MonvPamingWindow>());
    open<view::MonvPamingWindow>();
    EXPECT_EQ(sent().back(), "GetMonvtaRankHandler");
    // Two openings and two direct calls make four requests; the login adds none.
    EXPECT_EQ(exchanges->size(), 4u);
}

}  // namespace
