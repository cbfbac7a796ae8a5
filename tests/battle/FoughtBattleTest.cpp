// The battles the stand-in fights out replay as it fought them: after every
// round the replay's hit points of the two cards are those the stand-in's
// round reports, and the cards the rounds name as losers are those that fell.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BattleFixture.h"
#include "battle/BattleActionControl.h"
#include "battle/BattleEnity.h"
#include "battle/BattleManager.h"
#include "battle/EnityList.h"
#include "devserver/BattleScripts.h"
#include "devserver/GameServer.h"
#include "devserver/PlayerState.h"
#include "gamevo/GameVOManager.h"
#include "net/S2CHanlder.h"
#include "proto/Codec.h"

namespace {

class FoughtBattleTest : public battletest::BattleTest {};

// Every case is played twice over the same data: the in-process server fights the battle and
// answers with its rounds, then the replay is stepped one go() at a time from the stored reply.
// After a judged round the replay's two current cards are compared with the reply's round at the
// same index.
TEST_F(FoughtBattleTest, TheReplaysHitPointsAreTheFoughtRounds) {
    msg::VossaC2SProto stage;
    stage.req = "ChallengeCopyHandler";
    stage.copy = msg::CopyC2S{.xid = 1010};
    msg::VossaC2SProto arena;
    arena.req = "ChallengeLeitaiHanlder";
    arena.leitai.emplace().userId = 20001;
    arena.leitai->rank = 5;
    struct Case {
        const char* name;
        msg::VossaC2SProto request;
        std::int32_t battleType;
        std::function<void(devserver::PlayerState&)> edit;
        bool cutShort;  // an asked-for win out of reach, ended at the tick limit
    };
    // cutShort is set for the arena win alone. Its last round may end with both cards still above
    // zero, so that round gets no fallen-loser check. An empty edit leaves the player state as the
    // server made it.
    const Case cases[] = {
        {"a stage won by strength", stage, 1, {}, false},
        {"a stage lost as asked", stage, 1, [](devserver::PlayerState& p) { p.battleWon = false; }, false},
        {"an arena challenge lost by strength", arena, 3, {}, false},
        {"an arena challenge won as asked", arena, 3, [](devserver::PlayerState& p) { p.battleWon = true; },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is a singleton that processMessage fills, so it is emptied before a case to
        // keep the former battle's rounds out of this replay.
        gamevo::GameVOManager::getInstance().reset();
        devserver::GameServer game;
        game.setTimeStart(1600000000000);
        game.setClock([] { return std::uint64_t{1700000000000}; });
        game.editPlayer([&](devserver::PlayerState& p) {
            // The opponent's id and rank are the ones the arena request names, 20001 at rank 5.
            p.opponents = {{20001, 5}};
            // Calling an empty std::function throws, hence the test before the call.
            if (c.edit) c.edit(p);
        });
        msg::VossaC2SProto request = c.request;
        request.protoId = 10001;
        request.authkey = "key";
        request.userId = devserver::kBattlePlayerUserId;
        const proto::Bytes body = proto::encode(request);
        const devserver::BinaryReply answer = game.handle(std::string(body.begin(), body.end()));
        ASSERT_EQ(answer.status, 200);
        auto reply = proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
        // roundresults is dereferenced from here on, so a reply without it ends the test at once.
        ASSERT_TRUE(reply.roundresults);
        net::S2CHanlder::instance().processMessage(reply, request);
        // startBattle is not called here, so the battle type is set by hand before the replay is
        // made.
        battle::BattleManager::instance().battleType = c.battleType;

        const auto control = replay();
        std::size_t judged = 0;
        // The cap on calls keeps a replay that never reaches ST_End from hanging the test.
        for (int call = 0; call < 100000 && control->state() != battle::BattleActionControl::ST_End; ++call) {
            const int before = control->state();
            control->go();
            // A go() that began in ST_HuihePanding counts as a judged round unless it leaves the
            // control in ST_SkillShifang; in that case the comparison waits for a later judgement.
            if (before != battle::BattleActionControl::ST_HuihePanding ||
                control->state() == battle::BattleActionControl::ST_SkillShifang)
                continue;
            ASSERT_LT(judged, reply.roundresults->size());
            const msg::RoundresultS2C& round = reply.roundresults->at(judged);
            SCOPED_TRACE("round " + std::to_string(judged + 1));
            const auto& jg = control->jingongList()->curEnity();
            const auto& fy = control->fangshouList()->curEnity();
            EXPECT_EQ(jg->id, round.card1Id.value().toNumber());
            EXPECT_EQ(fy->id, round.card2Id.value().toNumber());
            EXPECT_EQ(jg->cur_xueliang(), round.card1CurXueliang.value());
            EXPECT_EQ(fy->cur_xueliang(), round.card2CurXueling.value());
            // With three rounds the last has judged == 2, and 2 + 1 equals the size.
            const bool lastOfCutShort = c.cutShort && judged + 1 == reply.roundresults->size();
            if (!lastOfCutShort) {
                // The loser is the card winId does not name: if it is jg's id, fy must have
                // fallen, otherwise jg. Hit points below zero pass too.
                const auto& loser = round.winId.value().toNumber() == jg->id ? fy : jg;
                EXPECT_LE(loser->cur_xueliang(), 0);
            }
            ++judged;
        }
        // Catches a replay that ended early or ran out of calls, which the checks inside the loop
        // would miss.
        EXPECT_EQ(judged, reply.roundresults->size());
    }
}

}  // namespace
