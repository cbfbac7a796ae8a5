// The devserver's skill handlers on the dev data's rules: arm and remove,
// the upgrade by devouring (experience, levels, copper, the scripted
// failure) and the sale, with their refusals.
#include "devserver/SkillOps.h"

#include <gtest/gtest.h>

#include <string>

#include "devserver/GameServer.h"
#include "devserver/PlayerState.h"
#include "proto/Codec.h"

namespace {

using devserver::GameServer;
using devserver::PlayerState;

// Checks skill requests from both sides, the reply the client would get and the player the server
// keeps. The fixture's upgrade, sell and onCard build one request each and pass it to ask, which
// encodes it, runs it through the server and decodes the answer; state and held then read the
// stored result. A test may also change the player through editPlayer before asking. Skills made
// by spare sit on no card, which is what makes them usable as fodder, for sale or for arming.
msg::SkillS2C spare(std::int32_t id, std::int32_t xid, std::int32_t level = 1, std::int32_t exp = 0) {
    msg::SkillS2C s;
    s.id = id;
    s.xid = xid;
    s.level = level;
    s.exp = exp;
    s.posId = 0;
    // 0 is a live skill; one that was devoured or sold stays in the player's list with -1 here.
    s.modifyType = 0;
    return s;
}

// The default player with spare skills 5 (经验书 1101), 6 (疾风步 1004), 7 (经验书) and 8 (铁壁 1003 at the
// top).
PlayerState player() {
    PlayerState p = devserver::defaultPlayer();
    // Skills 5 and 7 are of the same kind on purpose, so that two upgrades with equal fodder can
    // follow each other.
    p.skills.push_back(spare(5, 1101));
    p.skills.push_back(spare(6, 1004));
    p.skills.push_back(spare(7, 1101));
    p.skills.push_back(spare(8, 1003, 10));
    return p;
}

// gtest builds a new fixture for each test, so every test starts from a fresh server with 50000
// copper and the same skills.
class SkillOpsTest : public ::testing::Test {
protected:
    GameServer game{player()};

    msg::VossaS2CProto ask(msg::VossaC2SProto request) {
        request.protoId = 10001;
        request.authkey = "key";
        const proto::Bytes bytes = proto::encode(request);
        const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
        EXPECT_EQ(answer.status, 200);
        return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
    }
    // The fodder goes out as text, a bracketed list of skill ids such as [5,7,6]. It is passed on
    // unparsed, so a test can also send an empty or unreadable list.
    msg::VossaS2CProto upgrade(std::int32_t main, const std::string& fodder) {
        msg::VossaC2SProto request;
        request.req = "SkillUpgradeHandler";
        msg::SkillC2S part;
        part.skillId = main;
        part.skillIndexes = fodder;
        request.skill = part;
        return ask(request);
    }
    msg::VossaS2CProto sell(std::int32_t id) {
        msg::VossaC2SProto request;
        // The small h is part of the name that is sent.
        request.req = "SkillSellhandler";
        msg::SkillC2S part;
        part.skillId = id;
        request.skill = part;
        return ask(request);
    }
    // placement is a text map from skill id to slot, so {"3":"1"} puts skill 3 in slot 1. Arming
    // passes a placement and removing passes a skill id; whichever is not given stays unset in the
    // request.
    msg::VossaS2CProto onCard(const char* handler, double card, std::optional<std::string> placement,
                              std::optional<std::int32_t> removed = std::nullopt) {
        msg::VossaC2SProto request;
        request.req = handler;
        msg::CardC2S part;
        part.id = proto::Int64::fromNumber(card);
        if (placement) part.buzhenSkills = *placement;
        if (removed) part.removeSkillId = *removed;
        request.cards.push_back(part);
        return ask(request);
    }
    // The player is reachable only inside the callback, so it is copied out. A copy does not
    // follow later requests; call state again after each one.
    PlayerState state() {
        PlayerState copy;
        game.editPlayer([&](PlayerState& p) { copy = p; });
        return copy;
    }
    const msg::SkillS2C& held(std::int32_t id) {
        // Static, because the copy that state returns is gone when the function ends. All calls
        // share this one object, so a reference from an earlier call changes with the next: copy
        // the skill to compare before and after.
        static msg::SkillS2C found;
        // The loop binds to a member of the temporary copy, which keeps the whole copy alive until
        // the loop ends.
        for (const auto& s : state().skills)
            if (s.id.value() == id) found = s;
        return found;
    }
};

TEST_F(SkillOpsTest, DevouringAddsTheFodderExperienceSetsTheLevelAndTakesItsCopper) {
    // 1101 gives 40 at level 1, 1004 gives 60: 140 over level 1's 100 is level 2 at 40.
    const auto reply = upgrade(3, "[5,7,6]");
    // An upgrade answers with codes of its own, 1001 for success and 1002 for failure, where a
    // sale or arming answers 1.
    EXPECT_EQ(reply.retCode, 1001);
    EXPECT_EQ(held(3).level.value(), 2);
    EXPECT_EQ(held(3).exp.value(), 40);
    for (const int id : {5, 6, 7}) EXPECT_EQ(held(id).modifyType.value(), -1) << id;
    // Copper comes to ten for each point of experience: 400 for each 1101 and 600 for the 1004,
    // 1400 in all.
    EXPECT_EQ(state().user.userMoney.value(), 50000 - 1400);
    ASSERT_TRUE(reply.user && reply.skills);
    EXPECT_EQ(reply.user->userMoney.value(), 48600);
    EXPECT_EQ(reply.skills->back().id.value(), 3) << "the main skill last";
}

TEST_F(SkillOpsTest, TheTopLevelKeepsNoExperience) {
    game.editPlayer([](PlayerState& p) {
        for (auto& s : p.skills)
            if (s.id.value() == 3) {
                // 890 and the 40 from skill 5 make 930, enough to reach level 10. What is left
                // over is dropped, so the stored experience is 0.
                s.level = 9;
                s.exp = 890;
            }
    });
    EXPECT_EQ(upgrade(3, "[5]").retCode, 1001);
    EXPECT_EQ(held(3).level.value(), 10);
    EXPECT_EQ(held(3).exp.value(), 0);
}

TEST_F(SkillOpsTest, AScriptedFailureTakesTheFodderAndTheCopperButLeavesTheMainSkill) {
    // One entry is used up per upgrade: the first succeeds, the second fails, and after that
    // upgrades succeed again.
    game.editPlayer([](PlayerState& p) { p.skillUpgradeFails = {false, true}; });
    EXPECT_EQ(upgrade(3, "[5]").retCode, 1001);
    // Declared without a reference so that it is a real copy; held overwrites its object in the
    // calls below.
    const auto before = held(3);
    const auto reply = upgrade(3, "[7]");
    EXPECT_EQ(reply.retCode, 1002);
    EXPECT_EQ(held(7).modifyType.value(), -1);
    EXPECT_EQ(held(3).exp.value(), before.exp.value());
    // Both attempts cost 400, the failed one too.
    EXPECT_EQ(state().user.userMoney.value(), 50000 - 800);
    EXPECT_EQ(upgrade(3, "[6]").retCode, 1001) << "the script is used up";
}

TEST_F(SkillOpsTest, UpgradeRefusals) {
    // One copper less than the 400 that skill 5 costs as fodder. All the rows run with this purse,
    // yet only the last answers with the copper code, so the checks on the skills come before the
    // one on copper.
    game.editPlayer([](PlayerState& p) { p.user.userMoney = 399; });
    // In order: unknown main skill, unknown fodder, main skill at the top level, armed fodder, the
    // main skill as its own fodder, the same fodder twice, an empty list, text that is no list,
    // and too little copper.
    const struct {
        std::int32_t main;
        const char* fodder;
        std::int32_t code;
    } cases[] = {
        {99, "[5]", devserver::kSkillNotExistsCode}, {3, "[99]", devserver::kSkillNotExistsCode},
        {8, "[5]", devserver::kSkillInvalidCode},    {3, "[1]", devserver::kSkillInvalidCode},
        {3, "[3]", devserver::kSkillInvalidCode},    {3, "[5,5]", devserver::kSkillInvalidCode},
        {3, "[]", devserver::kSkillInvalidCode},     {3, "five", devserver::kSkillInvalidCode},
        {3, "[5]", devserver::kSkillMoneyLowCode},
    };
    for (const auto& c : cases) EXPECT_EQ(upgrade(c.main, c.fodder).retCode, c.code) << c.main << c.fodder;
    EXPECT_EQ(held(5).modifyType.value(), 0) << "nothing was taken";
    EXPECT_EQ(state().user.userMoney.value(), 399);
}

TEST_F(SkillOpsTest, ASaleDeletesASpareSkillForItsKindsPrice) {
    EXPECT_EQ(sell(1).retCode, devserver::kSkillInvalidCode) << "armed";
    EXPECT_EQ(sell(99).retCode, devserver::kSkillNotExistsCode);
    // Skill 3 sells for 300, which takes 50000 to 50300; skill 5 then adds 200 and makes 50500.
    const auto reply = sell(3);
    EXPECT_EQ(reply.retCode, 1);
    EXPECT_EQ(held(3).modifyType.value(), -1);
    EXPECT_EQ(state().user.userMoney.value(), 50300);
    // The sold skill is still stored with -1, but a request for it is answered as if it did not
    // exist.
    EXPECT_EQ(sell(3).retCode, devserver::kSkillNotExistsCode) << "sold once";
    EXPECT_EQ(sell(5).retCode, 1);
    EXPECT_EQ(state().user.userMoney.value(), 50500) << "经验书 sells for 200";
}

TEST_F(SkillOpsTest, ArmingTakesThePlacementInTheCardsOpenSlots) {
    // Card 1001 is level 20: slots 1 and 2 open. Skill 2 sits on card 1002.
    const struct {
        double card;
        const char* placement;
        std::int32_t code;
    } refused[] = {
        {9999, R"({"3":"1"})", devserver::kSkillInvalidCode},
        {1001, R"({"99":"1"})", devserver::kSkillNotExistsCode},
        {1001, R"({"3":"3"})", devserver::kSkillInvalidCode},
        {1001, R"({"3":"1","6":"1"})", devserver::kSkillInvalidCode},
        {1001, R"({"3":"1","8":"2"})", devserver::kSkillInvalidCode},
        {1001, "[3]", devserver::kSkillInvalidCode},
    };
    for (const auto& r : refused)
        EXPECT_EQ(onCard("SkillArmHandler", r.card, r.placement).retCode, r.code) << r.placement;

    // A placement is the card's whole new layout, not an addition: skill 2 moves here to slot 1,
    // skill 3 goes to slot 2, and skill 1, which it does not name, comes off.
    const auto reply = onCard("SkillArmHandler", 1001, std::string(R"({"2":"1","3":"2"})"));
    EXPECT_EQ(reply.retCode, 1);
    EXPECT_EQ(held(1).cardId->toNumber(), 0) << "left out, so taken off";
    EXPECT_EQ(held(2).cardId->toNumber(), 1001) << "taken from card 1002";
    EXPECT_EQ(held(2).posId.value(), 1);
    EXPECT_EQ(held(3).posId.value(), 2);
    ASSERT_TRUE(reply.skills);
    EXPECT_EQ(reply.skills->front().id.value(), 1) << "what comes off first";
}

TEST_F(SkillOpsTest, RemovingTakesOnlyTheCardsOwnSkill) {
    // Skill 2 exists but sits on card 1002, so it is invalid for card 1001; an id that no skill
    // has gets the other code.
    EXPECT_EQ(onCard("SkillRemoveHandler", 1001, std::nullopt, 2).retCode, devserver::kSkillInvalidCode);
    EXPECT_EQ(onCard("SkillRemoveHandler", 1001, std::nullopt, 99).retCode, devserver::kSkillNotExistsCode);
    EXPECT_EQ(onCard("SkillRemoveHandler", 9999, std::nullopt, 1).retCode, devserver::kSkillInvalidCode);
    // Skill 1 is still armed at this point, so the refusals above took nothing off.
    EXPECT_EQ(onCard("SkillRemoveHandler", 1001, std::nullopt, 1).retCode, 1);
    EXPECT_EQ(held(1).cardId->toNumber(), 0);
    // Card and slot are cleared together; a leftover slot would still look like a place on a card.
    EXPECT_EQ(held(1).posId.value(), 0);
}

}  // namespace
