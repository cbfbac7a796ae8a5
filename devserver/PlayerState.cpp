#include "devserver/PlayerState.h"

#include "devserver/GiftCodeOps.h"
#include "devserver/HomeOps.h"
#include "devserver/ItemOps.h"
#include "devserver/TutorialPlayer.h"

namespace devserver {

namespace {

msg::ItemS2C item(std::int32_t xid, std::int32_t num) {
    msg::ItemS2C i;
    i.xid = xid;
    i.num = num;
    return i;
}

msg::CopyS2C clearedStage(std::int32_t xid) {
    msg::CopyS2C c;
    c.xid = xid;
    c.count = 0;
    c.status = 1;
    c.modifyType = 0;
    return c;
}

// Long past, so the client asks for fresh war flags at once.
constexpr std::uint64_t kFlagRefreshDue = 1600000000000;

msg::CardcountS2C cardcount(std::int32_t xid, std::int32_t num) {
    msg::CardcountS2C c;
    c.xid = xid;
    c.num = num;
    return c;
}

msg::TujianS2C claimedEntry(std::int32_t xid) {
    msg::TujianS2C t;
    t.xid = xid;
    t.status = 1;
    return t;
}

// The dev data's rules that every player's state starts with.
PlayerState withRules() {
    PlayerState p;
    addCardRules(p);
    addItemState(p);
    addGiftCodeState(p);
    p.maoxianStages = defaultMaoxianStages();
    return p;
}

}  // namespace

PlayerState defaultPlayer() {
    PlayerState p = withRules();
    p.userId = kEstablishedUserId;
    p.name = kEstablishedName;
    addHomeState(p);
    p.user.userLevel = 9;
    p.user.userExp = 3000;
    p.user.userMoney = 50000;
    p.user.userCash = 500;
    p.user.currentTili = 80;
    p.user.tiliLimit = 100;
    p.user.currentYongqi = 15;
    p.user.yongqiLimit = 20;
    p.user.currentFlag = 2;
    p.user.flagLimit = 10;
    p.user.flagRefreshTime = proto::UInt64::fromValue(kFlagRefreshDue);
    p.user.yongqiRefreshTime = proto::UInt64::fromValue(0);
    p.user.tiliRefreshTime = proto::UInt64::fromValue(0);
    p.user.yongqiGoumaiCount = 0;
    p.maoxians = defaultMaoxians();
    // The ordinary adventure challenges: extra exp, a chest of an item, the base reward, extra money.
    p.maoxianOutcomes = {{2, 0}, {4, 3}, {1, 0}, {3, 0}};
    // Stable slots 1 and 2 are open; one friend gave courage today.
    p.user.jieshuoLanwei = "[1,2]";
    p.user.yongqiSendFriends = "[10002]";
    p.user.chongzhiItemCount = "{}";
    p.user.vipLevel = 2;
    p.user.vipExp = 600;
    p.rechargedCash = p.user.vipExp.value();
    p.user.loginDays = 7;
    p.user.userHun = 200;
    p.user.userShengwang = 300;
    // The last step of the tutorial table: the tutorial is over.
    p.user.step = 1041;
    // Card 101 stands at its level cap with the material card 902 beside it,
    // so it can evolve; the maid card's id needs the high word of 64 bits.
    p.cards = {cardRecord(1001, 101, 20, 1), cardRecord(1002, 201, 8, 2),
               cardRecord(1003, 902, 1, 0),  cardRecord(1004, 301, 5, 3),
               cardRecord(1005, 401, 3, 4),  cardRecord(4294967297.0, 901, 1, 5)};
    p.chuzhen.chuzhenData = R"({"1001":"1","1002":"2"})";
    // Every kind the player holds has been obtained; the codex entry that needs no card is claimed.
    p.cardcounts = {cardcount(101, 1), cardcount(201, 1), cardcount(902, 1),
                    cardcount(301, 1), cardcount(401, 1), cardcount(901, 1)};
    p.tujians = {claimedEntry(2)};
    // Level 9 opens three slots.
    p.openSlots = 3;
    p.items = {item(1001, 5), item(1002, 3), item(1003, 2),  item(1004, 10), item(1005, 1), item(1006, 2),
               item(1007, 5), item(1008, 1), item(1011, 1),  item(1101, 1),  item(3001, 1), item(3002, 1),
               item(3003, 1), item(3101, 5), item(3201, 12), item(4001, 3),  item(4002, 2)};
    // Worn and spare pieces of each type; card 1002's weapon slot is empty.
    p.equips = {equipRecord(1, 2001, 3, 1001), equipRecord(2, 2002, 2, 1001), equipRecord(3, 2003, 1, 1002),
                equipRecord(4, 2004, 1, 0),    equipRecord(5, 2005, 1, 0),    equipRecord(6, 2006, 1, 0)};
    p.skills = {skillRecord(1, 1001, 2, 1001, 1), skillRecord(2, 1002, 1, 1002, 1),
                skillRecord(3, 1003, 1, 0, 0), skillRecord(4, 1101, 1, 0, 0)};
    p.pets = {petRecord(1, 1, 2, 1, 0.3), petRecord(2, 2, 1, 0, 0)};
    p.nvpu.level = 1;
    p.nvpu.chanmianCount = 1;
    p.nvpu.songhuaCount = 0;
    p.nvpu.refreshTime = proto::UInt64::fromValue(0);
    p.nvpu.songhuaCostCash = 10;
    p.usertree.treeTime = proto::UInt64::fromValue(0);
    p.usertree.usableTreeCount = 5;
    p.usertree.vipTreeTime = proto::UInt64::fromValue(0);
    for (std::int32_t stage = 1001; stage <= 1009; ++stage) p.copys.push_back(clearedStage(stage));
    p.yunshi.yids = "[1,2,3,4,5,6,7,8,9,10,11,12]";
    p.extrdata.copy = 1008;
    // Card 102's kind counts as obtained: the codex entry 1 can be claimed.
    p.cardcounts.push_back(cardcount(102, 0));
    return p;
}

PlayerState newPlayer(std::int32_t userId, const std::string& name, std::int32_t step, double cardId,
                      std::int32_t cardXid) {
    PlayerState p = withRules();
    p.userId = userId;
    p.name = name;
    msg::UserS2C& u = p.user;
    u.userLevel = 1;
    u.userExp = 0;
    u.userMoney = 1000;
    u.userCash = 0;
    // The level table's first row: 100 stamina, 20 courage.
    u.currentTili = 100;
    u.tiliLimit = 100;
    u.currentYongqi = 20;
    u.yongqiLimit = 20;
    u.currentFlag = 10;
    u.flagLimit = 10;
    u.flagRefreshTime = proto::UInt64::fromValue(0);
    u.yongqiRefreshTime = proto::UInt64::fromValue(0);
    u.tiliRefreshTime = proto::UInt64::fromValue(0);
    u.yongqiGoumaiCount = 0;
    u.jieshuoLanwei = "[]";
    u.yongqiSendFriends = "[]";
    u.chongzhiItemCount = "{}";
    u.vipLevel = 0;
    u.vipExp = 0;
    u.loginDays = 1;
    u.userHun = 0;
    u.userShengwang = 0;
    u.step = step;
    p.cards = {cardRecord(cardId, cardXid, 1, 1)};
    p.chuzhen.chuzhenData = "{\"" + std::to_string(static_cast<std::int64_t>(cardId)) + "\":\"1\"}";
    p.cardcounts = {cardcount(cardXid, 1)};
    // Level 1 opens two line-up slots.
    p.openSlots = 2;
    p.nvpu.level = 1;
    p.nvpu.chanmianCount = 0;
    p.nvpu.songhuaCount = 0;
    p.nvpu.refreshTime = proto::UInt64::fromValue(0);
    p.nvpu.songhuaCostCash = 10;
    p.usertree.treeTime = proto::UInt64::fromValue(0);
    p.usertree.usableTreeCount = 1;
    p.usertree.vipTreeTime = proto::UInt64::fromValue(0);
    p.yunshi.yids = "[]";
    p.extrdata.copy = 1001;
    p.rewards.loginRewards = "[1]";
    p.rewards.levelupRewards = "[]";
    p.banghuiselfdata.bid = 0;
    addTutorialRoad(p);
    return p;
}

}  // namespace devserver
