/*
 * Checks the guild parts: the requests for guild details, applications, expulsion, buying and
 * building, and the replies with guild state, lists and members. Constants pair a filled struct
 * with its protobuf text, and cases() links them to envelope fields for the comparison with
 * protoc. Hand-written bytes then fix field order, presence, large tags and the handling of
 * undeclared fields, and a separate test covers the masking of passwords. guildReply() joins
 * several reply constants into the envelope that the stored sample must match.
 */
#include "messages/GuildMessages.h"

#include <gtest/gtest.h>

#include "messages/PartCheck.h"

namespace {

using parttest::PartCase;
using proto::Int64;
using proto::UInt64;

// Each message with every field set, as our struct and in protoc's text form.
const msg::BanghuiInfoC2S kBanghuiInfoRequest{.iconId = 3,
                                              .banghuiName = "龙腾四海",
                                              .banghuiId = 0,
                                              .password = "Ab9密码",
                                              .newpassword = "x7Y",
                                              .gonggao = "明日帮会战，全员上线！",
                                              .xuanyan = "招收活跃玩家",
                                              .redPacketId = 12};
// Names stand in field-number order, so banghuiId is field 3 and gonggao field 6, the numbers
// behind the tags 0x18 and 0x32 in the byte test further down.
const char* const kBanghuiInfoRequestText = R"txt(iconId: 3
banghuiName: "龙腾四海"
banghuiId: 0
password: "Ab9密码"
newpassword: "x7Y"
gonggao: "明日帮会战，全员上线！"
xuanyan: "招收活跃玩家"
redPacketId: 12)txt";

// accept is 300 here although the byte test uses 0: a value above 127 needs a second varint byte,
// so a field handled as a single byte would show up.
const msg::BanghuiShenqingC2S kBanghuiShenqingRequest{.accept = 300, .userId = 2147483647, .banghuiId = -1};
const char* const kBanghuiShenqingRequestText = R"txt(accept: 300
userId: 2147483647
banghuiId: -1)txt";

// A negative id is not realistic but shows that the field is signed and that its sign survives
// encoding.
const msg::BanghuiTirenC2S kBanghuiTirenRequest{.userId = -300000, .banghuiId = 4021};
const char* const kBanghuiTirenRequestText = R"txt(userId: -300000
banghuiId: 4021)txt";

// This class and BanghuiJianshe have no C2S suffix although they are requests. The class name is
// part of what the tests compare, so it stays as it is.
const msg::BanghuiBuy kBanghuiBuyRequest{.xid = -300000};
const char* const kBanghuiBuyRequestText = R"txt(xid: -300000)txt";

const msg::BanghuiJianshe kBanghuiJiansheRequest{.xid = 3};
const char* const kBanghuiJiansheRequestText = R"txt(xid: 3)txt";

// The time fields use the edges of 64-bit handling: 2^32 has 32 zero low bits, 2^53 + 1 cannot be
// held by a double, 2^64 - 1 turns negative if read as signed, and 0 must still count as set.
// coinBuff is 12.5, which binary floating point holds exactly, so text and struct agree without
// rounding.
const msg::GonghuiS2C kGonghui{.gonggao = "明日帮会战，全员上线！",
                               .createTime = UInt64::fromValue(4294967296u),
                               .xuanyan = "招收活跃玩家",
                               .personNum = 1001,
                               .banghuiName = "龙腾四海",
                               .banghuiLevel = -300000,
                               .banghuiIcon = 4021,
                               .huizhangName = "龙王",
                               .huizhangUid = 7,
                               .jiangshedu = 0,
                               .guanggongmiaoLevel = 300,
                               .datingLevel = 2147483647,
                               .shangchengLevel = -1,
                               .bid = 1001,
                               .zhenpingRefreshTime = UInt64::fromValue(18446744073709551615u),
                               .zhenpingList = "{\"3\":0,\"8\":2,\"11\":0}",
                               .juanxianRecord = "{\"小明\":[2,1700000000123],\"B\":[1,300]}",
                               .canbaiCout = 3,
                               .coinBuff = 12.5,
                               .coinBuffEndTime = UInt64::fromValue(18446744073709551615u),
                               .banghuizhanBaomingTime = UInt64::fromValue(9007199254740993u),
                               .banghuizhanBattleTime = UInt64::fromValue(4294967296u),
                               .banghuizhanRewardTime = UInt64::fromValue(0u),
                               .banghuizhanDurationTime = 1001,
                               .hasBaomingBanghuizhan = 12};
// The lines follow field numbers 1 to 25. That order gives the tags used further down: bid is the
// 14th line and coin_buff the 19th. canbai_cout has no n before its t, unlike canbai_count in
// BanghuiselfdataS2C, and both spellings have to stay.
const char* const kGonghuiText = R"txt(gonggao: "明日帮会战，全员上线！"
create_time: 4294967296
xuanyan: "招收活跃玩家"
person_num: 1001
banghui_name: "龙腾四海"
banghui_level: -300000
banghui_icon: 4021
huizhang_name: "龙王"
huizhang_uid: 7
jiangshedu: 0
guanggongmiao_level: 300
dating_level: 2147483647
shangcheng_level: -1
bid: 1001
zhenping_refresh_time: 18446744073709551615
zhenping_list: "{\"3\":0,\"8\":2,\"11\":0}"
juanxian_record: "{\"小明\":[2,1700000000123],\"B\":[1,300]}"
canbai_cout: 3
coin_buff: 12.5
coin_buff_end_time: 18446744073709551615
banghuizhan_baoming_time: 9007199254740993
banghuizhan_battle_time: 4294967296
banghuizhan_reward_time: 0
banghuizhan_duration_time: 1001
has_baoming_banghuizhan: 12)txt";

// The first seven fields here and in BanghuixiangqingS2C have the same names in the same order.
// They are still separate classes with their own tables, so a change to one does not carry over to
// the other.
const msg::BanghuiliebiaoS2C kBanghuiliebiao{.bid = 4021,
                                             .personNum = 3,
                                             .banghuiName = "龙腾四海",
                                             .banghuiLevel = 0,
                                             .banghuiIcon = 300,
                                             .huizhangName = "龙王",
                                             .huizhangUid = -1};
const char* const kBanghuiliebiaoText = R"txt(bid: 4021
person_num: 3
banghui_name: "龙腾四海"
banghui_level: 0
banghui_icon: 300
huizhang_name: "龙王"
huizhang_uid: -1)txt";

// Adds createTime and xuanyan as fields 8 and 9 after the seven that it shares with the list row.
const msg::BanghuixiangqingS2C kBanghuixiangqing{.bid = 3,
                                                 .personNum = 7,
                                                 .banghuiName = "龙腾四海",
                                                 .banghuiLevel = 300,
                                                 .banghuiIcon = 2147483647,
                                                 .huizhangName = "龙王",
                                                 .huizhangUid = 1001,
                                                 .createTime = UInt64::fromValue(18446744073709551615u),
                                                 .xuanyan = "招收活跃玩家"};
const char* const kBanghuixiangqingText = R"txt(bid: 3
person_num: 7
banghui_name: "龙腾四海"
banghui_level: 300
banghui_icon: 2147483647
huizhang_name: "龙王"
huizhang_uid: 1001
create_time: 18446744073709551615
xuanyan: "招收活跃玩家")txt";

// shengqingList and banghuiDaoju hold JSON as plain strings. Their contents are not parsed by
// these tests, which is why a quoted "2" may stand beside an unquoted 1.
const msg::BanghuiselfdataS2C kBanghuiselfdata{.hisGongxian = 3,
                                               .curGongxian = 7,
                                               .shengqingList = "[3,8]",
                                               .bid = 300,
                                               .banghuiDaoju = "{\"5\":1,\"9\":\"2\"}",
                                               .juanxian = -1,
                                               .canbaiCount = 1001,
                                               .hasChuzhan = 12};
// In banghui_daoju the backslashes belong to the text form; once parsed, the value equals the
// struct's string.
const char* const kBanghuiselfdataText = R"txt(his_gongxian: 3
cur_gongxian: 7
shengqing_list: "[3,8]"
bid: 300
banghui_daoju: "{\"5\":1,\"9\":\"2\"}"
juanxian: -1
canbai_count: 1001
has_chuzhan: 12)txt";

// uid is 0 and leitaiRank is -1, so a set zero and a negative number are both covered. This part
// is compared through cases() but is not put into guildReply().
const msg::ShengqingpersionS2C kShengqingpersion{
    .uid = 0, .userName = "小明", .vipLevel = 2147483647, .leitaiRank = -1, .userLevel = 1001};
const char* const kShengqingpersionText = R"txt(uid: 0
user_name: "小明"
vip_level: 2147483647
leitai_rank: -1
user_level: 1001)txt";

// Begins with the same five fields and values as the applicant above, then adds four of its own,
// with totalGongxian as field 6.
const msg::BanghuipersionS2C kBanghuipersion{.uid = 0,
                                             .userName = "小明",
                                             .vipLevel = 2147483647,
                                             .leitaiRank = -1,
                                             .userLevel = 1001,
                                             .totalGongxian = 12,
                                             .shengyuGongxian = -300000,
                                             .zhiwei = 4021,
                                             .banghuizhanFlag = 3};
const char* const kBanghuipersionText = R"txt(uid: 0
user_name: "小明"
vip_level: 2147483647
leitai_rank: -1
user_level: 1001
total_gongxian: 12
shengyu_gongxian: -300000
zhiwei: 4021
banghuizhan_flag: 3)txt";

const std::vector<PartCase>& cases() {
    // The numbers are those of the envelope, and requests and replies count separately: 54 is
    // gonghui in the reply, while the guild chat tests use 54 for a request part. The member
    // pointer, to VossaC2SProto or VossaS2CProto, settles which envelope is meant. Single parts
    // and repeated ones such as banghuipersions are registered in the same way.
    static const std::vector<PartCase> all = {
        parttest::socialPart<msg::BanghuiInfoC2S>("BanghuiInfoC2S", 48, "banghuiInfo",
                                                  &msg::VossaC2SProto::banghuiInfo, kBanghuiInfoRequestText,
                                                  kBanghuiInfoRequest),
        parttest::socialPart<msg::BanghuiShenqingC2S>("BanghuiShenqingC2S", 50, "banghuiShenqing",
                                                      &msg::VossaC2SProto::banghuiShenqing,
                                                      kBanghuiShenqingRequestText, kBanghuiShenqingRequest),
        parttest::socialPart<msg::BanghuiTirenC2S>("BanghuiTirenC2S", 51, "banghuiTiren",
                                                   &msg::VossaC2SProto::banghuiTiren,
                                                   kBanghuiTirenRequestText, kBanghuiTirenRequest),
        parttest::socialPart<msg::BanghuiBuy>("BanghuiBuy", 52, "banghuiBuy", &msg::VossaC2SProto::banghuiBuy,
                                              kBanghuiBuyRequestText, kBanghuiBuyRequest),
        parttest::socialPart<msg::BanghuiJianshe>("BanghuiJianshe", 53, "banghuiJianshe",
                                                  &msg::VossaC2SProto::banghuiJianshe,
                                                  kBanghuiJiansheRequestText, kBanghuiJiansheRequest),
        parttest::socialPart<msg::GonghuiS2C>("GonghuiS2C", 54, "gonghui", &msg::VossaS2CProto::gonghui,
                                              kGonghuiText, kGonghui),
        parttest::socialPart<msg::BanghuiliebiaoS2C>("BanghuiliebiaoS2C", 55, "banghuiliebiaos",
                                                     &msg::VossaS2CProto::banghuiliebiaos,
                                                     kBanghuiliebiaoText, kBanghuiliebiao),
        parttest::socialPart<msg::BanghuixiangqingS2C>("BanghuixiangqingS2C", 56, "banghuixiangqing",
                                                       &msg::VossaS2CProto::banghuixiangqing,
                                                       kBanghuixiangqingText, kBanghuixiangqing),
        parttest::socialPart<msg::BanghuiselfdataS2C>("BanghuiselfdataS2C", 57, "banghuiselfdata",
                                                      &msg::VossaS2CProto::banghuiselfdata,
                                                      kBanghuiselfdataText, kBanghuiselfdata),
        parttest::socialPart<msg::ShengqingpersionS2C>("ShengqingpersionS2C", 60, "shengqingpersions",
                                                       &msg::VossaS2CProto::shengqingpersions,
                                                       kShengqingpersionText, kShengqingpersion),
        parttest::socialPart<msg::BanghuipersionS2C>("BanghuipersionS2C", 61, "banghuipersions",
                                                     &msg::VossaS2CProto::banghuipersions,
                                                     kBanghuipersionText, kBanghuipersion),
    };
    return all;
}

}  // namespace

TEST(GuildMessages, MatchProtocAndRideOnTheirEnvelopeFields) {
    // A message is covered by this run only if it has an entry in cases(); adding a constant above
    // is not enough.
    parttest::runCases(cases());
}

TEST(GuildMessages, KeepTheServersSpellingsAndNames) {
    // Rows were picked where a tidied spelling would do harm or where the number is easy to
    // mistake, and they repeat the class name because the table has to report it. Request fields
    // keep their camelCase on the wire, so both names in those rows are equal, while replies map
    // snake_case to camelCase.
    parttest::expectNames({
        {&msg::GonghuiS2C::table, "GonghuiS2C", 11, "guanggongmiao_level", "guanggongmiaoLevel"},
        {&msg::GonghuiS2C::table, "GonghuiS2C", 18, "canbai_cout", "canbaiCout"},
        {&msg::GonghuiS2C::table, "GonghuiS2C", 25, "has_baoming_banghuizhan", "hasBaomingBanghuizhan"},
        {&msg::BanghuiselfdataS2C::table, "BanghuiselfdataS2C", 3, "shengqing_list", "shengqingList"},
        {&msg::BanghuiselfdataS2C::table, "BanghuiselfdataS2C", 8, "has_chuzhan", "hasChuzhan"},
        {&msg::ShengqingpersionS2C::table, "ShengqingpersionS2C", 5, "user_level", "userLevel"},
        {&msg::BanghuipersionS2C::table, "BanghuipersionS2C", 9, "banghuizhan_flag", "banghuizhanFlag"},
        {&msg::BanghuiShenqingC2S::table, "BanghuiShenqingC2S", 3, "banghuiId", "banghuiId"},
        {&msg::BanghuiInfoC2S::table, "BanghuiInfoC2S", 5, "newpassword", "newpassword"},
        {&msg::BanghuiBuy::table, "BanghuiBuy", 1, "xid", "xid"},
        {&msg::BanghuiJianshe::table, "BanghuiJianshe", 1, "xid", "xid"},
    });

    // A field whose wire name starts with has_ gets a presence test named hasHas...
    msg::BanghuiselfdataS2C self;
    // hasChuzhan is the data member and hasHasChuzhan() the presence test. Assigning 0 makes the
    // field present, so reading the member and asking for presence give different answers here.
    self.hasChuzhan = 0;
    EXPECT_TRUE(self.hasHasChuzhan());
    self.clearHasChuzhan();
    EXPECT_FALSE(self.hasHasChuzhan());
    msg::GonghuiS2C state;
    // The same doubling applies to the guild state, whose member is hasBaomingBanghuizhan.
    state.hasBaomingBanghuizhan = 1;
    EXPECT_TRUE(state.hasHasBaomingBanghuizhan());
}

TEST(GuildMessages, RequestsHaveTheServersBytes) {
    // The leader rejects applicant 7 to guild 3: accept 0 is written, and the fields
    // stand in number order although userId is set first.
    msg::BanghuiShenqingC2S answer;
    // Assignment order leaves no trace in the struct; the encoder goes by field number, so accept
    // comes out as 0x08, userId as 0x10 and banghuiId as 0x18.
    answer.userId = 7;
    answer.accept = 0;
    answer.banghuiId = 3;
    EXPECT_EQ(proto::encode(answer), (proto::Bytes{0x08, 0x00, 0x10, 0x07, 0x18, 0x03}));

    msg::BanghuiTirenC2S expel;
    // 300 = 2 * 128 + 44. The low group 44 (0x2C) gets the continuation bit and becomes 0xAC, then
    // 2 follows. banghuiId is unset and adds nothing.
    expel.userId = 300;
    EXPECT_EQ(proto::encode(expel), (proto::Bytes{0x08, 0xAC, 0x02}));

    msg::BanghuiInfoC2S notice;
    notice.banghuiId = 12;
    notice.gonggao = "abc";
    // 0x18 is field 3 as a varint (3 * 8) and 0x32 is field 6 with a length (6 * 8 + 2). The
    // result is 7 bytes long, which is the length used in the envelope below.
    EXPECT_EQ(proto::encode(notice), (proto::Bytes{0x18, 0x0C, 0x32, 0x03, 0x61, 0x62, 0x63}));
    msg::VossaC2SProto envelope;
    envelope.banghuiInfo = notice;
    // An envelope starts with header bytes even when nothing in it has been set, so the expected
    // part is appended to them.
    proto::Bytes expected = parttest::emptyRequestHeader();
    // The part is envelope field 48: 48 * 8 + 2 = 386 = 3 * 128 + 2, so its tag takes two bytes,
    // 0x82 and 0x03. Length 7 comes next, then the bytes of the bare message.
    expected.insert(expected.end(), {0x82, 0x03, 0x07, 0x18, 0x0C, 0x32, 0x03, 0x61, 0x62, 0x63});
    EXPECT_EQ(envelope.write(), expected);
}

// Masking applies to the printed form alone. Encoding has to keep the real values, because the
// request would otherwise carry the mask in place of the password.
TEST(GuildMessages, GuildPasswordsNeverReachTheTextForm) {
    msg::VossaC2SProto envelope;
    envelope.banghuiInfo =
        msg::BanghuiInfoC2S{.banghuiId = 12, .password = "old123", .newpassword = "new456"};
    // The text is produced once from the bare message and once from the envelope, since a nested
    // message has to be masked as well. The braces form a list of strings that lives as long as
    // the loop.
    for (const std::string& text : {proto::toText(*envelope.banghuiInfo), proto::toText(envelope)}) {
        EXPECT_EQ(text.find("old123"), std::string::npos) << text;
        EXPECT_EQ(text.find("new456"), std::string::npos) << text;
        EXPECT_NE(text.find("password: \"***\""), std::string::npos) << text;
        EXPECT_NE(text.find("newpassword: \"***\""), std::string::npos) << text;
        // An ordinary field must stay readable, so hiding the whole message would fail here.
        EXPECT_NE(text.find("banghuiId: 12"), std::string::npos) << text;
    }
    // The bytes on the wire still carry the passwords.
    const proto::Bytes bytes = proto::encode(*envelope.banghuiInfo);
    // password is an optional string, so the expected value is wrapped in std::optional; the
    // comparison fails both for a wrong text and for an absent field.
    EXPECT_EQ(proto::decode<msg::BanghuiInfoC2S>(bytes).password, std::optional<std::string>("old123"));
}

TEST(GuildMessages, RepliesHaveTheServersBytes) {
    msg::GonghuiS2C state;
    state.bid = 7;
    state.coinBuff = 10.0;
    // 0x70 is field 14 as a varint (14 * 8), holding 7. The next tag is 19 * 8 + 1 = 153, written
    // as 0x99, 0x01, where wire type 1 means eight fixed bytes. 10.0 is 0x4024000000000000 as a
    // double and is sent lowest byte first, so 0x24, 0x40 come last.
    const proto::Bytes stateBytes{0x70, 0x07, 0x99, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x40};
    EXPECT_EQ(proto::encode(state), stateBytes);
    const auto decodedState = proto::decode<msg::GonghuiS2C>(stateBytes);
    EXPECT_TRUE(decodedState.hasBid() && decodedState.hasCoinBuff());
    EXPECT_EQ(decodedState.coinBuff, 10.0);
    // Fields missing from the bytes have to stay unset after decoding instead of turning into
    // present zeros or empty strings. The || makes one wrongly present field enough to fail.
    EXPECT_FALSE(decodedState.hasGonggao() || decodedState.hasDatingLevel() || decodedState.hasCreateTime());

    // A field the list row does not declare is kept and written back after field 7.
    msg::BanghuiliebiaoS2C row;
    row.bid = 5;
    row.banghuiName = "龙腾";
    // The name is field 3 (3 * 8 + 2 = 0x1A). Its length is 6, counted in bytes and not in
    // characters: each of the two characters takes three bytes in UTF-8.
    const proto::Bytes rowBytes{0x08, 0x05, 0x1A, 0x06, 0xE9, 0xBE, 0x99, 0xE8, 0x85, 0xBE};
    EXPECT_EQ(proto::encode(row), rowBytes);
    // 0xA0, 0x01 is 160 = 20 * 8, so field 20 arrives as a varint with value 42, between fields 1
    // and 3. Decoding must step over it and still read the name and then field 7, 0x38 with 9.
    const proto::Bytes arrived{0x08, 0x05, 0xA0, 0x01, 0x2A, 0x1A, 0x06, 0xE9,
                               0xBE, 0x99, 0xE8, 0x85, 0xBE, 0x38, 0x09};
    const auto decodedRow = proto::decode<msg::BanghuiliebiaoS2C>(arrived);
    // Shows that reading went on correctly after the unknown field, as huizhangUid is the last
    // thing in the input.
    EXPECT_EQ(decodedRow.huizhangUid, 9);
    EXPECT_EQ(proto::encode(decodedRow), (proto::Bytes{0x08, 0x05, 0x1A, 0x06, 0xE9, 0xBE, 0x99, 0xE8, 0x85,
                                                       0xBE, 0x38, 0x09, 0xA0, 0x01, 0x2A}));
}

namespace {

// The guild hub's reply: the guild state, the player's guild data, the members, and the
// flag that empties the applicants.
msg::VossaS2CProto guildReply() {
    // The argument names the handler whose reply is imitated; the parts are then filled in on top
    // of that successful reply.
    msg::VossaS2CProto reply = parttest::successfulReply("GetBanghuiInitHandler");
    reply.gonghui = kGonghui;
    reply.banghuiselfdata = kBanghuiselfdata;
    // The parts are not assigned in field-number order (57 comes before 56 and 55). That does not
    // affect the bytes, since the members of a struct do not record the order in which they were
    // set.
    reply.banghuixiangqing = kBanghuixiangqing;
    reply.banghuiliebiaos = {kBanghuiliebiao};
    // The second member sets two fields only, so the sample also holds an element whose remaining
    // fields are absent.
    reply.banghuipersions = {kBanghuipersion, msg::BanghuipersionS2C{.uid = 4022, .userName = "小红"}};
    // The flag goes into extrdata while shengqingpersions itself is left empty: an empty repeated
    // field writes no bytes, so the list alone could not say that it is now empty.
    reply.extrdata = msg::ExtrdataS2C{.shengqingpersionNull = 1};
    return reply;
}

}  // namespace

TEST(GuildMessages, ReplyCorpusSampleIsOurEncoding) {
    const proto::Bytes sample = parttest::replyCorpusSample("guild");
    // A change to one of the constants used in guildReply() makes this comparison fail until the
    // guild sample matches again.
    EXPECT_EQ(sample, proto::encode(guildReply()));
    EXPECT_TRUE(proto::decode<msg::VossaS2CProto>(sample) == guildReply());
}
