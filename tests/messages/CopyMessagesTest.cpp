/*
 * Checks the stage, chest, story and count-reset parts in both directions. The sample lists drive
 * the comparisons with protoc, first as bare messages and then inside their envelopes, and
 * replies() also supplies the corpus envelope. The byte test covers what the lists do not: a
 * required id left at its default still goes out as 0.
 */
#include <gtest/gtest.h>

#include "messages/CopyMessages.h"
#include "messages/PartCheck.h"

namespace {

using parttest::hex;
using parttest::part;
using Request = parttest::PartCase;
using Reply = parttest::PartCase;

std::vector<Request> requests() {
    using E = msg::VossaC2SProto;
    // 2147483648 does not fit a 32-bit int, so the smallest value is written as -2147483647 - 1,
    // which stays within int at each step. The text form can spell it directly.
    return {
        part("copy", &E::copy, msg::CopyC2S{.xid = 1001}, R"pb(xid: 1001)pb"),
        part("copyBox", &E::copyBox, msg::CopyBoxC2S{.boxId = -2147483647 - 1}, R"pb(boxId: -2147483648)pb"),
        part("copyStory", &E::copyStory, msg::CopyStoryC2S{.copyXid = 1010}, R"pb(copyXid: 1010)pb"),
        part("clearCopyCount", &E::clearCopyCount, msg::ClearCopyCount{.copyXid = 2003},
             R"pb(copyXid: 2003)pb"),
    };
}

std::vector<Reply> replies() {
    using E = msg::VossaS2CProto;
    // modifyType is 0 in the first reply and -1 in the second, so both a set zero and a negative
    // value are compared with protoc.
    return {
        part("copys", &E::copys,
             msg::CopyS2C{.xid = 1010,
                          .count = 3,
                          .status = 1,
                          .modifyType = 0,
                          .dropCard = 2,
                          .dropItem = 4,
                          .dropCash = 6,
                          .dropCollectItems = "[5,99]"},
             R"pb(xid: 1010
                  count: 3
                  status: 1
                  modify_type: 0
                  drop_card: 2
                  drop_item: 4
                  drop_cash: 6
                  drop_collect_items: "[5,99]")pb"),
        part("copyboxs", &E::copyboxs, msg::CopyboxS2C{.id = 12, .modifyType = -1},
             R"pb(id: 12 modify_type: -1)pb"),
    };
}

TEST(CopyMessages, EveryFieldMatchesProtoc) {
    SKIP_WITHOUT_PROTOC();
    for (const auto& c : requests()) parttest::expectSameAsProtoc(c);
    for (const auto& c : replies()) parttest::expectSameAsProtoc(c);
}

TEST(CopyMessages, PartsRideOnTheirEnvelopeFields) {
    SKIP_WITHOUT_PROTOC();
    parttest::expectEnvelopeSameAsProtoc(requests());
    parttest::expectEnvelopeSameAsProtoc(replies());
}

TEST(CopyMessages, DecodingErrorsNameTheClassField) {
    parttest::expectEveryFieldRefusedTwice({
        parttest::entry<msg::CopyC2S>(),
        parttest::entry<msg::CopyBoxC2S>(),
        parttest::entry<msg::CopyStoryC2S>(),
        parttest::entry<msg::ClearCopyCount>(),
        parttest::entry<msg::CopyS2C>(),
        parttest::entry<msg::CopyboxS2C>(),
    });
}

// Names are matched by exact spelling and letter case, so tidying a class or field name breaks
// this test even when the bytes stay the same.
TEST(CopyMessages, NamesThatBreakThePattern) {
    // No C2S suffix; and the chest is `CopyBox` in the request, `Copybox` in the reply.
    parttest::expectNamed({&msg::ClearCopyCount::table, "ClearCopyCount", 1, "copyXid", "copyXid"});
    parttest::expectNamed({&msg::CopyBoxC2S::table, "CopyBoxC2S", 1, "boxId", "boxId"});
    parttest::expectNamed({&msg::CopyboxS2C::table, "CopyboxS2C", 2, "modify_type", "modifyType"});
    parttest::expectNamed({&msg::CopyS2C::table, "CopyS2C", 8, "drop_collect_items", "dropCollectItems"});

    msg::VossaC2SProto request;
    // emplace() returns the new message, so its field can be set in the same statement.
    request.clearCopyCount.emplace().copyXid = 1;
    EXPECT_TRUE(request.hasClearCopyCount());
    // The part's own name starts with clear, hence the doubled word: clearClearCopyCount() removes
    // the clearCopyCount part.
    request.clearClearCopyCount();
    EXPECT_FALSE(request.hasClearCopyCount());
}

TEST(CopyMessages, RequiredStageIdsAreAlwaysWritten) {
    struct Case {
        const char* what;
        proto::Bytes got;
        proto::Bytes want;
    };
    // The first three requests set nothing and still give tag 0x08 with value 0. In the last, 1001
    // = 7 * 128 + 105: the low group 105 (0x69) gets the continuation bit and becomes 0xe9, and 7
    // follows.
    const Case cases[] = {
        {"a fight", proto::encode(msg::CopyC2S{}), {0x08, 0x00}},
        {"a chest", proto::encode(msg::CopyBoxC2S{}), {0x08, 0x00}},
        {"a story", proto::encode(msg::CopyStoryC2S{}), {0x08, 0x00}},
        {"a count reset", proto::encode(msg::ClearCopyCount{.copyXid = 1001}), {0x08, 0xe9, 0x07}},
    };
    for (const auto& c : cases) EXPECT_EQ(hex(c.got), hex(c.want)) << c.what;
}

TEST(CopyMessages, SampleReplyInTheFuzzCorpus) {
    // The stored copy_reply sample has to follow the values in replies().
    parttest::expectCorpusSample("copy_reply", parttest::replyEnvelopeOf(replies()));
}

}  // namespace
