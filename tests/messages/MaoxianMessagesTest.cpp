/*
 * Checks two request parts and three reply parts against protoc, against literal names and bytes,
 * and against a stored sample. requests() and replies() hold each message as protoc text and as a
 * struct, and build a fresh list on each call, so the tests share no state. The comparisons with
 * protoc come after a skip guard; the duplicate, name, byte and corpus tests run without protoc.
 */
#include <gtest/gtest.h>

#include "messages/MaoxianMessages.h"
#include "messages/PartCheck.h"

namespace {

using parttest::hex;
using parttest::part;
using Request = parttest::PartCase;
using Reply = parttest::PartCase;

// The text and the struct of a case must be edited together: with targetId 25 in one and 24 in the
// other, the encodings differ and the test fails. Designated initializers must follow the struct's
// declaration order.
std::vector<Request> requests() {
    using E = msg::VossaC2SProto;
    return {
        part("maoxian", &E::maoxian, msg::MaoxianC2S{.xid = 30105}, R"pb(xid: 30105)pb"),
        part("monvta", &E::monvta, msg::MonvtaC2S{.xid = 8, .targetId = 25}, R"pb(xid: 8 targetId: 25)pb"),
    };
}

std::vector<Reply> replies() {
    using E = msg::VossaS2CProto;
    // hasLinquReward 0 must still reach the wire because the field is set, and useRank -1 is
    // written as a ten-byte varint.
    return {
        part("maoxians", &E::maoxians,
             msg::MaoxianS2C{.tag = 5,
                             .flag = 2,
                             .currentGuanka = 30105,
                             .currentAccount = 7,
                             .jiangliType = 4,
                             .boxType = 3,
                             .itemXid = 40031},
             R"pb(tag: 5
                  flag: 2
                  current_guanka: 30105
                  current_account: 7
                  jiangli_type: 4
                  box_type: 3
                  item_xid: 40031)pb"),
        part("monv", &E::monv,
             msg::MonvS2C{.curGuankaXid = 7,
                          .resetCount = 2,
                          .hasSaodang = 3,
                          .saodangEnd = 12,
                          .saodangStart = 8,
                          .saodangTarget = 20,
                          .hasLinquReward = 0,
                          .guankaState = 1,
                          .maxGuanka = 25,
                          .useRank = -1},
             R"pb(cur_guanka_xid: 7
                  reset_count: 2
                  has_saodang: 3
                  saodang_end: 12
                  saodang_start: 8
                  saodang_target: 20
                  has_linqu_reward: 0
                  guanka_state: 1
                  max_guanka: 25
                  use_rank: -1)pb"),
        part("monvpersions", &E::monvpersions,
             msg::MonvpersionS2C{.uid = 100200,
                                 .userName = "玩家一",
                                 .userLevel = 55,
                                 .userRank = 1,
                                 .kapais = R"({"9":10305,"2":"10101"})",
                                 .monvGuanka = 42},
             R"pb(uid: 100200
                  user_name: "玩家一"
                  user_level: 55
                  user_rank: 1
                  kapais: "{\"9\":10305,\"2\":\"10101\"}"
                  monv_guanka: 42)pb"),
    };
}

// Mismatches are recorded without ending the loop, so one run reports on all the parts.
TEST(MaoxianMessages, EveryFieldMatchesProtoc) {
    SKIP_WITHOUT_PROTOC();
    for (const auto& c : requests()) parttest::expectSameAsProtoc(c);
    for (const auto& c : replies()) parttest::expectSameAsProtoc(c);
}

// All parts of one direction share an envelope, so a part on a wrong field number shows up.
// Requests and replies need separate calls because the first case decides the envelope type.
TEST(MaoxianMessages, PartsRideOnTheirEnvelopeFields) {
    SKIP_WITHOUT_PROTOC();
    parttest::expectEnvelopeSameAsProtoc(requests());
    parttest::expectEnvelopeSameAsProtoc(replies());
}

// The list is kept by hand: a new message of this family is covered only once its entry is added.
TEST(MaoxianMessages, DecodingErrorsNameTheClassField) {
    parttest::expectEveryFieldRefusedTwice({
        parttest::entry<msg::MaoxianC2S>(),
        parttest::entry<msg::MonvtaC2S>(),
        parttest::entry<msg::MaoxianS2C>(),
        parttest::entry<msg::MonvS2C>(),
        parttest::entry<msg::MonvpersionS2C>(),
    });
}

// The duplicate test derives class field names from the table's own wire names, so a spelling
// changed in both would pass there. The literals here pin number, wire name and class field.
TEST(MaoxianMessages, NamesThatBreakThePattern) {
    // `linqu` here, `lingqu` in the boss record; `account` for a count.
    parttest::expectNamed({&msg::MonvS2C::table, "MonvS2C", 7, "has_linqu_reward", "hasLinquReward"});
    parttest::expectNamed({&msg::MaoxianS2C::table, "MaoxianS2C", 4, "current_account", "currentAccount"});
    parttest::expectNamed({&msg::MonvpersionS2C::table, "MonvpersionS2C", 6, "monv_guanka", "monvGuanka"});

    // The field name itself starts with "has", hence the doubled prefix. Presence follows
    // assignment, not value: 0 counts as set until it is cleared.
    msg::MonvS2C tower;
    tower.hasLinquReward = 0;
    EXPECT_TRUE(tower.hasHasLinquReward());
    tower.clearHasLinquReward();
    EXPECT_FALSE(tower.hasHasLinquReward());
}

TEST(MaoxianMessages, RequestPartsAsBuildersFillThem) {
    struct Case {
        const char* what;
        proto::Bytes got;
        proto::Bytes want;
    };
    // A varint field's tag is its number times 8: 0x08 for field 1, 0x10 for field 2. So targetId
    // 25 gives 10 19, and the unset xid adds no bytes.
    const Case cases[] = {
        {"the required stage id is written also when 0", proto::encode(msg::MaoxianC2S{}), {0x08, 0x00}},
        {"a tower fight sets the floor alone", proto::encode(msg::MonvtaC2S{.xid = 8}), {0x08, 0x08}},
        {"a sweep start sets the target alone", proto::encode(msg::MonvtaC2S{.targetId = 25}), {0x10, 0x19}},
    };
    for (const auto& c : cases) EXPECT_EQ(hex(c.got), hex(c.want)) << c.what;
}

// Changing a value in replies() makes the stored sample stale, and it must then be written again.
TEST(MaoxianMessages, SampleReplyInTheFuzzCorpus) {
    parttest::expectCorpusSample("maoxian_reply", parttest::replyEnvelopeOf(replies()));
}

}  // namespace
