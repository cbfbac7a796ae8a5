/*
 * Checks the messages that C2SEmitter builds for friends, chat, mail and timed activities. The
 * table covers calls that send a request, including the two ends of the range a mail id may take.
 * The fixture tests after it cover mail ids outside that range, which must produce one error line
 * in the log and no request. Together they fix the rule that an id is sent whole or not at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "global/ChannelPlatform.h"
#include "net/C2SEmitter.h"
#include "net/support/BuilderTable.h"

namespace {

using msg::VossaC2SProto;
using net::C2SEmitter;
using nettest::BuilderCase;
using nettest::BuilderTable;

// Several activities share this one part, and each request fills its own field: lvHuodongRewardId,
// payHuodongRewardId, choukaHuodongOrder, collectId or cdkey. A value put in a neighbouring field
// would fail the row.
VossaC2SProto yunying(msg::YunYingC2S y) {
    return {.yunying = std::move(y)};
}

// The handleMail rows use the largest and smallest 32-bit values, 2147483647 and -2147483648, both
// of which must still be sent. The smallest is written as -2147483647 - 1 because 2147483648 by
// itself does not fit a 32-bit int literal. For sendMail the parts do not follow the argument
// order: the call takes text, name and id.
const std::vector<BuilderCase> kSocialCases = {
    {"getRandomFriend", [] { C2SEmitter::getRandomFriend(); }, "GetFriendNameHandler", {}},
    {"addFriend",
     [] { C2SEmitter::addFriend("小明"); },
     "AddFriendHandler",
     {.friend_ = msg::FriendC2S{.name = "小明"}}},
    {"removeFriend",
     [] { C2SEmitter::removeFriend(55); },
     "DeleteFriendHandler",
     {.friend_ = msg::FriendC2S{.id = 55}}},
    {"sendYongqi",
     [] { C2SEmitter::sendYongqi(56); },
     "AttachFriendHandler",
     {.friend_ = msg::FriendC2S{.id = 56}}},
    {"initChatInfo", [] { C2SEmitter::initChatInfo(); }, "FirstChatHandler", {}, false},
    {"initChatInfo_busy", [] { C2SEmitter::initChatInfo(true); }, "FirstChatHandler", {}},
    {"refreshChatInfo", [] { C2SEmitter::refreshChatInfo(); }, "RefreshChatHandler", {}, false},
    {"refreshChatInfo_busy", [] { C2SEmitter::refreshChatInfo(true); }, "RefreshChatHandler", {}},
    {"sendChatInfo",
     [] { C2SEmitter::sendChatInfo("hi"); },
     "ActionChatHandler",
     {.chat = msg::ChatC2S{.info = "hi"}}},
    {"getMailList", [] { C2SEmitter::getMailList(); }, "GetMailHandler", {}},
    {"sendMail",
     [] { C2SEmitter::sendMail("你好", "小明", 55); },
     "SendMailHandler",
     {.mailSend = msg::MailSendC2S{.receiveUserId = 55, .receiveUserName = "小明", .vars = "你好"}}},
    {"handleMail",
     [] { C2SEmitter::handleMail(2147483647.0); },
     "HandleMailHandler",
     {.mailHandle = msg::MailHandleC2S{.mailId = 2147483647, .hanleStatus = 1}}},
    {"handleMail_lowest",
     [] { C2SEmitter::handleMail(-2147483648.0); },
     "HandleMailHandler",
     {.mailHandle = msg::MailHandleC2S{.mailId = -2147483647 - 1, .hanleStatus = 1}}},
    {"requestHuodongInfo",
     [] { C2SEmitter::requestHuodongInfo(); },
     "GetHuodongListHandler",
     {.huodong = msg::HuodongC2S{.platname = "360"}}},
    {"requestHuodongInfo_silent",
     [] {
         // Replaces the platform name that the row above expects by default. It has to come before
         // the call, which picks the name up while building the request.
         global::ChannelPlatform::setOnlyPlatName("qa");
         C2SEmitter::requestHuodongInfo(false);
     },
     "GetHuodongListHandler",
     {.huodong = msg::HuodongC2S{.platname = "qa"}},
     false},
    {"lingquHuodong", [] { C2SEmitter::lingquHuodong(); }, "Lingquhandler", {}},
    {"canbai", [] { C2SEmitter::canbai(); }, "CanBaihandler", {}},
    {"GetLevelReward_Huodong", [] { C2SEmitter::GetLevelReward_Huodong(2); }, "OpenServerLvHandler",
     yunying({.lvHuodongRewardId = 2})},
    {"GetChongzhiReward_Huodong", [] { C2SEmitter::GetChongzhiReward_Huodong(3); }, "OpenServerPayHandler",
     yunying({.payHuodongRewardId = 3})},
    {"caishenXiazhu", [] { C2SEmitter::caishenXiazhu(); }, "CaishenRewardhandler", {}},
    {"startHuodongZhuanpan", [] { C2SEmitter::startHuodongZhuanpan(); }, "ZhuanpanHandler", {}},
    {"choukaHuodong", [] { C2SEmitter::choukaHuodong(6); }, "ChoukaHandler",
     yunying({.choukaHuodongOrder = 6})},
    {"yijianChouka", [] { C2SEmitter::yijianChouka(); }, "ChoukaAllHandler", {}},
    {"huodongGuaguale", [] { C2SEmitter::huodongGuaguale(); }, "GuagualeRewardHandler", {}},
    {"shoujiBuqiItem", [] { C2SEmitter::shoujiBuqiItem(8); }, "CollectSupplyHandler",
     yunying({.collectId = 8})},
    {"shoujiDuihuanItem", [] { C2SEmitter::shoujiDuihuanItem(8); }, "CollectExchangeHandler",
     yunying({.collectId = 8})},
    {"getNewCdKeyReward", [] { C2SEmitter::getNewCdKeyReward("ab12cd"); }, "CDKeyRewardHandler_V2",
     yunying({.cdkey = "ab12cd"})},
    {"jifenBuy",
     [] { C2SEmitter::jifenBuy(14); },
     "JifenShangChengHandler",
     {.jifenShangChengInfo = msg::JifenShangChengInfoC2S{.scId = 14}}},
};

// ValuesIn copies the rows, so the tests do not refer back to the table once they are registered.
INSTANTIATE_TEST_SUITE_P(Social, BuilderTable, ::testing::ValuesIn(kSocialCases), nettest::caseName);

}  // namespace

namespace {

using HandleMailTest = nettest::SenderTest;

// The mail id field is 32 bits wide; cutting a wider id would name another mail.
TEST_F(HandleMailTest, AnIdThatDoesNotFitIsLoggedAndNotSent) {
    // The first and third ids lie one step outside the 32-bit range, above and below. 4294967297
    // would be cut to 1, a plausible id of another mail. 12.5 is in range but not whole, and NaN
    // compares false with everything, so a check written as "below minimum or above maximum" would
    // let it through.
    for (double id : {2147483648.0, 4294967297.0, -2147483649.0, 12.5, std::nan("")}) {
        // Without this the lines of earlier ids would add up and the count of 1 below would fail
        // on the second pass.
        log.clear();
        C2SEmitter::handleMail(id);
        EXPECT_EQ(http->size(), 0u) << id;
        // An assertion that stops the test, since the next lines read log[0].
        ASSERT_EQ(log.size(), 1u) << id;
        EXPECT_EQ(log[0].level, lightmvc::LogLevel::ERROR);
        EXPECT_NE(log[0].text.find("HandleMailHandler"), std::string::npos) << log[0].text;
    }
    // Checked after all five ids, so none of them may have used up a request number.
    EXPECT_EQ(C2SEmitter::c2sFlag, 10000);
}

// A double printed with default stream formatting keeps six significant digits and would show
// 4.29497e+09, which no longer tells which mail was meant. The log must hold the digits in full.
TEST_F(HandleMailTest, TheLogLineNamesAWideIdAsAnInteger) {
    C2SEmitter::handleMail(4294967297.0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].text.find("4294967297"), std::string::npos) << log[0].text;
}

}  // namespace
