/*
 * Exercises single value objects by filling them from hand-built messages and comparing the
 * signals they fire with expected text lines. Most tests fill an object once, attach a VoLog to
 * it, then fill it again or call a setter, because the first fill fires nothing and only later
 * writes can be observed. take() hands over the lines gathered since the previous take(), so an
 * assertion covers just the steps between two calls. Later tests use the same objects for cloning,
 * destruction and text output, and check the attribute table against its message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "gamevo/CardVO.h"
#include "gamevo/ExtrdataVO.h"
#include "gamevo/ItemVO.h"
#include "gamevo/MailVO.h"
#include "gamevo/ShenmishangdianVO.h"
#include "gamevo/VoLog.h"
#include "messages/VossaS2CProto.h"

using gamevo::AttrValue;
using gamevo::BaseVo;
using gamevo::MailVO;
using gamevotest::VoLog;
using Lines = std::vector<std::string>;

namespace {

// Fields the callback leaves alone stay absent in the message, and a fill treats an absent field
// differently from one that arrives as 0 or as an empty text.
msg::MailS2C mailPart(std::function<void(msg::MailS2C&)> set) {
    msg::MailS2C m;
    set(m);
    return m;
}

}  // namespace

// The log is attached before the first fill, so the empty take() shows that the fill itself is
// silent and not merely unobserved.
TEST(BaseVo, FirstFillIsSilentLaterFillsReportEachChangeThenUpdate) {
    MailVO mail;
    VoLog log;
    log.watch(mail, "mail");

    mail.setMessageData(mailPart([](auto& m) {
        m.type = 1;
        m.title = "hello";
        m.id = proto::Int64::fromValue(5);
    }));
    EXPECT_TRUE(log.take().empty());
    EXPECT_TRUE(mail.hasInit());
    EXPECT_EQ(mail.type(), 1);
    EXPECT_EQ(mail.title(), "hello");
    EXPECT_EQ(mail.id(), 5.0);
    // Attributes no part has carried yet.
    EXPECT_EQ(mail.senderUid(), 0);
    // A real without a value is NaN, which compares unequal even to itself, so an equality check
    // could not pass here; an absent text is an empty optional instead.
    EXPECT_TRUE(std::isnan(mail.sendTime()));
    EXPECT_FALSE(mail.cotent().has_value());

    // Changes fire in the order of the attributes; an equal value and an
    // absent field fire nothing; update_SN comes last.
    mail.setMessageData(mailPart([](auto& m) {
        // Assigned first but expected last among the changes: the attribute order decides, not the
        // order in which the message was put together.
        m.modifyType = -1;
        m.type = 2;
        m.title = "hello";
        m.sendTime = proto::UInt64::fromValue(1700000000123ull);
    }));
    EXPECT_EQ(log.take(), (Lines{"mail.type:1->2", "mail.sendTime:NaN->1700000000123",
                                 "mail.modifyType:0->-1", "mail update"}));
    EXPECT_EQ(mail.id(), 5.0);

    // A message without a single field still counts as a fill, so update_SN fires with no change
    // before it.
    mail.setMessageData(msg::MailS2C{});
    EXPECT_EQ(log.take(), (Lines{"mail update"}));
}

TEST(BaseVo, SetterRuleOnALaterFill) {
    struct Case {
        const char* what;
        std::function<void(msg::MailS2C&)> first, second;
        Lines changes;
    };
    // The 64-bit rows pin how the two words are joined. (1 << 40) + 7 is 1099511627783 with a low
    // word of 7, so reading the low word alone would give the old value 7 and report no change. 1
    // << 63 read as signed would come out negative; as a power of two it fits a double exactly.
    const std::vector<Case> cases = {
        {"an int 0 that arrives overwrites",
         [](auto& m) { m.type = 3; },
         [](auto& m) { m.type = 0; },
         {"type:3->0"}},
        {"an absent int leaves the value", [](auto& m) { m.type = 3; }, [](auto&) {}, {}},
        {"an empty text that arrives is a value",
         [](auto&) {},
         [](auto& m) { m.title = ""; },
         {"title:null->"}},
        {"the same text again is no change",
         [](auto& m) { m.title = "x"; },
         [](auto& m) { m.title = "x"; },
         {}},
        {"a real never set reports NaN as old",
         [](auto&) {},
         [](auto& m) { m.sendTime = proto::UInt64::fromValue(5); },
         {"sendTime:NaN->5"}},
        {"int64 with a negative high word",
         [](auto&) {},
         [](auto& m) { m.id = proto::Int64::fromValue(-2); },
         {"id:NaN->-2"}},
        {"int64 above 2^32 uses both words",
         [](auto& m) { m.id = proto::Int64::fromValue(7); },
         [](auto& m) { m.id = proto::Int64::fromValue((1ll << 40) + 7); },
         {"id:7->1099511627783"}},
        {"fixed64 above 2^63 stays unsigned",
         [](auto&) {},
         [](auto& m) { m.sendTime = proto::UInt64::fromValue(1ull << 63); },
         {"sendTime:NaN->9223372036854775808"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MailVO mail;
        VoLog log;
        // Even a callback that sets nothing makes this the first fill. Without it the second fill
        // would be the silent one and the rows could not observe their changes.
        mail.setMessageData(mailPart(c.first));
        log.watch(mail, "m");
        mail.setMessageData(mailPart(c.second));
        Lines expected;
        for (const std::string& change : c.changes) expected.push_back("m." + change);
        // Expected after every row, including those without a change, since update_SN follows the
        // fill and not the differences.
        expected.push_back("m update");
        EXPECT_EQ(log.take(), expected);
    }
}

TEST(BaseVo, NotANumberIsUnequalToItself) {
    gamevo::ShenmishangdianVO shop;
    VoLog log;
    msg::ShenmishangdianS2C part;
    part.refreshTime = std::numeric_limits<double>::quiet_NaN();
    shop.setMessageData(part);
    log.watch(shop, "shop");
    // The very same part arrives again. The setter compares by value, and NaN differs from NaN, so
    // listeners of a real must expect a report whose old and new values look alike.
    shop.setMessageData(part);
    EXPECT_EQ(log.take(), (Lines{"shop.refreshTime:NaN->NaN", "shop update"}));
}

// Signals fire in the middle of a fill, attribute by attribute. type stands before title, so a
// listener on type that reads title gets the text of the previous fill; code that needs a
// consistent object has to wait for update_SN.
TEST(BaseVo, ChangeListenerSeesLaterAttributesStillOld) {
    MailVO mail;
    mail.setMessageData(mailPart([](auto& m) {
        m.type = 1;
        m.title = "old";
    }));
    gamevo::Text titleSeen;
    BaseVo* objectSeen = nullptr;
    mail.changAttr_SN.add([&](std::string_view name, const AttrValue&, const AttrValue&, BaseVo& vo) {
        // The title change fires the same signal a second time, so the name has to be tested or
        // that call would overwrite what was seen during the type change.
        if (name == "type") {
            titleSeen = mail.title();
            objectSeen = &vo;
        }
    });
    mail.setMessageData(mailPart([](auto& m) {
        m.type = 2;
        m.title = "new";
    }));
    EXPECT_EQ(titleSeen, "old");
    EXPECT_EQ(objectSeen, &mail);
}

TEST(BaseVo, SettersStoreSilentlyUntilTheFirstFill) {
    gamevo::ExtrdataVO extra;
    VoLog log;
    log.watch(extra, "extra");
    extra.setGuideUpgrade(1);
    EXPECT_TRUE(log.take().empty());

    msg::ExtrdataS2C part;
    part.guideUpgrade = 2;
    // The step from 1 to 2 is not reported either: a setter call does not count as a fill, so this
    // is still the first one and stays silent although a value was already stored.
    extra.setMessageData(part);
    // A feature that writes an attribute of a filled object fires like a fill.
    extra.setGuideUpgrade(0);
    // Equal to the stored value, hence no second line in the log.
    extra.setGuideUpgrade(0);
    EXPECT_EQ(log.take(), (Lines{"extra.guideUpgrade:2->0"}));
    // The field is absent here, so the locally written 0 stays and the 2 of the earlier message
    // does not come back.
    extra.setMessageData(msg::ExtrdataS2C{});
    EXPECT_EQ(extra.guideUpgrade(), 0);
}

// The copy is handed out after update_SN but holds the attributes as they were before the fill, so
// a listener can compare old and new state as a whole. It is an unfilled object without listeners.
TEST(BaseVo, UpdateCopyCarriesTheStateFromBeforeTheFill) {
    MailVO mail;
    mail.setMessageData(mailPart([](auto& m) { m.title = "before"; }));
    Lines order;
    std::vector<std::shared_ptr<BaseVo>> copies;
    mail.update_SN.add([&] { order.push_back("update"); });
    // Two listeners show that one copy is shared by all receivers of a fill: both get the same
    // pointer, so a listener that altered it would alter it for the other.
    for (int i = 0; i < 2; ++i) {
        mail.updateConpy_SN.add([&](const std::shared_ptr<BaseVo>& copy, BaseVo& vo) {
            order.push_back("copy");
            EXPECT_EQ(&vo, &mail);
            copies.push_back(copy);
        });
    }
    mail.setMessageData(mailPart([](auto& m) { m.title = "after"; }));

    EXPECT_EQ(order, (Lines{"update", "copy", "copy"}));
    // Stops the test on a wrong count, because the lines below index into the vector.
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0], copies[1]);
    const auto& copy = static_cast<const MailVO&>(*copies[0]);
    EXPECT_EQ(copy.title(), "before");
    EXPECT_FALSE(copy.hasInit());
    EXPECT_EQ(copy.changAttr_SN.numListeners(), 0u);
}

TEST(BaseVo, CloneAndCopyBack) {
    MailVO mail;
    mail.setMessageData(mailPart([](auto& m) {
        m.type = 4;
        m.title = "t";
        m.id = proto::Int64::fromValue(9);
    }));
    VoLog log;
    log.watch(mail, "mail");

    const std::shared_ptr<BaseVo> cloned = mail.clone();
    auto& copy = static_cast<MailVO&>(*cloned);
    EXPECT_EQ(copy.toString(), mail.toString());
    EXPECT_FALSE(copy.hasInit());
    // The clone carries the values but not the filled state, so these setters store silently, and
    // the original keeps its type 4.
    copy.setType(5);
    copy.setTitle(gamevo::Text{});
    EXPECT_EQ(mail.type(), 4);
    EXPECT_TRUE(log.take().empty());

    // Copying back goes through the setters of the filled object, without
    // update_SN; a real that was never set is not-a-number on both sides,
    // which counts as a change.
    mail.setCloneDataByVo(copy);
    // id is 9 on both sides and therefore missing from the list, while the two unset sendTime
    // values are reported.
    EXPECT_EQ(log.take(), (Lines{"mail.type:4->5", "mail.title:t->null", "mail.sendTime:NaN->NaN"}));
    // An object or a message of another class is refused with an exception.
    EXPECT_THROW(mail.setCloneDataByVo(gamevo::ItemVO{}), std::invalid_argument);
    EXPECT_THROW(mail.setMessageData(msg::ItemS2C{}), std::invalid_argument);
}

TEST(BaseVo, ClientAttributesStandInTheOrderAndNoFillTouchesThem) {
    using gamevo::CardVO;
    EXPECT_EQ(CardVO::Attributes(),
              (std::vector<std::string_view>{"xid", "level", "exp", "id", "modifyType", "wuqiId", "yishanId",
                                             "shoushiId", "wuxing", "skillId1", "skillId2", "skillId3",
                                             "useHeadpic", "headpic"}));
    CardVO card;
    // These slots start at -1, not at the 0 that an unset wire integer shows, so 0 must not be
    // used to test for an empty slot.
    for (std::int32_t slot : {card.wuqiId(), card.yishanId(), card.shoushiId(), card.skillId1(),
                              card.skillId2(), card.skillId3()})
        EXPECT_EQ(slot, -1);

    VoLog log;
    log.watch(card, "card");
    card.setWuqiId(31);  // unfilled: silent
    msg::CardS2C part;
    part.id = proto::Int64::fromValue(8);
    part.level = 2;
    card.setMessageData(part);
    part.level = 3;
    card.setMessageData(part);  // a later fill changes the wire attributes only
    card.setSkillId2(44);       // the client's own write on a filled card fires
    EXPECT_EQ(log.take(), (Lines{"card.level:2->3", "card update", "card.skillId2:-1->44"}));
    EXPECT_EQ(card.wuqiId(), 31);
    EXPECT_EQ(card.skillId2(), 44);

    const std::shared_ptr<BaseVo> cloned = card.clone();
    const auto& copy = static_cast<const CardVO&>(*cloned);
    EXPECT_EQ(copy.wuqiId(), 31);
    EXPECT_EQ(copy.skillId2(), 44);
    // Equal text forms show that the clone took over the client's own attributes along with those
    // from the wire.
    EXPECT_EQ(copy.toString(), card.toString());
    EXPECT_NE(card.toString().find("\n\twuqiId = 31\n\tyishanId = -1\n"), std::string::npos);
}

// The table's constructor compares the names with the message's fields in order, here xid then
// num, and skips entries marked clientOnly. Adding or moving a wire attribute on one side only
// therefore fails with a logic_error as soon as the table is built.
TEST(BaseVo, AttributeTableIsCheckedAgainstTheMessageForWireAttributesOnly) {
    const auto attr = [](std::string_view name, bool clientOnly = false) {
        gamevo::AttrInfo a;
        a.name = name;
        a.clientOnly = clientOnly;
        return a;
    };
    const auto create = []() -> std::shared_ptr<BaseVo> { return std::make_shared<gamevo::ItemVO>(); };
    const struct {
        const char* name;
        std::vector<gamevo::AttrInfo> attrs;
        bool accepted;
    } cases[] = {
        {"the message's fields", {attr("xid"), attr("num")}, true},
        {"client attributes anywhere",
         {attr("slot", true), attr("xid"), attr("extra", true), attr("num")},
         true},
        {"fields out of order", {attr("num"), attr("xid")}, false},
        {"a field missing", {attr("xid"), attr("extra", true)}, false},
        {"a wire attribute the message lacks", {attr("xid"), attr("num"), attr("extra")}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Wrapped in a lambda because the constructor does the checking; the table itself is
        // dropped at once.
        const auto build = [&] {
            gamevo::VoTable table("ItemVO", msg::ItemS2C::table(), "", create, c.attrs);
        };
        if (c.accepted)
            EXPECT_NO_THROW(build());
        else
            EXPECT_THROW(build(), std::logic_error);
    }
    // A key comes from the message, never from a client attribute.
    EXPECT_THROW(gamevo::VoTable("ItemVO", msg::ItemS2C::table(), "extra", create,
                                 {attr("xid"), attr("num"), attr("extra", true)}),
                 std::logic_error);
}

// After destory() a fill leaves the old value, so type stays 1, and setters no longer signal.
// Listeners attached before or after the call both stay quiet.
TEST(BaseVo, DestroyedObjectFiresNothingAndTakesNoFill) {
    MailVO mail;
    mail.setMessageData(mailPart([](auto& m) { m.type = 1; }));
    VoLog log;
    log.watch(mail, "mail");
    int copies = 0;
    mail.updateConpy_SN.add([&](const std::shared_ptr<BaseVo>&, BaseVo&) { ++copies; });
    mail.destory();

    mail.setMessageData(mailPart([](auto& m) { m.type = 2; }));
    EXPECT_EQ(mail.type(), 1);
    mail.setType(3);
    log.watch(mail, "again");
    mail.setType(4);
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(copies, 0);
}

// Usable means present in the message, whatever the value: 0, an empty text and an empty list all
// pass. A name the message does not know gives false and no exception.
TEST(BaseVo, JudgeAttrUsable) {
    msg::MailS2C part;
    part.type = 0;
    part.title = "";
    EXPECT_TRUE(BaseVo::judgeAttrUsable(part, "type"));
    EXPECT_TRUE(BaseVo::judgeAttrUsable(part, "title"));
    EXPECT_FALSE(BaseVo::judgeAttrUsable(part, "cotent"));
    EXPECT_FALSE(BaseVo::judgeAttrUsable(part, "noSuchField"));

    msg::VossaS2CProto reply;
    EXPECT_FALSE(BaseVo::judgeAttrUsable(reply, "items"));
    EXPECT_FALSE(BaseVo::judgeAttrUsable(reply, "user"));
    reply.items.emplace();
    reply.user.emplace();
    EXPECT_TRUE(BaseVo::judgeAttrUsable(reply, "items"));
    EXPECT_TRUE(BaseVo::judgeAttrUsable(reply, "user"));
}

// Unset values print by kind: integers as 0, texts as null, reals as NaN.
TEST(BaseVo, TextForm) {
    gamevo::ItemVO item;
    item.setXid(5);
    item.setNum(3);
    EXPECT_EQ(item.toString(), "{\n\txid = 5\n\tnum = 3\n}");

    MailVO mail;
    mail.setSendTime(1700000000123.0);
    EXPECT_EQ(mail.toString(),
              "{\n\ttype = 0\n\ttitle = null\n\tcotent = null\n\trewards = null\n\tsender = null\n"
              "\tsenderUid = 0\n\tsendTime = 1700000000123\n\tid = NaN\n\tmodifyType = 0\n}");

    // Whole reals print without a fraction, and minus zero loses its sign. 9007199254740993 is
    // 2^53 + 1, which a double cannot hold, so the literal is already rounded to 9007199254740992
    // before it is printed. At 1e21 the exponent form is used.
    const std::vector<std::pair<double, std::string>> reals = {
        {0.5, "0.5"},
        {-0.0, "0"},
        {9007199254740993.0, "9007199254740992"},
        {1e21, "1e+21"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& [value, text] : reals) EXPECT_EQ(gamevo::attrText(AttrValue(value)), text);
}
