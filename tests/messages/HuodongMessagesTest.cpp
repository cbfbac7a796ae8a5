/*
 * Checks the event messages, three requests and three replies, against protoc's text form,
 * hand-written bytes and a stored reply sample. Struct and text constants are paired in cases(),
 * which ties requests to fields of VossaC2SProto and replies to fields of VossaS2CProto. The reply
 * constants are used again in huodongReply(), so a change to one of them also changes the bytes
 * expected from the sample.
 */
#include "messages/HuodongMessages.h"

#include <gtest/gtest.h>

#include "messages/PartCheck.h"

namespace {

using parttest::PartCase;
using proto::Int64;
using proto::UInt64;

// Each message with every field set, as our struct and in protoc's text form.
const msg::HuodongC2S kHuodongRequest{.platname = "android_uc", .version = ""};
const char* const kHuodongRequestText = R"txt(platname: "android_uc"
version: "")txt";

// Sets all five fields at once to cover the whole message, while a real request fills one of them,
// as the flip test further down shows. The negative choukaHuodongOrder is a plain varint on the
// wire, not zigzag, so -300000 is sign-extended and takes ten bytes.
const msg::YunYingC2S kYunYingRequest{.cdkey = "a1b2c3d4",
                                      .lvHuodongRewardId = 1001,
                                      .payHuodongRewardId = 12,
                                      .choukaHuodongOrder = -300000,
                                      .collectId = 4021};
// These schema names are already camelCase, unlike the snake_case ones in the replies below, so
// they must not be converted.
const char* const kYunYingRequestText = R"txt(cdkey: "a1b2c3d4"
lvHuodongRewardId: 1001
payHuodongRewardId: 12
choukaHuodongOrder: -300000
collectId: 4021)txt";

// The only field is set to zero. An encoder that dropped zeros would produce an empty message here
// and differ from protoc.
const msg::JifenShangChengInfoC2S kJifenShangChengInfoRequest{.scId = 0};
const char* const kJifenShangChengInfoRequestText = R"txt(scId: 0)txt";

const msg::HuodongS2C kHuodong{.linquNoonCount = 1001,
                               .linquAfternoonCount = 12,
                               .canbaiXid = -300000,
                               .canbaiDay = 4021,
                               .canbaiTime = UInt64::fromValue(0u)};
const char* const kHuodongText = R"txt(linqu_noon_count: 1001
linqu_afternoon_count: 12
canbai_xid: -300000
canbai_day: 4021
canbai_time: 0)txt";

// The startTime is 2^32, whose low 32 bits are all zero. Code that kept only the low half would
// read it as 0, the very value endTime holds.
const msg::HuodongswitchS2C kHuodongswitch{.startTime = UInt64::fromValue(4294967296u),
                                           .endTime = UInt64::fromValue(0u),
                                           .huodongFlag = 1001,
                                           .id = 12};
const char* const kHuodongswitchText = R"txt(start_time: 4294967296
end_time: 0
huodong_flag: 1001
id: 12)txt";

// The list fields hold JSON as plain strings, which the message carries without parsing. In
// choukaData the same keys appear once with numbers and once with quoted numbers, and that
// difference has to survive unchanged.
const msg::HuodongdetailS2C kHuodongdetail{
    .levelStart = 300,
    .levelCur = 2147483647,
    .levelRewardList = "[1,2,5]",
    .chongzhiStart = 1001,
    .chongzhiRewardList = "[]",
    .chongzhiCur = -300000,
    .labaTimes = 4021,
    .labaRewardsCash = 3,
    .zhuanpanRewardid = 7,
    .zhuanpanCost = 0,
    .choukaData = "[{\"cid\":1,\"xid\":101},{\"cid\":\"0\",\"xid\":\"102\"}]",
    .choukaCost = 2147483647,
    .choukaAllCost = -1,
    .collectSupplyNum = 1001,
    .guagualeJiangci = "[1,2,3,4,5,6]",
    .guagualeReward = "[4,6]",
    .guagualeCount = 4021};
// In this raw literal the backslashes reach protoc, whose text format turns \" into a plain quote.
// In the struct above the C++ compiler removes them, so both sides end up with the same string.
const char* const kHuodongdetailText = R"txt(level_start: 300
level_cur: 2147483647
level_reward_list: "[1,2,5]"
chongzhi_start: 1001
chongzhi_reward_list: "[]"
chongzhi_cur: -300000
laba_times: 4021
laba_rewards_cash: 3
zhuanpan_rewardid: 7
zhuanpan_cost: 0
chouka_data: "[{\"cid\":1,\"xid\":101},{\"cid\":\"0\",\"xid\":\"102\"}]"
chouka_cost: 2147483647
chouka_all_cost: -1
collect_supply_num: 1001
guaguale_jiangci: "[1,2,3,4,5,6]"
guaguale_reward: "[4,6]"
guaguale_count: 4021)txt";

const std::vector<PartCase>& cases() {
    // The number 30 appears twice without a clash, because field numbers are scoped to their
    // message: yunying belongs to the request envelope and huodong to the reply envelope. The
    // helper takes list fields such as huodongswitchs as well as single ones such as
    // huodongdetail.
    static const std::vector<PartCase> all = {
        parttest::socialPart<msg::HuodongC2S>("HuodongC2S", 49, "huodong", &msg::VossaC2SProto::huodong,
                                              kHuodongRequestText, kHuodongRequest),
        parttest::socialPart<msg::YunYingC2S>("YunYingC2S", 30, "yunying", &msg::VossaC2SProto::yunying,
                                              kYunYingRequestText, kYunYingRequest),
        parttest::socialPart<msg::JifenShangChengInfoC2S>(
            "JifenShangChengInfoC2S", 58, "jifenShangChengInfo", &msg::VossaC2SProto::jifenShangChengInfo,
            kJifenShangChengInfoRequestText, kJifenShangChengInfoRequest),
        parttest::socialPart<msg::HuodongS2C>("HuodongS2C", 30, "huodong", &msg::VossaS2CProto::huodong,
                                              kHuodongText, kHuodong),
        parttest::socialPart<msg::HuodongswitchS2C>("HuodongswitchS2C", 58, "huodongswitchs",
                                                    &msg::VossaS2CProto::huodongswitchs, kHuodongswitchText,
                                                    kHuodongswitch),
        parttest::socialPart<msg::HuodongdetailS2C>("HuodongdetailS2C", 59, "huodongdetail",
                                                    &msg::VossaS2CProto::huodongdetail, kHuodongdetailText,
                                                    kHuodongdetail),
    };
    return all;
}

}  // namespace

TEST(HuodongMessages, MatchProtocAndRideOnTheirEnvelopeFields) {
    parttest::runCases(cases());
}

TEST(HuodongMessages, KeepTheServersSpellingsAndNames) {
    // Names do not follow one pattern: zhuanpan_rewardid becomes zhuanpanRewardid with a small i,
    // because only a letter after an underscore is raised, while lvHuodongRewardId and scId are
    // the same on both sides.
    parttest::expectNames({
        {&msg::HuodongS2C::table, "HuodongS2C", 1, "linqu_noon_count", "linquNoonCount"},
        {&msg::HuodongS2C::table, "HuodongS2C", 2, "linqu_afternoon_count", "linquAfternoonCount"},
        {&msg::HuodongdetailS2C::table, "HuodongdetailS2C", 9, "zhuanpan_rewardid", "zhuanpanRewardid"},
        {&msg::HuodongdetailS2C::table, "HuodongdetailS2C", 15, "guaguale_jiangci", "guagualeJiangci"},
        {&msg::HuodongswitchS2C::table, "HuodongswitchS2C", 3, "huodong_flag", "huodongFlag"},
        {&msg::YunYingC2S::table, "YunYingC2S", 2, "lvHuodongRewardId", "lvHuodongRewardId"},
        {&msg::JifenShangChengInfoC2S::table, "JifenShangChengInfoC2S", 1, "scId", "scId"},
    });
}

TEST(HuodongMessages, TheEventListQueryCarriesThePlatformOnly) {
    // 0x0A is field 1 with wire type 2 (1 << 3 | 2), 0x02 is the length, and 0x75 0x63 spell "uc".
    // The unset version adds nothing. The parentheses around proto::Bytes are needed because the
    // macro would otherwise split its argument at the commas inside the braces.
    EXPECT_EQ(proto::encode(msg::HuodongC2S{.platname = "uc"}), (proto::Bytes{0x0A, 0x02, 0x75, 0x63}));
    // One operations field per request; the page reads it back from the part it sent.
    const msg::YunYingC2S flip{.choukaHuodongOrder = 4};
    // 0x20 is the tag of field 4 as a varint (4 << 3) and 0x04 is its value; the two fours are
    // unrelated. The four unset fields write no bytes.
    EXPECT_EQ(proto::encode(flip), (proto::Bytes{0x20, 0x04}));
    EXPECT_TRUE(flip.hasChoukaHuodongOrder() && !flip.hasCdkey() && !flip.hasCollectId());
}

namespace {

// The event hub's reply: stamina and worship, two switches and the details.
msg::VossaS2CProto huodongReply() {
    msg::VossaS2CProto reply = parttest::successfulReply("GetHuodongListHandler");
    // A single part is assigned directly, whereas huodongswitchs below is a list and its order
    // counts in the encoded bytes.
    reply.huodong = kHuodong;
    reply.huodongswitchs = {kHuodongswitch,
                            msg::HuodongswitchS2C{.startTime = UInt64::fromValue(1700000000000u),
                                                  .endTime = UInt64::fromValue(1700086400000u),
                                                  .huodongFlag = 1,
                                                  .id = 10}};
    reply.huodongdetail = kHuodongdetail;
    return reply;
}

}  // namespace

TEST(HuodongMessages, ReplyCorpusSampleIsOurEncoding) {
    const proto::Bytes sample = parttest::replyCorpusSample("huodong");
    // Changing a reply constant or a value in huodongReply() breaks this comparison until the
    // huodong sample is replaced to match.
    EXPECT_EQ(sample, proto::encode(huodongReply()));
    EXPECT_TRUE(proto::decode<msg::VossaS2CProto>(sample) == huodongReply());
}
