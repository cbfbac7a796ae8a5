// The devserver's mounts: a level-up costs its level's pills and copper and
// applies the scripted verdicts in turn (a failure raises the rate, a success
// starts the new level lower); a slot unlock takes its cash; release refunds
// by the level table; placement keeps one of a kind; each refusal has its
// code of the client's table.
#include "devserver/PetOps.h"

#include "devserver/GameServer.h"
#include "devserver/PlayerState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "proto/Codec.h"

namespace {

msg::VossaS2CProto send(const devserver::GameServer& game, const std::string& handler, msg::PetC2S pet) {
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = handler;
    request.authkey = "key";
    request.pet = pet;
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

msg::PetC2S petId(std::int32_t id) {
    msg::PetC2S p;
    p.petId = id;
    return p;
}

msg::PetC2S slot(std::int32_t id) {
    msg::PetC2S p;
    p.posId = id;
    return p;
}

msg::PetC2S placement(const std::string& text) {
    msg::PetC2S p;
    p.buzhenIndexes = text;
    return p;
}

std::int32_t pills(const msg::VossaS2CProto& reply) {
    return reply.items && !reply.items->empty() ? (*reply.items)[0].num.value() : -1;
}

// Level 30, 10000 copper, 150 cash, 6 pills, slots 1 and 2 open; 赤兔 (1) at
// level 2 in slot 1 (rate 0.3), 白马 (2) spare, a second 赤兔 (4) spare at
// level 3, a deleted mount 5 and a mount 6 at the top level.
devserver::PlayerState mountPlayer() {
    devserver::PlayerState player = devserver::defaultPlayer();
    player.user.userLevel = 30;
    player.user.userMoney = 10000;
    player.user.userCash = 150;
    player.user.jieshuoLanwei = "[1,2]";
    msg::ItemS2C pill;
    pill.xid = 3101;
    pill.num = 6;
    player.items = {pill};
    player.pets = {devserver::petRecord(1, 1, 2, 1, 0.3), devserver::petRecord(2, 2, 1, 0, 0),
                   devserver::petRecord(4, 1, 3, 0, 0), devserver::petRecord(5, 3, 1, 0, 0),
                   devserver::petRecord(6, 2, 10, 0, 0)};
    player.pets[3].modifyType = -1;
    return player;
}

TEST(PetOpsTest, ALevelUpTakesItsLevelsCostAndAppliesTheScriptedVerdictsInTurn) {
    devserver::PlayerState player = mountPlayer();
    player.petRules.levelUpOutcomes = {false, true};
    const devserver::GameServer game(player);
    // The failure costs level 2's 2 pills and 2000 copper and raises the rate.
    const auto failed = send(game, "PetLevelUpHandler", petId(1));
    ASSERT_EQ(failed.retCode, devserver::kPetLevelUpFailed);
    EXPECT_EQ(pills(failed), 4);
    EXPECT_EQ(failed.user->userMoney.value(), 8000);
    ASSERT_TRUE(failed.pets && failed.pets->size() == 1);
    EXPECT_EQ((*failed.pets)[0].level.value(), 2);
    EXPECT_NEAR((*failed.pets)[0].rate.value(), 0.4, 1e-9);
    // The success costs the same and starts level 3 lower.
    const auto done = send(game, "PetLevelUpHandler", petId(1));
    ASSERT_EQ(done.retCode, devserver::kPetLevelUpSuccess);
    EXPECT_EQ(pills(done), 2);
    EXPECT_EQ(done.user->userMoney.value(), 6000);
    EXPECT_EQ((*done.pets)[0].level.value(), 3);
    EXPECT_LT((*done.pets)[0].rate.value(), 0.4);
    // With no verdict left, level 3 needs 3 pills: short.
    EXPECT_EQ(send(game, "PetLevelUpHandler", petId(1)).retCode, devserver::kPetPillsShortCode);
}

TEST(PetOpsTest, RequestsRefuseWithTheClientsCodes) {
    struct Case {
        const char* what;
        const char* handler;
        msg::PetC2S pet;
        std::int32_t money, cash, level;
        std::int32_t code;
    };
    for (const Case& c : std::vector<Case>{
             {"level-up of no mount", "PetLevelUpHandler", petId(9), 10000, 150, 30,
              devserver::kPetMissingCode},
             {"level-up of a deleted mount", "PetLevelUpHandler", petId(5), 10000, 150, 30,
              devserver::kPetMissingCode},
             {"level-up at the top", "PetLevelUpHandler", petId(6), 10000, 150, 30,
              devserver::kPetInvalidCode},
             {"level-up short of copper", "PetLevelUpHandler", petId(1), 1999, 150, 30,
              devserver::kPetMoneyShortCode},
             {"unlock below the slot's level, cash enough", "UnlockPetHandler", slot(3), 10000, 150, 24,
              devserver::kPetLevelLowCode},
             {"unlock short of cash", "UnlockPetHandler", slot(3), 10000, 99, 30,
              devserver::kPetCashShortCode},
             {"unlock of an open slot", "UnlockPetHandler", slot(2), 10000, 150, 30,
              devserver::kPetSlotOpenCode},
             {"unlock of no slot", "UnlockPetHandler", slot(7), 10000, 150, 30, devserver::kPetInvalidCode},
             {"release of a slotted mount", "PetFangShengHandler", petId(1), 10000, 150, 30,
              devserver::kPetInvalidCode},
             {"placement into a locked slot", "PetBuzhenHandler", placement(R"({"2":"3"})"), 10000, 150, 30,
              devserver::kPetSlotLockedCode},
             {"a second 赤兔 into the stable", "PetBuzhenHandler", placement(R"({"4":"2"})"), 10000, 150, 30,
              devserver::kPetInvalidCode},
             {"placement of no mount", "PetBuzhenHandler", placement(R"({"9":"2"})"), 10000, 150, 30,
              devserver::kPetMissingCode},
             {"placement that names nothing", "PetBuzhenHandler", placement("[]"), 10000, 150, 30,
              devserver::kPetInvalidCode},
             {"take-out of a spare mount", "PetRemoveHandler", petId(2), 10000, 150, 30,
              devserver::kPetNotStabledCode},
         }) {
        devserver::PlayerState player = mountPlayer();
        player.user.userMoney = c.money;
        player.user.userCash = c.cash;
        player.user.userLevel = c.level;
        const devserver::GameServer game(player);
        EXPECT_EQ(send(game, c.handler, c.pet).retCode, c.code) << c.what;
    }
}

TEST(PetOpsTest, AnUnlockAddsTheSlotForItsCash) {
    const devserver::GameServer game(mountPlayer());
    const auto reply = send(game, "UnlockPetHandler", slot(3));
    ASSERT_EQ(reply.retCode, 1);
    EXPECT_EQ(reply.user->jieshuoLanwei.value(), "[1,2,3]");
    EXPECT_EQ(reply.user->userCash.value(), 50);
    // Slot 4 needs level 35.
    EXPECT_EQ(send(game, "UnlockPetHandler", slot(4)).retCode, devserver::kPetLevelLowCode);
}

TEST(PetOpsTest, AReleaseRefundsTheTableAndPlacementMovesTheSlotsMountOut) {
    const devserver::GameServer game(mountPlayer());
    // 赤兔 4 at level 3: fangsheng_num 5 + 2 x (1 + 2).
    const auto released = send(game, "PetFangShengHandler", petId(4));
    ASSERT_EQ(released.retCode, 1);
    EXPECT_EQ(pills(released), 6 + 11);
    EXPECT_EQ((*released.pets)[0].modifyType.value(), -1);
    EXPECT_EQ(devserver::petReleaseRefund(devserver::devPetRules(), 1, 1), 5)
        << "level 1: fangsheng_num alone";

    // 白马 into slot 1 moves 赤兔 out; take-out empties the slot.
    const auto placed = send(game, "PetBuzhenHandler", placement(R"({"2":"1"})"));
    ASSERT_EQ(placed.retCode, 1);
    ASSERT_EQ(placed.pets->size(), 2u);
    EXPECT_EQ((*placed.pets)[0].id.value(), 1);
    EXPECT_EQ((*placed.pets)[0].posId.value(), 0);
    EXPECT_EQ((*placed.pets)[1].posId.value(), 1);
    const auto out = send(game, "PetRemoveHandler", petId(2));
    ASSERT_EQ(out.retCode, 1);
    EXPECT_EQ((*out.pets)[0].posId.value(), 0);
}

}  // namespace
