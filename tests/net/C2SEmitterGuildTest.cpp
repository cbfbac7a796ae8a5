/*
 * Checks the messages that C2SEmitter builds for guild requests: membership, applications, the
 * guild buildings and shop, chat, red packets and guild battles. Rows in one table give the call
 * and the expected result, and the shared BuilderTable test takes them one by one. Many of these
 * requests carry the same part with the same field, so the request name is often what tells them
 * apart. Two helpers build the parts that recur most.
 */
#include <gtest/gtest.h>

#include "net/C2SEmitter.h"
#include "net/support/BuilderTable.h"

namespace {

using msg::VossaC2SProto;
using net::C2SEmitter;
using nettest::BuilderCase;
using nettest::BuilderTable;

// One part type serves many requests, each filling a different subset of its fields.
// getBanghuiDetail sets just banghuiId, jiesanBanghui adds password, and LingquBanghuiHongbaoList
// sets redPacketId with no banghuiId. Designated initializers must follow the order in which the
// fields are declared, which is why iconId comes before banghuiName although the call takes the
// name first.
VossaC2SProto info(msg::BanghuiInfoC2S i) {
    return {.banghuiInfo = std::move(i)};
}
// Serves both sides of an application. The applicant's requests, to join or to cancel, set
// banghuiId alone; the requests that answer an application also set accept and userId.
VossaC2SProto shenqing(msg::BanghuiShenqingC2S s) {
    return {.banghuiShenqing = s};
}

// Accepting and rejecting an application share one request name and differ in accept, 1 against 0.
// The 0 has to be set explicitly, because an unset field would leave the answer out of the
// message: rejecting user 7 for guild 3 is accept 0, userId 7, banghuiId 3. The two purchase calls
// are the reverse case, with the same part and xid but different request names. The chat calls
// without an argument end in false, while their busy variants leave that last field at its
// default; name and parts are the same in both. Text rows use one literal on both sides, so they
// check that the text passes through unaltered and not how it is encoded.
const std::vector<BuilderCase> kGuildCases = {
    {"getBanghuiInitInfo", [] { C2SEmitter::getBanghuiInitInfo(); }, "GetBanghuiInitHandler", {}},
    {"getBanghuiList", [] { C2SEmitter::getBanghuiList(); }, "GetBanghuiListHandler", {}},
    {"getBanghuiDetail", [] { C2SEmitter::getBanghuiDetail(3); }, "GetBanghuiInfoHandler",
     info({.banghuiId = 3})},
    {"banghuiChuanjian", [] { C2SEmitter::banghuiChuanjian("龙腾", 1); }, "BanghuiChuangjianHandler",
     info({.iconId = 1, .banghuiName = "龙腾"})},
    {"shenQingBanghui", [] { C2SEmitter::shenQingBanghui(3); }, "JoinBanghuiHandler",
     shenqing({.banghuiId = 3})},
    {"quxiaoShenqingBanghui", [] { C2SEmitter::quxiaoShenqingBanghui(3); }, "JoinCancelBanghuiHandler",
     shenqing({.banghuiId = 3})},
    {"tuichuBanghui", [] { C2SEmitter::tuichuBanghui(3); }, "QuitBanghuiHandler", info({.banghuiId = 3})},
    {"jiesanBanghui", [] { C2SEmitter::jiesanBanghui(3, "Ab9"); }, "BanghuiJiesanHandler",
     info({.banghuiId = 3, .password = "Ab9"})},
    {"getBanghuiChengyuanList", [] { C2SEmitter::getBanghuiChengyuanList(3); }, "GetBanghuiPersonHandler",
     info({.banghuiId = 3})},
    {"getBanghuishenqingPersionList", [] { C2SEmitter::getBanghuishenqingPersionList(3); },
     "GetBanghuiShenqingHandler", info({.banghuiId = 3})},
    {"tongyiBanghuiShenqing", [] { C2SEmitter::tongyiBanghuiShenqing(7, 3); }, "BanghuiShenqingHandleHandler",
     shenqing({.accept = 1, .userId = 7, .banghuiId = 3})},
    {"jujueBanghuiShenqing", [] { C2SEmitter::jujueBanghuiShenqing(7, 3); }, "BanghuiShenqingHandleHandler",
     shenqing({.accept = 0, .userId = 7, .banghuiId = 3})},
    {"tichuBanghuiChengyuan",
     [] { C2SEmitter::tichuBanghuiChengyuan(300); },
     "DeleteBanghuiChengyuanHandler",
     {.banghuiTiren = msg::BanghuiTirenC2S{.userId = 300}}},
    {"changeBanghuiPassWord", [] { C2SEmitter::changeBanghuiPassWord(3, "old1", "new2"); },
     "ChangeBanghuiPasswordHandler", info({.banghuiId = 3, .password = "old1", .newpassword = "new2"})},
    {"changeBanghuiGonggao", [] { C2SEmitter::changeBanghuiGonggao(12, "abc"); },
     "ChangeBanghuiGonggaoHandler", info({.banghuiId = 12, .gonggao = "abc"})},
    {"changeBanghuiXuanyan", [] { C2SEmitter::changeBanghuiXuanyan(12, ""); }, "ChangeBanghuiXuanyanHandler",
     info({.banghuiId = 12, .xuanyan = ""})},
    {"getBanghuiDatingInfo", [] { C2SEmitter::getBanghuiDatingInfo(); }, "GetBanghuiDatingHandler", {}},
    {"jiansheDating",
     [] { C2SEmitter::jiansheDating(2); },
     "JiansheBanghuiDatingHandler",
     {.banghuiJianshe = msg::BanghuiJianshe{.xid = 2}}},
    {"levelupBanghuiDating", [] { C2SEmitter::levelupBanghuiDating(); }, "LvupBanghuiDating", {}},
    {"getGuangongmiaoInfo", [] { C2SEmitter::getGuangongmiaoInfo(); }, "GetBanghuiMiaoHandler", {}},
    {"canbaiGuangongmiao", [] { C2SEmitter::canbaiGuangongmiao(); }, "CanbaiBanghiuMiaoHandler", {}},
    {"levelupBanghuiGuangongmiao",
     [] { C2SEmitter::levelupBanghuiGuangongmiao(); },
     "LvupBanghuiMiaoHandler",
     {}},
    {"getShangchengInfo", [] { C2SEmitter::getShangchengInfo(); }, "GetBanghuiShopHandler", {}},
    {"buyBanghuishangcheng_zhenpin",
     [] { C2SEmitter::buyBanghuishangcheng_zhenpin(5); },
     "BuyBanghuiZhenpinHandler",
     {.banghuiBuy = msg::BanghuiBuy{.xid = 5}}},
    {"buyBanghuishangcheng_daoju",
     [] { C2SEmitter::buyBanghuishangcheng_daoju(5); },
     "BuyBanghuiItemHandler",
     {.banghuiBuy = msg::BanghuiBuy{.xid = 5}}},
    {"levelupBanghuiShangcheng",
     [] { C2SEmitter::levelupBanghuiShangcheng(); },
     "LvupBanghuiShopHandler",
     {}},
    {"initBanghuiChatInfo", [] { C2SEmitter::initBanghuiChatInfo(); }, "BanghuiFirstChatHandler", {}, false},
    {"initBanghuiChatInfo_busy",
     [] { C2SEmitter::initBanghuiChatInfo(true); },
     "BanghuiFirstChatHandler",
     {}},
    {"refreshBanghuiChatInfo",
     [] { C2SEmitter::refreshBanghuiChatInfo(); },
     "BanghuiRefreshChatHandler",
     {},
     false},
    {"refreshBanghuiChatInfo_busy",
     [] { C2SEmitter::refreshBanghuiChatInfo(true); },
     "BanghuiRefreshChatHandler",
     {}},
    {"sendBanghuiChatInfo",
     [] { C2SEmitter::sendBanghuiChatInfo("大家好"); },
     "BanghuiActionChatHandler",
     {.banghuiChat = msg::BanghuiChatC2S{.info = "大家好"}}},
    {"openBanghuiHongbaoList",
     [] { C2SEmitter::openBanghuiHongbaoList(); },
     "BanghuiRedPacketListHandler",
     {}},
    {"LingquBanghuiHongbaoList", [] { C2SEmitter::LingquBanghuiHongbaoList(66); },
     "BanghuiRedPacketGetHandler", info({.redPacketId = 66})},
    {"BaomingBanghuiList", [] { C2SEmitter::BaomingBanghuiList(); }, "BanghuiBaomingListHandler", {}},
    {"banghuizhanBanghuiBaoming",
     [] { C2SEmitter::banghuizhanBanghuiBaoming(); },
     "BanghuiBaomingHandler",
     {}},
    {"banghuichengyuanBaoming", [] { C2SEmitter::banghuichengyuanBaoming(); }, "BanghuiCanzhanHandler", {}},
    {"banghuizhanJifenList", [] { C2SEmitter::banghuizhanJifenList(); }, "BanghuiBattleListHandler", {}},
    {"banghuiJifenDetail", [] { C2SEmitter::banghuiJifenDetail(); }, "BanghuiDetailListHandler", {}},
    {"banghuizhanResultJifenList",
     [] { C2SEmitter::banghuizhanResultJifenList(); },
     "BanghuiResultListHandler",
     {}},
    {"HuoquBanghuizhanJiangli", [] { C2SEmitter::HuoquBanghuizhanJiangli(); }, "BanghuiGetRewardHandler", {}},
};

INSTANTIATE_TEST_SUITE_P(Guild, BuilderTable, ::testing::ValuesIn(kGuildCases), nettest::caseName);

}  // namespace
