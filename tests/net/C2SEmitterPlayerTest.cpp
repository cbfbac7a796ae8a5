/*
 * Checks the messages that C2SEmitter builds for a player's own affairs: login, gift packs, items,
 * shops, daily tasks and recruiting. A table drives the shared BuilderTable test, and a separate
 * fixture test covers the case where no request may go out at all. Some calls read global state
 * besides their arguments, so a row that depends on it sets it inside its own lambda just before
 * the call.
 */
#include <gtest/gtest.h>

#include "global/KWBaseData.h"
#include "net/C2SEmitter.h"
#include "net/support/BuilderTable.h"

namespace {

using msg::VossaC2SProto;
using net::C2SEmitter;
using nettest::BuilderCase;
using nettest::BuilderTable;

// Both fields are set whatever their value, so useItem(102, 0) must send num 0 and not leave it
// out. buyItem takes no count, and its row expects 1.
VossaC2SProto item(std::int32_t xid, std::int32_t num) {
    return {.items = {msg::ItemC2S{.xid = xid, .num = num}}};
}

// For nvpuOperation the cash flag decides whether the nvpu part exists: with true it holds
// costCash 1, without it the envelope has no such part, rather than one with 0. harvestLibao picks
// both the request name and the field to fill from its kind: "loginRewards" with 4 fills dengluId,
// "chongzhi" with 3 fills chongzhiId. A gift id of 0 is still sent, as the level row shows. Rows
// ending in false are the quiet ones, as the pair for getZhanyouInitData shows with the same
// request sent both ways.
const std::vector<BuilderCase> kPlayerCases = {
    {"startInitGame", [] { C2SEmitter::startInitGame(); }, "GetUserInitHandler", {}},
    {"nvpuOperation_levelUp_coins",
     [] { C2SEmitter::nvpuOperation(C2SEmitter::REQ_Nvpu_Shenji); },
     "NvpuLevelUphandler",
     {}},
    {"nvpuOperation_levelUp_cash",
     [] { C2SEmitter::nvpuOperation(C2SEmitter::REQ_Nvpu_Shenji, true); },
     "NvpuLevelUphandler",
     {.nvpu = msg::NvPuC2S{.costCash = 1}}},
    {"nvpuOperation_flowers",
     [] { C2SEmitter::nvpuOperation(C2SEmitter::REQ_Nvpu_Songhua); },
     "NvpuSonghuaHandler",
     {}},
    {"nvpuOperation_cuddle_cash",
     [] { C2SEmitter::nvpuOperation(C2SEmitter::REQ_Nvpu_Chanmian, true); },
     "NvpuChanmianHandler",
     {.nvpu = msg::NvPuC2S{.costCash = 1}}},
    {"harverstYaoqianshu", [] { C2SEmitter::harverstYaoqianshu(); }, "YaoqianHandler", {}},
    {"harvestLibao_login",
     [] { C2SEmitter::harvestLibao("loginRewards", 4); },
     "DengluLibaoHandler",
     {.libao = msg::LibaoC2S{.dengluId = 4}}},
    {"harvestLibao_level",
     [] { C2SEmitter::harvestLibao(C2SEmitter::Type_LevelUp, 0); },
     "ShengjiLibaoHandler",
     {.libao = msg::LibaoC2S{.shengjiId = 0}}},
    {"harvestLibao_recharge",
     [] { C2SEmitter::harvestLibao("chongzhi", 3); },
     "ChongzhiLibaoHandler",
     {.libao = msg::LibaoC2S{.chongzhiId = 3}}},
    {"lingquAllDenglu", [] { C2SEmitter::lingquAllDenglu(); }, "OnekeyDengluLibaoHandler", {}},
    {"lingquAllDengji", [] { C2SEmitter::lingquAllDengji(); }, "OnekeyShengjiLibaoHandler", {}},
    {"getVipDalyReward", [] { C2SEmitter::getVipDalyReward(); }, "GetVipRewardHandler", {}},
    {"sellItem", [] { C2SEmitter::sellItem(101, 5); }, "ItemSellHandler", item(101, 5)},
    {"useItem", [] { C2SEmitter::useItem(102, 0); }, "ItemUseHandelr", item(102, 0)},
    {"useShenmiLibao", [] { C2SEmitter::useShenmiLibao(103, 1); }, "OpenShenmiBonusHandler", item(103, 1)},
    {"buyItem", [] { C2SEmitter::buyItem(104); }, "ItemBuyHandler", item(104, 1)},
    {"OpenBox", [] { C2SEmitter::OpenBox(9); }, "OpenBonusHandler", {.bonus = msg::BonusC2S{.bonusXid = 9}}},
    {"RefreshTuangou", [] { C2SEmitter::RefreshTuangou(); }, "GetTuangouHandler", {}},
    {"BuyTuangou",
     [] { C2SEmitter::BuyTuangou(0); },
     "BuyTuangouHandler",
     {.tuangou = msg::TuangouC2S{.id = 0}}},
    {"refreshYongqi", [] { C2SEmitter::refreshYongqi(); }, "GetYongqiHandler", {}, false},
    {"buyYongyi", [] { C2SEmitter::buyYongyi(); }, "BuYongqiHandler", {}},
    {"refreshQizhi", [] { C2SEmitter::refreshQizhi(); }, "GetUserFlagHandler", {}, false},
    {"skipTutorial", [] { C2SEmitter::skipTutorial(); }, "SkipYindaoHandler", {}},
    {"buyChengzhangjihua", [] { C2SEmitter::buyChengzhangjihua(); }, "BuyChengzhangJihuaHandler", {}},
    {"lingquChengzhangReward",
     [] { C2SEmitter::lingquChengzhangReward(6); },
     "LingquChengzhangJihuaHandler",
     {.lingqu = msg::LingquJihua{.jihuaXid = 6}}},
    {"RequstNotice",
     [] {
         // The server id is held as text and goes out as a number, so "12" becomes zoneId 12. It
         // must be set before the call, which reads it while building the request. The next row
         // sets nothing and expects 0, so this value must not survive from one test into another.
         global::KWBaseData::serverId = "12";
         C2SEmitter::RequstNotice();
     },
     "GetServerNoticeHandler",
     {.serverNotice = msg::ServerNoticeC2S{.zoneId = 12}},
     false},
    {"RequstNotice_noServer",
     [] { C2SEmitter::RequstNotice(); },
     "GetServerNoticeHandler",
     {.serverNotice = msg::ServerNoticeC2S{.zoneId = 0}},
     false},
    {"getShengmiShangdianData", [] { C2SEmitter::getShengmiShangdianData(); }, "GetShopHandler", {}},
    {"refreshShenmiShangdian", [] { C2SEmitter::refreshShenmiShangdian(); }, "RefreshShopHandler", {}},
    {"buyShenmiShangdianItem",
     [] { C2SEmitter::buyShenmiShangdianItem(21); },
     "ShopBuyHandler",
     {.buySth = msg::BuySthC2S{.xid = 21}}},
    {"shengwangBuy",
     [] { C2SEmitter::shengwangBuy(22); },
     "ShengwangBuyHandler",
     {.shengwang = msg::ShengWangC2S{.buyXid = 22}}},
    {"lingquDailyTask",
     [] { C2SEmitter::lingquDailyTask(23); },
     "DailyTaskRewardHandler",
     {.dailyTaskReward = msg::DailyTaskRewardC2S{.rewardXid = 23}}},
    {"getZhanyouInitData_busy", [] { C2SEmitter::getZhanyouInitData(true); }, "GetDataHandler", {}},
    {"getZhanyouInitData_silent", [] { C2SEmitter::getZhanyouInitData(false); }, "GetDataHandler", {}, false},
    {"zhaomuZhanyou",
     [] { C2SEmitter::zhaomuZhanyou("k8x2"); },
     "InputPromoterKeyHandler",
     {.promoterInfo = msg::PromoterInfoC2S{.cdkey = "k8x2"}}},
    {"getZhanyouRewardInfo", [] { C2SEmitter::getZhanyouRewardInfo(); }, "GetPromoterRewardListHandler", {}},
    {"linquZhanyouJiangli",
     [] { C2SEmitter::linquZhanyouJiangli(2, 0, 0); },
     "GetPromoterRewardHandler",
     {.promoterReward = msg::PromoterRewardC2S{.rewardType = 2, .rewardXid = 0, .rewardPromoterUserid = 0}}},
};

// Adding a row to the table is enough to get a new test; nothing needs to change here. The label
// must differ from the others, since GoogleTest refuses two tests with the same name.
INSTANTIATE_TEST_SUITE_P(Player, BuilderTable, ::testing::ValuesIn(kPlayerCases), nettest::caseName);

}  // namespace

namespace {

using HarvestLibaoTest = nettest::SenderTest;

// The kind is matched exactly. A request for an unknown kind has neither a name nor a field to
// carry the id, so the call must end before anything is sent or counted.
TEST_F(HarvestLibaoTest, AnyOtherKindSendsNothingAndLeavesTheCounter) {
    // The four kinds are an empty one, a known one with a different first letter, a known one with
    // a trailing space, and an unknown word. Trimming or ignoring case in the match would make one
    // of them send.
    for (const char* kind : {"", "LoginRewards", "chongzhi ", "vip"}) C2SEmitter::harvestLibao(kind, 3);
    // One check after the loop covers all four calls, because the recorded requests add up.
    EXPECT_EQ(http->size(), 0u);
    // 10000 is the counter before the first request, which goes out with protoId 10001. A skipped
    // call must not use up a number.
    EXPECT_EQ(C2SEmitter::c2sFlag, 10000);
}

}  // namespace
