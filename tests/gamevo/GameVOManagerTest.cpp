/*
 * Sends whole replies through the shared store and checks which objects it creates, refills,
 * replaces or drops, and in which order the signals fire. Small builders make the message parts,
 * and a fixture resets the store around each test. Objects exist only after a first setMessage, so
 * tests merge once, then attach the log to the objects or lists they follow, and merge again. The
 * later tests cover merges that end early, through a missing key or a reset called by a listener.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "gamevo/CardVO.h"
#include "gamevo/ChatVO.h"
#include "gamevo/ExtrdataVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/HongbaoVO.h"
#include "gamevo/ItemVO.h"
#include "gamevo/MailVO.h"
#include "gamevo/MissingKeyError.h"
#include "gamevo/ModifyCode.h"
#include "gamevo/TongzhiVO.h"
#include "gamevo/UserVO.h"
#include "gamevo/VoLog.h"
#include "gamevo/ZhanyouVO.h"
#include "messages/VossaS2CProto.h"

using gamevo::GameVOManager;
using gamevotest::VoLog;
using Lines = std::vector<std::string>;
using Reply = msg::VossaS2CProto;

namespace {

// Without num the field stays absent, so a merge would leave a stored count as it is.
msg::ItemS2C item(int xid, std::optional<int> num = std::nullopt) {
    msg::ItemS2C m;
    m.xid = xid;
    if (num) m.num = *num;
    return m;
}

msg::CardS2C card(std::int64_t id, int modifyType) {
    msg::CardS2C m;
    m.id = proto::Int64::fromValue(id);
    m.modifyType = modifyType;
    return m;
}

msg::MailS2C mail(std::int64_t id) {
    msg::MailS2C m;
    m.id = proto::Int64::fromValue(id);
    return m;
}

msg::HongbaoS2C hongbao(int id) {
    msg::HongbaoS2C m;
    m.id = id;
    return m;
}

msg::TongzhiS2C notice(int id, int xid) {
    msg::TongzhiS2C m;
    m.id = id;
    m.xid = xid;
    return m;
}

// Only the user part is present; the merge treats the remaining parts as absent.
Reply withUserLevel(int level) {
    Reply r;
    r.user.emplace().userLevel = level;
    return r;
}

// Gives the keys in stored order, so a comparison checks the order of a list as well as its
// members.
template <class VO>
std::vector<std::string> keys(const gamevo::VoVector<VO>& list) {
    std::vector<std::string> out;
    for (const auto& vo : list) out.push_back(gamevotest::keyText(*vo));
    return out;
}

class GameVOManagerTest : public ::testing::Test {
protected:
    // The store is one instance for the whole process, so whatever an earlier test merged has to
    // go first.
    void SetUp() override { store.reset(); }
    // Also removes the list listeners, which write to the fixture's log, before that log is
    // destroyed.
    void TearDown() override { store.reset(); }

    // A reset drops these listeners, so a test that resets the store must call this again to keep
    // observing lists.
    void watchLists() { log.watchLists(store, gamevotest::keyText); }

    GameVOManager& store = GameVOManager::getInstance();
    VoLog log;
};

}  // namespace

TEST_F(GameVOManagerTest, NothingBeforeTheFirstMerge) {
    EXPECT_FALSE(store.hasContent());
    EXPECT_EQ(store.user(), nullptr);
    EXPECT_EQ(store.extrdata(), nullptr);
    EXPECT_EQ(store.getCardVOByid(1), nullptr);
    EXPECT_TRUE(store.cards().empty());
}

// The single objects are created by the first merge even when their parts are absent, and a later
// merge keeps the same object. A non-null pointer therefore does not mean that data has arrived;
// hasInit() tells that.
TEST_F(GameVOManagerTest, AReplyWithoutPartsCreatesUnfilledObjectsAndFiresNothing) {
    watchLists();
    store.setMessage(Reply{});
    ASSERT_NE(store.user(), nullptr);
    ASSERT_NE(store.zhanyou(), nullptr);
    EXPECT_FALSE(store.user()->hasInit());
    const auto user = store.user();
    store.setMessage(Reply{});
    EXPECT_EQ(store.user(), user);
    EXPECT_FALSE(user->hasInit());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(GameVOManagerTest, SinglePartFilledInPlaceSilentlyFirst) {
    store.setMessage(withUserLevel(3));
    const auto user = store.user();
    // Possible only after a merge, since user() is null before the first one. The object stays the
    // same across merges, so the listener remains valid.
    log.watch(*user, "user");
    EXPECT_EQ(user->userLevel(), 3);
    EXPECT_TRUE(log.lines.empty());

    store.setMessage(withUserLevel(4));
    EXPECT_EQ(store.user(), user);
    EXPECT_EQ(log.take(), (Lines{"user.userLevel:3->4", "user update"}));

    // A part that arrives without fields still counts as a fill.
    Reply bare;
    bare.user.emplace();
    store.setMessage(bare);
    EXPECT_EQ(log.take(), (Lines{"user update"}));
    store.setMessage(bare);  // absent parts: nothing
    store.setMessage(Reply{});
    // One line for two merges: the bare user part counts as a fill, the reply without the part
    // does not.
    EXPECT_EQ(log.take(), (Lines{"user update"}));

    // The first fill of a part that was present without fields only marks it.
    Reply extra;
    extra.extrdata.emplace();
    // The object has existed since the first merge, but no reply so far carried its part, so the
    // next one is its silent first fill.
    ASSERT_FALSE(store.extrdata()->hasInit());
    log.watch(*store.extrdata(), "extrdata");
    store.setMessage(extra);
    EXPECT_TRUE(store.extrdata()->hasInit());
    EXPECT_TRUE(log.take().empty());
}

TEST_F(GameVOManagerTest, ExtraDataKeepsWhatTheLastReplyCarryingAFieldBrought) {
    store.setMessage(Reply{});
    // A real that was not sent can be told from a sent 0 because it is NaN; the integer mailCount
    // reads 0 in both cases.
    EXPECT_TRUE(std::isnan(store.extrdata()->saodangFreshTime()));  // never sent: not-a-number
    EXPECT_EQ(store.extrdata()->mailCount(), 0);

    Reply withMail;
    withMail.extrdata.emplace().mailCount = 3;
    store.setMessage(withMail);
    EXPECT_TRUE(std::isnan(store.extrdata()->saodangFreshTime()));  // still not sent
    Reply withoutPart;
    Reply partWithoutMail;
    partWithoutMail.extrdata.emplace().copy = 12;
    // Two ways for mailCount to be missing: the whole part is absent, or the part is there without
    // the field. Both must leave the 3 in place.
    for (const Reply* later : {&withoutPart, &partWithoutMail}) {
        store.setMessage(*later);
        EXPECT_EQ(store.extrdata()->mailCount(), 3);
    }

    Reply withSweep;
    withSweep.extrdata.emplace().saodangFreshTime = proto::UInt64::fromValue(1700000000123ull);
    store.setMessage(withSweep);
    EXPECT_EQ(store.extrdata()->saodangFreshTime(), 1700000000123.0);
    EXPECT_EQ(store.extrdata()->mailCount(), 3);
}

// Merging goes by key. Elements not named in a reply stay, known ones are refilled in place, and
// new ones are appended.
TEST_F(GameVOManagerTest, MergedListOnlyGrows) {
    Reply first;
    first.items = {item(1, 5), item(2, 7)};
    store.setMessage(first);
    const auto two = store.getItemVOByxid(2);
    ASSERT_NE(two, nullptr);
    log.watch(*two, "item2");
    watchLists();

    Reply second;
    second.items = {item(3, 1), item(2, 9)};
    store.setMessage(second);
    // The stored order is that of first arrival, while the signal below lists the touched elements
    // in message order, [3,2]. Item 1 was not in the second reply and is missing from the signal
    // only.
    EXPECT_EQ(keys(store.items()), (Lines{"1", "2", "3"}));
    EXPECT_EQ(store.getItemVOByxid(2), two);
    EXPECT_EQ(store.getItemVOByxid(3)->num(), 1);
    EXPECT_FALSE(store.getItemVOByxid(3)->changAttr_SN.numListeners());
    EXPECT_EQ(log.take(), (Lines{"item2.num:7->9", "item2 update", "ItemVO [3,2]"}));

    // A deleted element stays in the list and is still found.
    Reply cards;
    cards.cards = {card(10, gamevo::ModifyCode::Add), card(11, gamevo::ModifyCode::Add)};
    store.setMessage(cards);
    // Delete is merely stored as modifyType. Code that walks the list has to check that value
    // itself, because the size stays 2 and the lookup still succeeds.
    cards.cards = {card(10, gamevo::ModifyCode::Delete)};
    store.setMessage(cards);
    ASSERT_EQ(store.cards().size(), 2u);
    ASSERT_NE(store.getCardVOByid(10), nullptr);
    EXPECT_EQ(store.getCardVOByid(10)->modifyType(), gamevo::ModifyCode::Delete);
    EXPECT_EQ(log.take(), (Lines{"CardVO [10,11]", "CardVO [10]"}));
}

// The second element finds the object the first one created, so the last count, 2, wins. The
// touched list has one entry per message element, which is why the key shows up twice.
TEST_F(GameVOManagerTest, AKeyTwiceInOneListFillsOneObjectTwice) {
    watchLists();
    Reply reply;
    reply.items = {item(1, 1), item(1, 2)};
    store.setMessage(reply);
    ASSERT_EQ(store.items().size(), 1u);
    EXPECT_EQ(store.items()[0]->num(), 2);
    EXPECT_EQ(log.take(), (Lines{"ItemVO [1,1]"}));
}

// A reply given up (the transport's) fills the store as a kept one does: the
// texts move into the objects, and the signals of a refill carry the old and
// new texts.
TEST_F(GameVOManagerTest, AReplyGivenUpFillsAsAKeptOne) {
    const std::string longText = "[10001,10002,10003,10004,10005,10006]";  // beyond a short string's room
    auto reply = [&](const std::string& headpic, const std::string& lanwei) {
        Reply r;
        msg::CardS2C c = card(7, gamevo::ModifyCode::Add);
        c.headpic = headpic;
        r.cards = {c, card(8, gamevo::ModifyCode::Add)};
        r.user.emplace().jieshuoLanwei = lanwei;
        return r;
    };
    const Reply kept = reply(longText, "ab");
    store.setMessage(kept);
    // The joined text forms serve as a snapshot of both objects to compare with the moved reply's
    // result.
    const std::string keptState = store.getCardVOByid(7)->toString() + store.user()->toString();

    // Without the reset the next merge would refill the existing objects instead of creating them
    // as the first one did.
    store.reset();
    Reply given = reply(longText, "ab");
    store.setMessage(std::move(given));
    EXPECT_EQ(store.getCardVOByid(7)->toString() + store.user()->toString(), keptState);
    EXPECT_EQ(store.getCardVOByid(7)->headpic(), longText);
    // The second card came without a headpic and must not pick up the text moved into the first.
    EXPECT_FALSE(store.getCardVOByid(8)->headpic().has_value());

    log.watch(*store.getCardVOByid(7), "card7");
    log.watch(*store.user(), "user");
    // A temporary is given up as well, so this covers a refill by move. The long text is the new
    // value for the user and the old value for the card, and both must reach the listeners intact.
    store.setMessage(reply("[1]", longText));
    EXPECT_EQ(log.take(), (Lines{"user.jieshuoLanwei:ab->" + longText, "user update",
                                 "card7.headpic:" + longText + "->[1]", "card7 update"}));
    EXPECT_EQ(store.getCardVOByid(7)->headpic(), "[1]");
    EXPECT_EQ(store.user()->jieshuoLanwei(), longText);
}

// Unlike a merged list, this one takes its content and order from the latest reply. Even a key
// that comes back gets a new object, so a held pointer goes stale and listeners on it do not carry
// over; callers have to look the key up again.
TEST_F(GameVOManagerTest, ReplacedListIsRebuiltWithNewObjects) {
    Reply reply;
    reply.tongzhis = {notice(1, 100), notice(2, 200)};
    store.setMessage(reply);
    const auto old = store.getTongzhiVOByid(1);
    log.watch(*old, "old");
    watchLists();

    reply.tongzhis = {notice(2, 201), notice(1, 100)};
    store.setMessage(reply);
    EXPECT_EQ(keys(store.tongzhis()), (Lines{"2", "1"}));
    EXPECT_NE(store.getTongzhiVOByid(1), old);
    EXPECT_FALSE(store.getTongzhiVOByid(1)->changAttr_SN.numListeners());
    EXPECT_EQ(store.getTongzhiVOByid(2)->xid(), 201);
    EXPECT_EQ(log.take(), (Lines{"TongzhiVO [2,1]"}));

    // An absent list keeps its content.
    store.setMessage(Reply{});
    EXPECT_EQ(keys(store.tongzhis()), (Lines{"2", "1"}));
}

TEST_F(GameVOManagerTest, FlaggedEmptyListEmptiesTheStoredList) {
    struct Case {
        const char* what;
        Lines stored;  // red packets held before the reply
        std::optional<std::vector<msg::HongbaoS2C>> hongbaos;
        Lines after;
        Lines signals;
    };
    const std::vector<Case> cases = {
        {"present and empty: emptied, no signal", {"1", "2", "3"}, std::vector<msg::HongbaoS2C>{}, {}, {}},
        {"present with two: replaced, one signal",
         {"1", "2", "3"},
         std::vector{hongbao(7), hongbao(2)},
         {"7", "2"},
         {"HongbaoVO [7,2]"}},
        {"present and empty on an empty list: nothing", {}, std::vector<msg::HongbaoS2C>{}, {}, {}},
        {"absent: kept (the dispatcher, not the store, reads the flag)",
         {"1", "2"},
         std::nullopt,
         {"1", "2"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the test, not per row, so the previous row's packets and list
        // listeners are cleared here.
        store.reset();
        Reply before;
        for (const std::string& id : c.stored) {
            // The list is created with the first id, so a row that stores nothing sends an absent
            // list, not an empty one.
            if (!before.hongbaos) before.hongbaos.emplace();
            before.hongbaos->push_back(hongbao(std::stoi(id)));
        }
        store.setMessage(before);
        // Attached after the preparing merge, so its signal does not appear among those of the
        // row.
        watchLists();

        Reply reply;
        reply.extrdata.emplace().hongbaoNull = 1;
        reply.hongbaos = c.hongbaos;
        store.setMessage(reply);
        EXPECT_EQ(keys(store.hongbaos()), c.after);
        // The lookup by key must agree with the list: id 1 is found exactly when "1" is among the
        // expected keys.
        EXPECT_EQ(store.getHongbaoVOByid(1) != nullptr,
                  std::find(c.after.begin(), c.after.end(), "1") != c.after.end());
        EXPECT_EQ(log.take(), c.signals);
    }
}

TEST_F(GameVOManagerTest, PartsTakeEffectInTableOrder) {
    Reply first = withUserLevel(1);
    first.items = {item(2, 1)};
    store.setMessage(first);
    log.watch(*store.user(), "user");
    log.watch(*store.getItemVOByxid(2), "item2");
    watchLists();
    // A listener of an early part sees the later parts of the same reply
    // still as they were.
    std::optional<bool> mailSeen;
    // The optional keeps "not called" apart from "called and no mail found", so the check against
    // false at the end also proves that the listener ran.
    store.arrayVoOP_SN.add([&](std::type_index cls, const GameVOManager::TouchedList&) {
        if (cls == typeid(gamevo::ItemVO)) mailSeen = store.getMailVOByid(70) != nullptr;
    });

    // Written in the reverse order of the table: the table decides.
    Reply reply;
    reply.mails = {mail(70)};
    reply.items = {item(2, 5), item(4, 1)};
    reply.user.emplace().userLevel = 2;
    store.setMessage(reply);
    EXPECT_EQ(log.take(), (Lines{"user.userLevel:1->2", "user update", "item2.num:1->5", "item2 update",
                                 "ItemVO [2,4]", "MailVO [70]"}));
    EXPECT_EQ(mailSeen, false);
}

// The merge applies parts as it goes and does not roll back. The user and item 1 are updated
// before the element without xid throws; item 5 and the mail are not reached. The ItemVO list
// signal is missing too, although item 1 has changed.
TEST_F(GameVOManagerTest, AListElementWithoutItsKeyStopsTheMerge) {
    Reply first;
    first.items = {item(1, 1)};
    store.setMessage(first);
    log.watch(*store.getItemVOByxid(1), "item1");
    watchLists();

    Reply reply = withUserLevel(9);
    msg::ItemS2C keyless;
    keyless.num = 3;
    reply.items = {item(1, 2), keyless, item(5, 5)};
    reply.mails = {mail(70)};
    // A plain try block is used because the text of the error is checked as well, with the key's
    // name and the class in it.
    try {
        store.setMessage(reply);
        FAIL() << "no error";
    } catch (const gamevo::MissingKeyError& e) {
        EXPECT_STREQ(e.what(), "数组数据主键缺失： xid / ItemVO");
    }
    // What came before the element stays applied; the rest is not.
    EXPECT_EQ(store.user()->userLevel(), 9);
    EXPECT_EQ(log.take(), (Lines{"item1.num:1->2", "item1 update"}));
    EXPECT_EQ(store.getItemVOByxid(5), nullptr);
    EXPECT_EQ(store.getMailVOByid(70), nullptr);
}

TEST_F(GameVOManagerTest, SixtyFourBitKeys) {
    // This is 1099511627781, whose low 32 bits are 5. A key cut to 32 bits would fall together
    // with the mail of id 5 merged next to it.
    const std::int64_t big = (1ll << 40) + 5;
    Reply reply;
    reply.mails = {mail(big), mail(5)};
    msg::ChatS2C chat;
    // 2^52 + 1 is still below 2^53, so the double used for the lookup holds it exactly.
    chat.id = proto::UInt64::fromValue((1ull << 52) + 1);
    reply.chats = {chat};
    reply.cards = {card(-3, 0)};
    store.setMessage(reply);
    ASSERT_NE(store.getMailVOByid(static_cast<double>(big)), nullptr);
    EXPECT_EQ(store.getMailVOByid(static_cast<double>(big))->id(), static_cast<double>(big));
    EXPECT_NE(store.getMailVOByid(5), store.getMailVOByid(static_cast<double>(big)));
    EXPECT_NE(store.getChatVOByid(4503599627370497.0), nullptr);
    EXPECT_NE(store.getCardVOByid(-3), nullptr);
    EXPECT_EQ(store.getMailVOByid(6), nullptr);
}

TEST_F(GameVOManagerTest, ResetClearsTheGameAndRaisesTheSession) {
    Reply reply = withUserLevel(1);
    reply.items = {item(1, 1)};
    store.setMessage(reply);
    // These pointers keep the objects alive beyond the reset, as a feature holding one would.
    const auto oldUser = store.user();
    const auto oldItem = store.getItemVOByxid(1);
    log.watch(*oldUser, "oldUser");
    log.watch(*oldItem, "oldItem");
    watchLists();
    const std::uint64_t session = store.sessionGeneration();

    store.reset();
    EXPECT_GT(store.sessionGeneration(), session);
    EXPECT_FALSE(store.hasContent());
    EXPECT_EQ(store.user(), nullptr);
    EXPECT_EQ(store.getItemVOByxid(1), nullptr);
    EXPECT_TRUE(store.items().empty());
    EXPECT_EQ(store.arrayVoOP_SN.numListeners(), 0u);
    // Objects a feature still holds are destroyed: they fire nothing more.
    oldUser->setUserLevel(5);
    // The destroyed object refuses the fill, so its count stays 1 and not 4.
    oldItem->setMessageData(item(1, 4));
    EXPECT_EQ(oldItem->num(), 1);

    // The next merge starts anew: new objects, first fills silent.
    reply.user->userLevel = 2;
    store.setMessage(reply);
    EXPECT_NE(store.user(), oldUser);
    EXPECT_NE(store.getItemVOByxid(1), oldItem);
    EXPECT_EQ(store.user()->userLevel(), 2);
    // Covers everything since watchLists(): the writes to the old objects were silent, and the new
    // merge has no listeners, since the reset removed those on the lists.
    EXPECT_TRUE(log.take().empty());

    // A reset without content still starts a new session.
    store.reset();
    const std::uint64_t empty = store.sessionGeneration();
    // The generation rises with nothing to clear, so comparing it detects a reset even between two
    // empty states.
    store.reset();
    EXPECT_GT(store.sessionGeneration(), empty);
}

// A listener may call reset() while setMessage is still running. The merge must then stop without
// an error and put nothing back into the emptied store.
TEST_F(GameVOManagerTest, AResetFromAListenerEndsTheMerge) {
    store.setMessage(Reply{});
    struct Case {
        const char* what;
        std::function<void()> hook;
    };
    const std::vector<Case> cases = {
        {"from the list signal",
         [&] {
             store.arrayVoOP_SN.add(
                 [&](std::type_index, const GameVOManager::TouchedList&) { store.reset(); });
         }},
        {"from an element's change",
         [&] {
             Reply r;
             r.items = {item(1, 1), item(2, 1)};
             store.setMessage(r);
             // Fires when item 1 is refilled, with items 2 and 3 still to come, so the reset hits
             // the middle of a list. The other case resets after the items are done but before the
             // mails.
             store.getItemVOByxid(1)->update_SN.add([&] { store.reset(); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.reset();
        store.setMessage(Reply{});
        // Installed after the reset above, which would otherwise remove the listener again.
        c.hook();
        Reply reply;
        reply.items = {item(1, 2), item(2, 2), item(3, 3)};
        reply.mails = {mail(70)};
        store.setMessage(reply);
        // Still empty after setMessage has returned: neither the remaining items nor the mail were
        // merged into the new session.
        EXPECT_FALSE(store.hasContent());
        EXPECT_TRUE(store.items().empty());
        EXPECT_EQ(store.getMailVOByid(70), nullptr);
    }
}
