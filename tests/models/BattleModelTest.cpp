/*
 * Checks how the battle model decides a win: the winner's id from the stored battle header is
 * compared with the player's id. Replies go into GameVOManager and the player's id into
 * KWBaseData, both shared state, so each test clears them before and after.
 */
#include "models/BattleModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "gamevo/BattleVO.h"
#include "gamevo/GameVOManager.h"
#include "global/KWBaseData.h"
#include "messages/VossaS2CProto.h"
#include "net/S2CHanlder.h"

namespace {

class BattleModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        net::S2CHanlder::resetInstance();
        gamevo::GameVOManager::getInstance().reset();
        global::KWBaseData::reset();
    }
    void TearDown() override {
        gamevo::GameVOManager::getInstance().reset();
        global::KWBaseData::reset();
        net::S2CHanlder::resetInstance();
    }
    // A battle reply whose header carries the winner, or leaves it out.
    static void battleReply(std::optional<std::int32_t> winner, std::int32_t gongjiNum = 1) {
        msg::VossaS2CProto reply;
        reply.rce = "ChallengeCopyHandler";
        reply.retCode = 1;
        msg::BattleS2C header;
        header.gongjiNum = gongjiNum;
        // An absent winner differs from 0: the field stays unset, and the stored header then keeps
        // what it had.
        if (winner) header.winUserid = *winner;
        reply.battle = header;
        gamevo::GameVOManager::getInstance().setMessage(reply);
    }
};

TEST_F(BattleModelTest, WinnerComparedAsDecimalTextWithThePlayer) {
    models::BattleModel model;
    struct Case {
        std::optional<std::string> userId;
        std::int32_t winner;
        bool won;
    };
    // The number is written out as text and must match exactly, so "010001" is not 10001, while
    // "-7" matches -7. A winner of 0 is no win, even for a player whose id is "0".
    const Case cases[] = {{"10001", 10001, true}, {"10001", 20002, false},  {"010001", 10001, false},
                          {"0", 0, false},        {std::nullopt, 0, false}, {"-7", -7, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.userId.value_or("none") + " " + std::to_string(k.winner));
        global::KWBaseData::userId = k.userId;
        battleReply(k.winner);
        EXPECT_EQ(model.getCopyResult(), k.won);
    }
}

TEST_F(BattleModelTest, HeaderFieldLeftOutKeepsTheLastBattlesValue) {
    models::BattleModel model;
    global::KWBaseData::userId = "10001";
    battleReply(10001, 2);
    const auto header = model.getResult();
    // The attack count changes to 3 while the winner stays 10001, so the win of the battle before
    // is still reported.
    battleReply(std::nullopt, 3);
    EXPECT_EQ(model.getResult(), header);  // one header, filled in place
    EXPECT_EQ(model.getResult()->gongjiNum(), 3);
    EXPECT_EQ(model.getResult()->winUserid(), 10001);
    EXPECT_TRUE(model.getCopyResult());
}

}  // namespace
