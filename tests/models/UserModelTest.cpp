/*
 * Drives a UserModel through server replies and checks what its getters, checks and signals then
 * answer. Apart from the construction test, the tests call start(), which sends a whole user
 * record as the init reply, and most then call change(), whose replies carry just the fields a
 * lambda sets. Replies build on one another within a test, so a value sent once stays in force
 * until a later reply sends that field again. The expected numbers follow from the base player and
 * the table rows together.
 */
#include "models/UserModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelFixture.h"
#include "gamevo/UserVO.h"
#include "global/PlayerGuideManager.h"
#include "xmldata/XMLDataManager.h"

namespace {

using models::JudgeResult;
using models::UserModel;

// Many expectations sit exactly on these values, so changing one breaks tests far from here. For
// example couldUseMoneyBuy(10000) passes and 10001 fails because userMoney is 10000, and
// flagCouldAfford(3) equals currentFlag.
msg::UserS2C basePlayer() {
    msg::UserS2C u;
    u.userLevel = 6;
    u.userExp = 50;
    u.userMoney = 10000;
    u.userCash = 100;
    u.currentTili = 50;
    u.tiliItemNum = 0;
    u.tiliLimit = 100;
    u.currentYongqi = 10;
    u.yongqiLimit = 20;
    u.currentFlag = 3;
    u.flagLimit = 10;
    // Lists the opened slots, 1 and 3, which locks() reads back as {true, false, true, false}.
    u.jieshuoLanwei = "[1,3]";
    u.yongqiGoumaiCount = 0;
    u.vipLevel = 1;
    u.yongqiSendFriends = "[7,8]";
    u.shouchongFlag = 0;
    u.step = 1041;
    u.clearTiaozhanCount = 2;
    u.flagVipReward = 0;
    // The key is the id as JSON text and the value its count: id 3 reads 2, and id 4, which is
    // absent, reads as still available.
    u.chongzhiItemCount = R"({"3":2})";
    return u;
}

// Only the id, the slot and the modify type vary; kind and level stay at 1. A posId of 0 means no
// slot, and a modifyType of -1 marks a released mount.
msg::PetS2C pet(std::int32_t id, std::int32_t posId, std::int32_t modifyType = 0) {
    msg::PetS2C p;
    p.id = id;
    p.xid = 1;
    p.level = 1;
    p.posId = posId;
    p.modifyType = modifyType;
    return p;
}

msg::VossaS2CProto userReply(const msg::UserS2C& user) {
    msg::VossaS2CProto r;
    r.user = user;
    return r;
}

class UserModelTest : public models::test::ModelFixture {
protected:
    // Starts the model with the base player and `pets`.
    void start(std::vector<msg::PetS2C> pets = {}) {
        msg::VossaS2CProto init = userReply(basePlayer());
        // With no mounts the field is left as it was built instead of being assigned an empty
        // list.
        if (!pets.empty()) init.pets = std::move(pets);
        initReply(init);
    }
    // A later reply carrying only the fields `edit` sets.
    template <class Edit>
    void change(Edit edit) {
        // Starts from a record with nothing set, so whatever `edit` leaves alone is absent from
        // the reply and the model keeps its earlier value.
        msg::UserS2C part;
        edit(part);
        reply(userReply(part));
    }
    // Marks in slot order. True means opened, not locked, despite the field's name.
    std::vector<bool> locks() const {
        std::vector<bool> out;
        for (const auto& slot : model->lanweiDataArray()) out.push_back(slot->lockStatus);
        return out;
    }

    void SetUp() override {
        ModelFixture::SetUp();
        // Built after the fixture's own set-up; TearDown undoes the two in reverse order.
        model = std::make_unique<UserModel>();
    }
    void TearDown() override {
        // The last test has already called this once by the time it gets here, so destory() must
        // bear being run twice.
        model->destory();
        model.reset();
        ModelFixture::TearDown();
    }

    std::unique_ptr<UserModel> model;
};

// No reply is sent here: the four slots and their rows must be there from the constructor on,
// before a player is known.
TEST_F(UserModelTest, SlotsExistLockedAndEmptyFromConstruction) {
    ASSERT_EQ(model->lanweiDataArray().size(), 4u);
    for (const auto& slot : model->lanweiDataArray()) {
        EXPECT_FALSE(slot->lockStatus);
        EXPECT_EQ(slot->petId, 0);
        // ASSERT and not EXPECT, because the next check dereferences the row.
        ASSERT_TRUE(slot->shoulanXml);
        EXPECT_EQ(slot->shoulanXml->id, slot->id);
    }
    EXPECT_EQ(model->getLanweiDataByPosId(3)->shoulanXml->cash, 100);
    // An id without a slot gives null, so callers must test the result before using it.
    EXPECT_EQ(model->getLanweiDataByPosId(9), nullptr);
}

TEST_F(UserModelTest, InitialisationReadsTheRecordAndFiresNothing) {
    // The listeners are added before start(), so a signal fired while the init reply is handled
    // would be counted.
    int fired = 0;
    model->modelUpdata_SN.add([&] { ++fired; });
    model->userLevelChangeSN.add([&] { ++fired; });
    model->vipLevelChangSignal.add([&](std::int32_t, std::int32_t) { ++fired; });

    // Mounts in store order: 5 takes slot 2 after 4; posId 0 and the unknown
    // slot 9 stand nowhere; a released mount keeps its record but no slot.
    start({pet(1, 1), pet(2, 0), pet(3, 9), pet(4, 2), pet(5, 2), pet(6, 3, -1)});

    // The step from the record also has to reach the guide singleton, not just the model.
    EXPECT_EQ(global::PlayerGuideManager::getInstance().getCurrentStep(), 1041);
    ASSERT_TRUE(model->currentLevelNode);
    EXPECT_EQ(model->currentLevelNode->id, 6);
    EXPECT_EQ(model->nextLevelNode->id, 7);
    EXPECT_EQ(locks(), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(model->yongqiSendCount(), 2);
    EXPECT_TRUE(model->hasSendFriendYongqi(8));
    EXPECT_FALSE(model->hasSendFriendYongqi(9));
    std::vector<std::int32_t> pets;
    for (const auto& slot : model->lanweiDataArray()) pets.push_back(slot->petId);
    EXPECT_EQ(pets, (std::vector<std::int32_t>{1, 5, 0, 0}));
    EXPECT_EQ(fired, 0);
    // Reading the first level is not a level change, so there is nothing to show.
    EXPECT_FALSE(model->couldShowLevelUp());
}

TEST_F(UserModelTest, ChangesNotifyPerFieldAfterTheirHandling) {
    start();
    std::vector<std::string> events;
    model->userLevelChangeSN.add([&] {
        // The level rows are new, the fields below the level still old.
        events.push_back("level row " + std::to_string(model->currentLevelNode->id) + " exp " +
                         std::to_string(model->userVo->userExp()));
    });
    model->modelUpdata_SN.add([&] { events.push_back("update"); });
    model->vipLevelChangSignal.add([&](std::int32_t from, std::int32_t to) {
        events.push_back("vip " + std::to_string(from) + ">" + std::to_string(to));
    });

    change([](msg::UserS2C& u) {
        u.userLevel = 7;
        u.userExp = 10;
        u.userCash = 100;  // unchanged: no notice
        u.vipLevel = 2;
    });
    // Level 6 to 7 fires the level signal while exp still reads 50, then its update. Exp 50 to 10
    // gives the second update, cash 100 equals the old value and gives none, and VIP 1 to 2 fires
    // its own signal before the third update.
    EXPECT_EQ(events,
              (std::vector<std::string>{"level row 7 exp 50", "update", "update", "vip 1>2", "update"}));
    EXPECT_TRUE(model->couldShowLevelUp());
    // The mark stays up until it is reset by hand; reading it does not clear it.
    model->resetUserLevelChange();
    EXPECT_FALSE(model->couldShowLevelUp());

    // At the top level there is no next row.
    change([](msg::UserS2C& u) { u.userLevel = 10; });
    EXPECT_TRUE(model->couldShowLevelUp());
    EXPECT_EQ(model->currentLevelNode->id, 10);
    EXPECT_EQ(model->nextLevelNode, nullptr);
}

TEST_F(UserModelTest, RecordNoticesReachTheModelOnlyForChangedFields) {
    start();
    int modelNotices = 0, recordUpdates = 0;
    // Two counters on two levels: the model's signal counts changed fields, the record's signal
    // counts replies that carried the record.
    model->modelUpdata_SN.add([&] { ++modelNotices; });
    model->userVo->update_SN.add([&] { ++recordUpdates; });
    // Only the cash arrives: the other fields keep their values.
    change([](msg::UserS2C& u) { u.userCash = 7; });
    EXPECT_EQ(model->userVo->userCash(), 7);
    EXPECT_EQ(model->userVo->userMoney(), 10000);
    EXPECT_EQ(*model->userVo->jieshuoLanwei(), "[1,3]");
    EXPECT_EQ(modelNotices, 1);
    EXPECT_EQ(recordUpdates, 1);
    // The same values again: no field notice, still one record update.
    change([](msg::UserS2C& u) {
        u.userCash = 7;
        u.userLevel = 6;
    });
    EXPECT_EQ(modelNotices, 1);
    EXPECT_EQ(recordUpdates, 2);
    // Level 6 was sent again but equals the old one, so it must not count as a level-up.
    EXPECT_FALSE(model->couldShowLevelUp());
}

TEST_F(UserModelTest, CouragePurchaseChecksInOrder) {
    start();
    struct Case {
        std::int32_t bought, vip, courage, cash;
        bool success;
        std::int32_t code;
        const char* desc;
    };
    // With VIP 1 the cap is 5 + 2 = 7, so 5 bought still passes and 7 is refused. In the last row
    // the price after one purchase is 40, so 39 cash is one short.
    const Case cases[] = {
        // The day's cap wins over full courage; VIP 0 adds nothing although it has a row.
        {5, 0, 20, 999, false, JudgeResult::CD_OtherHanlder, "今日勇气购买已经达到上限"},
        // VIP 1 raises the cap by its row's allowance (2).
        {5, 1, 10, 999, true, 0, nullptr},
        {7, 1, 10, 999, false, JudgeResult::CD_OtherHanlder, "今日勇气购买已经达到上限"},
        // Courage exactly at its limit.
        {4, 0, 20, 999, false, JudgeResult::CD_HasOverLimit, "勇气达到上限"},
        // Cash equal to the price passes; one less asks for a recharge, without a text.
        {0, 0, 10, 20, true, 0, nullptr},
        {1, 0, 10, 39, false, JudgeResult::CD_CashNotEnough, nullptr},
    };
    for (const Case& c : cases) {
        // Sets all four inputs in every case, because a field left out would keep the value of the
        // case before.
        change([&](msg::UserS2C& u) {
            u.yongqiGoumaiCount = c.bought;
            u.vipLevel = c.vip;
            u.currentYongqi = c.courage;
            u.userCash = c.cash;
        });
        const JudgeResult r = model->couldAddYongqi();
        SCOPED_TRACE(testing::Message() << "bought " << c.bought << " vip " << c.vip);
        EXPECT_EQ(r.success, c.success);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.desc.has_value(), c.desc != nullptr);
        // A null desc stands for a result without a text, so the texts are compared only when both
        // sides have one.
        if (c.desc && r.desc) {
            EXPECT_EQ(*r.desc, c.desc);
        }
    }
    // The price rises by 20 with each purchase already made: the first costs 20, the fifth, after
    // 4 bought, costs 100.
    for (const auto& [bought, price] :
         std::vector<std::pair<int, int>>{{0, 20}, {1, 40}, {2, 60}, {4, 100}}) {
        change([&](msg::UserS2C& u) { u.yongqiGoumaiCount = bought; });
        EXPECT_EQ(model->getYongqiGoumaiCash(), price);
    }
}

TEST_F(UserModelTest, FriendGiftsCapAndCount) {
    start();
    const std::string ten = "[1,2,3,4,5,6,7,8,9,10]";
    change([&](msg::UserS2C& u) {
        u.vipLevel = 5;
        u.yongqiSendFriends = ten;
    });
    EXPECT_EQ(model->yongqiSendCount(), 10);
    EXPECT_EQ(*model->couldYongqiSend().desc, "今日勇气赠送达到上限");
    // A passed check carries code 0 as well, so callers have to tell this refusal by its text or
    // its success flag.
    EXPECT_EQ(model->couldYongqiSend().code, 0);
    // From "vip_yongqi" on, the cap is the level's friend cap (16 at level 6).
    change([](msg::UserS2C& u) { u.vipLevel = 6; });
    EXPECT_TRUE(model->couldYongqiSend().success);

    // An unreadable or non-array text is no gift today.
    for (const char* text : {"not json", R"({"a":1})", ""}) {
        change([&](msg::UserS2C& u) { u.yongqiSendFriends = text; });
        EXPECT_EQ(model->yongqiSendCount(), 0) << text;
        EXPECT_FALSE(model->hasSendFriendYongqi(1));
        // Puts the ten ids back so that the next bad text has a real list to replace; otherwise a
        // count of 0 could be left over from the text before.
        change([&](msg::UserS2C& u) { u.yongqiSendFriends = ten; });
    }
    // The pairs stand on both sides of each step: level 9 gives 3 and level 10 gives 4, level 19
    // gives 4 and level 20 gives 5.
    for (const auto& [level, courage] :
         std::vector<std::pair<int, int>>{{1, 3}, {9, 3}, {10, 4}, {19, 4}, {20, 5}, {29, 5}})
        EXPECT_EQ(UserModel::caclcSendYongqiByLevel(level), courage) << level;
}

TEST_F(UserModelTest, SlotMarksAndUnlockCheck) {
    start();
    struct Case {
        const char* text;
        std::vector<bool> locks;
    };
    // A whole number written as 2.0 still opens slot 2, and the order within the array does not
    // matter.
    const Case cases[] = {
        {R"(["1",2])", {false, true, false, false}},  // an id as a JSON text opens nothing
        {"[4, 2.0]", {false, true, false, true}},
        {R"({"1":1})", {false, false, false, false}},  // not an array: every slot locked
        {"broken", {false, false, false, false}},
    };
    for (const Case& c : cases) {
        change([&](msg::UserS2C& u) { u.jieshuoLanwei = c.text; });
        EXPECT_EQ(locks(), c.locks) << c.text;
    }
    change([](msg::UserS2C& u) { u.jieshuoLanwei = "[1,3]"; });
    change([](msg::UserS2C& u) { u.userCash = 1; });  // no jieshuoLanwei: the slots stay
    EXPECT_EQ(locks(), (std::vector<bool>{true, false, true, false}));

    // Slot 3 needs level 8 and 100 cash: the level is tested first.
    const models::LanweiData& slot = *model->getLanweiDataByPosId(3);
    // At level 6 with no cash both conditions fail, so the code that comes back shows which one is
    // tested first.
    change([](msg::UserS2C& u) { u.userCash = 0; });
    EXPECT_EQ(model->couldJiesuoLanwei(slot).code, JudgeResult::CD_UserLevelNotEnough);
    EXPECT_EQ(*model->couldJiesuoLanwei(slot).desc, "用户等级不足");
    change([](msg::UserS2C& u) {
        u.userLevel = 8;
        u.userCash = 99;
    });
    EXPECT_EQ(model->couldJiesuoLanwei(slot).code, JudgeResult::CD_CashNotEnough);
    EXPECT_EQ(*model->couldJiesuoLanwei(slot).desc, "元宝数量不足");
    // Cash equal to the price is enough.
    change([](msg::UserS2C& u) { u.userCash = 100; });
    EXPECT_TRUE(model->couldJiesuoLanwei(slot).success);
}

TEST_F(UserModelTest, CapacitiesAndAllowancesFollowTheRowsThatExist) {
    start();
    struct Case {
        std::int32_t vip;
        std::int32_t chikashu, tiliMax, buyMax;
        const char* vipReward;  // nullptr: claimable
    };
    // The VIP 3 line shows the bare values 26, 3 and 5. VIP 0 adds 1, 1 and 0 to them, VIP 1 adds
    // 5, 2 and 2.
    const Case cases[] = {
        // VIP 0 has a row: the capacity and the potion cap take it, the purchase cap does not.
        {0, 27, 4, 5, nullptr},
        {1, 31, 5, 7, nullptr},
        {3, 26, 3, 5, "非vip无法领取"},  // no row for VIP 3
    };
    for (const Case& c : cases) {
        change([&](msg::UserS2C& u) { u.vipLevel = c.vip; });
        SCOPED_TRACE(c.vip);
        EXPECT_EQ(model->chikashu(), c.chikashu);
        EXPECT_EQ(model->tiliMaxUseNum(), c.tiliMax);
        EXPECT_EQ(model->buyMax(), c.buyMax);
        const JudgeResult reward = model->couldGetVipReward();
        EXPECT_EQ(reward.success, c.vipReward == nullptr);
        if (c.vipReward) {
            EXPECT_EQ(*reward.desc, c.vipReward);
        }
    }
    // VIP 1 could claim in the loop above, so the refusal below comes from the claimed flag alone.
    change([](msg::UserS2C& u) {
        u.vipLevel = 1;
        u.flagVipReward = 1;
    });
    EXPECT_EQ(*model->couldGetVipReward().desc, "vip奖励已经领取");

    EXPECT_EQ(UserModel::computeChikashu(10, 6), 60);
    EXPECT_EQ(UserModel::computeChikashu(10, 3), 30);
    // Not the level that couldJiesuoLanwei tests: position 3 gives 5 here, while opening slot 3
    // needs level 8. A position past the known ones gives MaxLevel.
    EXPECT_EQ(model->getUnLockLevelByPosId(3), 5);
    EXPECT_EQ(model->getUnLockLevelByPosId(4), 10);
    EXPECT_EQ(model->getUnLockLevelByPosId(5), UserModel::MaxLevel);
    EXPECT_EQ(model->MaxChuzhenNum(), 3);
    EXPECT_EQ(model->getClearTiaozhanCost(), 30);
    EXPECT_EQ(UserModel::yuanbaoshuItemId(), 8);
    EXPECT_TRUE(model->isZuoqiCouldUse());
    EXPECT_TRUE(model->isShouchong());

    // Amounts equal to the holding pass.
    EXPECT_TRUE(model->couldUseMoneyBuy(10000));
    EXPECT_FALSE(model->couldUseMoneyBuy(10001));
    EXPECT_TRUE(model->cashCouldAfford(100));
    EXPECT_TRUE(model->TiliCouldAfford(50));
    EXPECT_TRUE(model->flagCouldAfford(3));
    EXPECT_FALSE(model->canFlagAfford(4));
    // Unlike the amounts above, the limit itself is refused: the friend cap at level 6 is 16, so
    // 15 friends leave room for one more and 16 do not.
    EXPECT_TRUE(model->friendNumCouldAfford(15));
    EXPECT_FALSE(model->friendNumCouldAfford(16));

    // Stamina potions: the rows of the stamina table, in table order.
    ASSERT_EQ(model->itemTiliArray().size(), 2u);
    EXPECT_EQ(model->itemTiliArray()[1]->id, 1003);
}

TEST_F(UserModelTest, RechargeCountsReadTheObjectOnEveryCall) {
    start();
    EXPECT_EQ(model->getChongzhiZhensongCount(3), 2);
    // True means that nothing has been counted for the id yet, so a count of 2 gives false.
    EXPECT_FALSE(model->hasItemChongzhiZhensong(3));
    EXPECT_TRUE(model->hasItemChongzhiZhensong(4));
    // An empty object, an array, text that does not parse and a count of the wrong type must each
    // read as 0 without failing.
    for (const char* text : {"{}", "[3]", "garbage", R"({"3":"x"})"}) {
        change([&](msg::UserS2C& u) { u.chongzhiItemCount = text; });
        EXPECT_EQ(model->getChongzhiZhensongCount(3), 0) << text;
        EXPECT_TRUE(model->hasItemChongzhiZhensong(3)) << text;
    }
    // The fraction is cut off, not rounded: 2.9 counts as 2.
    change([](msg::UserS2C& u) { u.chongzhiItemCount = R"({"3":2.9})"; });
    EXPECT_EQ(model->getChongzhiZhensongCount(3), 2);
}

TEST_F(UserModelTest, DestoryDropsListenersAndStopsFollowingTheRecord) {
    start();
    int fired = 0;
    model->modelUpdata_SN.add([&] { ++fired; });
    model->yongqiFreshSN.add([&] { ++fired; });
    model->destory();
    // Sent after destory(), so a listener or subscription that survived would show up in `fired`.
    change([](msg::UserS2C& u) { u.userCash = 5; });
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(model->userVo->changAttr_SN.numListeners(), 0u);
}

}  // namespace
