// The card, line-up and bond models against the devserver's line-up
// handlers, frame by frame on the virtual clock: deploys, moves and unloads
// sent as the line-up windows send them, the server's refusals, and the
// models read after each reply.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CardLineFixture.h"
#include "devserver/GameServer.h"
#include "devserver/LineupOps.h"
#include "gamevo/CardVO.h"
#include "gamevo/ChuzhenVO.h"
#include "gamevo/GameVOManager.h"
#include "global/KWBaseData.h"
#include "global/PlayerGuideManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "models/CardCountModel.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/ChuzhenModel.h"
#include "models/ChuzhenRequest.h"
#include "models/ItemModel.h"
#include "models/JibanDynamicData.h"
#include "models/JibanModel.h"
#include "models/NvpuModel.h"
#include "models/UserModel.h"
#include "models/UserTreeModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/HttpService.h"
#include "runtime/Runtime.h"
#include "util/GameSession.h"
#include "xmldata/XMLDataManager.h"

namespace {

using devserver::GameServer;
using models::ChuzhenRequest;
using net::C2SEmitter;

// The default player's cards: 1001 (kind 101) and 1002 (201) deployed, 1003 (902), 1004 (301),
// 1005 (401), and the maid card whose id needs the high word; 1006 (102) shares 1001's base card.
constexpr double kMaidCard = 4294967297.0;

// The base fixture supplies the helpers and records used below, such as enterGame, settle, lineUp,
// bond, codes and errors. Tests call enterGame() before reading the models, and a change to the
// stored player must come before that call, as in the deleted-card test.
class LineupHandlersLineTest : public CardLineFixture {
public:
    void SetUp() override {
        startLine({"const", "level", "vip", "kapai", "kapai_exp", "jiban", "jinhua", "equip"});
    }
};

TEST_F(LineupHandlersLineTest, InitReplyFillsCardsSlotsLineUpCountsAndBonds) {
    enterGame();
    // Seven is 1001 to 1006 plus the maid card.
    EXPECT_EQ(cards->cardsNum(), 7);
    EXPECT_TRUE(cards->couldAddMoreCard());
    // The evolution material ("jinhua") sorts last, the maid card ("nvpu") before it.
    const auto& list = cards->cardDataArray();
    EXPECT_EQ(list.back()->cid, 1003);
    EXPECT_EQ(list[list.size() - 2]->cid, kMaidCard);
    EXPECT_EQ(list.front()->cid, 1006) << "4 stars first";

    auto& store = gamevo::GameVOManager::getInstance();
    const auto first = store.getCardVOByid(1001);
    EXPECT_EQ(first->wuqiId(), 1);
    EXPECT_EQ(first->yishanId(), 2);
    EXPECT_EQ(first->skillId1(), 1);
    EXPECT_EQ(store.getCardVOByid(1002)->shoushiId(), 3);
    EXPECT_EQ(store.getCardVOByid(1002)->skillId1(), 2);
    EXPECT_EQ(store.getCardVOByid(1004)->wuqiId(), -1);

    // lineUp() maps slot to card id. The ids are doubles because the maid card's is 2^32 + 1,
    // which cut to 32 bits would read as 1.
    EXPECT_EQ(lineUp(), (std::map<int, double>{{1, 1001}, {2, 1002}}));
    EXPECT_TRUE(models::CardCountModel::hasObtained(901));
    EXPECT_FALSE(models::CardCountModel::hasObtained(501));
    EXPECT_NE(store.getTujianVOByxid(2), nullptr);
    // Bond 1 is 101 with 201: both deployed.
    EXPECT_TRUE(bond(1));
    EXPECT_FALSE(bond(2));
    EXPECT_TRUE(errors.empty());
}

TEST_F(LineupHandlersLineTest, DeployMoveAndReplaceAreAnsweredWithTheWholeLineUp) {
    enterGame();
    int updates = 0;
    // Added after enterGame(), so the init reply is not counted and each accepted change should
    // add exactly one.
    chuzhen->modelUpdata_SN.add([&] { ++updates; });

    // success is only the client's own verdict, given at once; the model is read after settle(),
    // when the server's reply has been handled.
    ASSERT_TRUE(ChuzhenRequest::buzhen(1004, 3).success);
    settle();
    // The text maps card to slot, the reverse of lineUp(), and carries the whole line-up even when
    // one card changes.
    EXPECT_EQ(lastText(), R"({"1001":"1","1002":"2","1004":"3"})");
    EXPECT_EQ(codes.back(), std::make_pair(std::string("CardBuzhenHandlerV2"), 1));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(lineUp(), (std::map<int, double>{{1, 1001}, {2, 1002}, {3, 1004}}));
    EXPECT_FALSE(bond(2)) << "101 and 301 deployed, 401 missing";

    // The card in slot 2 moves to slot 1; the card there leaves.
    ASSERT_TRUE(ChuzhenRequest::buzhen(1002, 1).success);
    settle();
    EXPECT_EQ(lastText(), R"({"1002":"1","1004":"3"})");
    EXPECT_EQ(lineUp(), (std::map<int, double>{{1, 1002}, {3, 1004}}));
    // Bond 1 needs 101 and 201 together, and 1001, the 101 card, has just left.
    EXPECT_FALSE(bond(1));
    EXPECT_FALSE(bond(3));

    // The maid card, with the high word, into the free slot.
    ASSERT_TRUE(ChuzhenRequest::buzhen(kMaidCard, 2).success);
    settle();
    // Entries run by slot and not by id: the maid card in slot 2 stands before 1004 in slot 3.
    EXPECT_EQ(lastText(), R"({"1002":"1","4294967297":"2","1004":"3"})");
    EXPECT_EQ(lineUp(), (std::map<int, double>{{1, 1002}, {2, kMaidCard}, {3, 1004}}));
    EXPECT_EQ(updates, 3);
}

TEST_F(LineupHandlersLineTest, TheClientRefusesTheSameBaseCardAndAClosedSlotWithoutSending) {
    enterGame();
    // The baseline is taken after entering, so one request sent by either refused deploy would
    // change the count.
    const std::size_t before = sent();
    // 1001 stays in slot 1, so 1006 in slot 3 would put two cards of one base in the line-up.
    const auto same = ChuzhenRequest::buzhen(1006, 3);
    EXPECT_EQ(same.desc, std::optional<std::string>("相同的卡牌不能同时出阵"));
    EXPECT_EQ(ChuzhenRequest::buzhen(1004, 4).code, models::JudgeResult::CD_OutOfRange) << "level 9 opens 3";
    settle();
    EXPECT_EQ(sent(), before);
    // Into the slot of its own base card it replaces that card.
    ASSERT_TRUE(ChuzhenRequest::buzhen(1006, 1).success);
    settle();
    EXPECT_EQ(lineUp(), (std::map<int, double>{{1, 1006}, {2, 1002}}));
}

TEST_F(LineupHandlersLineTest, TheServerRefusesWhatTheClientWouldNotSendAndTheLineUpStays) {
    enterGame();
    int updates = 0;
    chuzhen->modelUpdata_SN.add([&] { ++updates; });
    struct Case {
        const char* text;
        bool takeOff;
        std::int32_t code;
    };
    // With takeOff false the text is the whole new line-up; with true it lists the cards to remove
    // and their slots. So "{}" would leave nobody deployed, slot 4 is not open, slot 1 is given
    // twice, and the last case names 1002 in slot 1 while it stands in 2.
    for (const Case c : {Case{R"({"1001":"1","1006":"2"})", false, devserver::kLineupSameCardCode},
                         Case{R"({"1001":"1","1004":"4"})", false, devserver::kLineupSlotCode},
                         Case{R"({"1001":"1","1004":"1"})", false, devserver::kLineupSlotCode},
                         Case{R"({"1001":"1","9999":"2"})", false, devserver::kLineupCardCode},
                         Case{"{}", false, devserver::kLineupLastCardCode},
                         Case{"[1001]", false, devserver::kLineupTextCode},
                         Case{R"({"1001":"1","1002":"2"})", true, devserver::kLineupLastCardCode},
                         Case{R"({"1002":"1"})", true, devserver::kLineupCardCode}}) {
        SCOPED_TRACE(c.text);
        // Sent through the emitter directly, past the checks in ChuzhenRequest, so that the
        // refusal has to come from the server.
        C2SEmitter::BuzhenCardV2(c.text, c.takeOff);
        settle();
        ASSERT_FALSE(codes.empty());
        EXPECT_EQ(codes.back().second, c.code);
    }
    // Refused cases change nothing, so all eight run against the same line-up and one check after
    // the loop covers them.
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(lineUp(), (std::map<int, double>{{1, 1001}, {2, 1002}}));
}

TEST_F(LineupHandlersLineTest, UnloadCarriesTheCurrentSlotsAndLeavesOneCard) {
    enterGame();
    ASSERT_TRUE(ChuzhenRequest::buzhen(1004, 3).success);
    settle();
    // The caller names only cards; the request looks up their slots. Given 1004 first, the text
    // still lists 1001 in slot 1 before 1004 in slot 3.
    ASSERT_TRUE(ChuzhenRequest::xiexia({1004, 1001}).success);
    settle();
    EXPECT_EQ(game->requests().back().req, "CardXiexiaHandlerV2");
    EXPECT_EQ(lastText(), R"({"1001":"1","1004":"3"})");
    EXPECT_EQ(lineUp(), (std::map<int, double>{{2, 1002}}));
    EXPECT_FALSE(bond(1));

    const std::size_t before = sent();
    // Only 1002 is left in slot 2, so the client refuses by itself and nothing goes out.
    EXPECT_EQ(ChuzhenRequest::xiexia({1002}).desc, std::optional<std::string>("已为最后一张卡牌，不能卸下"));
    settle();
    EXPECT_EQ(sent(), before);
}

TEST_F(LineupHandlersLineTest, MissingAndDeletedCardsInTheLineUpAreLeftOutAndTheRestBuilt) {
    // The player is edited before entering because the init reply carries this state to the
    // client. Card 77 does not exist, and 1004 exists but is marked deleted; both claim slot 3.
    game->editPlayer([](devserver::PlayerState& p) {
        p.chuzhen.chuzhenData = R"({"1001":"1","77":"3","1002":"2","1004":"3"})";
        for (auto& c : p.cards)
            if (c.id->value() == 1004) c.modifyType = -1;
    });
    enterGame();
    EXPECT_EQ(lineUp(), (std::map<int, double>{{1, 1001}, {2, 1002}}));
    // Each card left out is logged once, and neither stops 1001 and 1002 from being placed.
    EXPECT_EQ(errors, (std::vector<std::string>{"卡牌数据出错：77", "卡牌数据出错：1004"}));
    EXPECT_TRUE(bond(1)) << "bonds still read the rest of the line-up";
    // A consistent reply replaces it, and the next read logs nothing more.
    ASSERT_TRUE(ChuzhenRequest::buzhen(1005, 3).success);
    settle();
    EXPECT_EQ(lineUp(), (std::map<int, double>{{1, 1001}, {2, 1002}, {3, 1005}}));
    // Still the two entries from the first read: the server's new text names neither 77 nor 1004.
    EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
