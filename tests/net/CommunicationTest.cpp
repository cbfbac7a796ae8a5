/*
 * Follows requests from sending to their single ending: a reply, a bad status, an I/O error, a
 * time-out or a body that cannot be handled. Requests go out through the emitter, the fixture's
 * fake exchanges answer them by index, and the tests then read webTick, the open request count,
 * the display, the log and the dispatcher's signals. The virtual clock moves by frames, so
 * time-outs need no real waiting. Requests sent before the game store was reset form a group of
 * their own: they are still closed, but their outcome is kept from the game that follows.
 */
#include "net/Communication.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <stdexcept>
#include <string>
#include <utility>

#include "gamevo/GameVOManager.h"
#include "gamevo/UserVO.h"
#include "global/KWBaseData.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/ILogger.h"
#include "net/C2SEmitter.h"
#include "net/ErrorCode.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "net/support/NetFixture.h"
#include "proto/Codec.h"
#include "proto/Writer.h"

namespace {

using net::C2SEmitter;
using net::Communication;
using net::ErrorCode;
using nettest::NetTest;
using nettest::replyOf;

class CommunicationTest : public NetTest {
protected:
    // The failure texts of the error log, in order.
    std::vector<std::string> failures() const {
        // A failure text is the line of a log entry that starts with a brace: the search finds the
        // line break before it, and the copy runs from the brace to the next line break or, if
        // there is none, to the end. Entries without such a line are skipped.
        std::vector<std::string> out;
        for (const std::string& line : logAt(lightmvc::LogLevel::ERROR)) {
            const std::size_t open = line.find("\n{");
            if (open != std::string::npos)
                out.push_back(line.substr(open + 1, line.find('\n', open + 1) - open - 1));
        }
        return out;
    }
};

TEST_F(CommunicationTest, BusyIndicatorFollowsTheCountedRequests) {
    C2SEmitter::sendMessage("BuYongqiHandler", {});
    C2SEmitter::sendMessage("GetUserFlagHandler", {}, false);
    C2SEmitter::sendMessage("ItemSellHandler", {});
    EXPECT_EQ(Communication::webTick, 2);
    EXPECT_TRUE(display.waiting);

    // The count goes 2, 1, 1, 0: the first reply lowers it, the second belongs to an uncounted
    // request and changes nothing, and the I/O error of the third brings it to 0. A failure
    // therefore has to lower the count just as a reply does.
    http->reply(0, replyOf("BuYongqiHandler", 1));
    http->reply(1, replyOf("GetUserFlagHandler", 1));
    EXPECT_TRUE(display.waiting);
    http->ioError(2);
    EXPECT_EQ(Communication::webTick, 0);
    EXPECT_FALSE(display.waiting);
    EXPECT_EQ(Communication::openRequests(), 0u);
}

TEST_F(CommunicationTest, EachExchangeEndsOnceWithItsFailureText) {
    struct Case {
        const char* name;
        void (*answer)(nettest::FakeExchanges&);
        std::vector<std::string> failures;
    };
    const Case cases[] = {
        {"404, then I/O error",
         [](nettest::FakeExchanges& h) {
             // The status already ends the exchange, so the I/O error after it must add neither a
             // second failure text nor a second step down of webTick.
             h.status(0, 404);
             h.ioError(0);
         },
         {R"({"code":"102","desc":404})"}},
        {"500", [](nettest::FakeExchanges& h) { h.status(0, 500); }, {R"({"code":"102","desc":500})"}},
        {"I/O error",
         [](nettest::FakeExchanges& h) { h.ioError(0); },
         {R"({"code":"101","desc":"IOError"})"}},
        {"status 0 and 200, then the reply",
         [](nettest::FakeExchanges& h) {
             // Neither status 0 nor 200 ends the exchange; it stays open for the body that
             // follows.
             h.status(0, 0);
             h.status(0, 200);
             h.complete(0, proto::encode(replyOf("YaoqianHandler", 1)));
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is rebuilt by hand for each case, so that index 0 is this case's request and
        // the counts start afresh. Listeners have to be added after SetUp(), as they belong to the
        // new dispatcher state.
        TearDown();
        SetUp();
        int replies = 0;
        net::S2CHanlder::instance().Opt_Message_SN.add([&](const std::string&, std::int32_t) { ++replies; });
        std::vector<std::string> reported;
        Communication::failures().add([&](const std::string& req, const std::string& failure) {
            reported.push_back(req + " " + failure);
        });
        C2SEmitter::sendMessage("YaoqianHandler", {});
        c.answer(*http);

        EXPECT_EQ(failures(), c.failures);
        ASSERT_EQ(reported.size(), c.failures.size());
        // The failure signal passes on the request name next to the same text that the log holds.
        if (!reported.empty()) {
            EXPECT_EQ(reported[0], "YaoqianHandler " + c.failures[0]);
        }
        EXPECT_EQ(display.netWrong.size(), c.failures.size());
        for (std::int32_t code : display.netWrong) EXPECT_EQ(code, ErrorCode::NET_ERROR);
        // A failed exchange gives no reply signal, so exactly one of the two outcomes is seen per
        // case.
        EXPECT_EQ(replies, c.failures.empty() ? 1 : 0);
        EXPECT_EQ(Communication::webTick, 0);
        EXPECT_FALSE(display.waiting);
    }
}

TEST_F(CommunicationTest, TimeOutFailsOnTheFirstPollStrictlyAfterThirtySeconds) {
    struct Case {
        double sendAt;
        double failsAt;
    };
    // The shared poll ticks every 10 s from the first request at 0.
    const Case cases[] = {{50, 40000}, {9950, 40000}, {10000, 50000}, {10050, 50000}, {29950, 60000}};
    // Sent at 9950, a request is 20050 ms old at the 30 s poll and 30050 at the 40 s poll, where
    // it fails. Sent at 10000, it is exactly 30000 ms old at 40 s, which is not yet over the
    // limit, so it fails at 50 s.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sendAt);
        TearDown();
        SetUp();
        // This first request starts the shared poll at time 0 and is ended at once. The poll keeps
        // its rhythm afterwards, which is why the failure time of the second request depends on
        // when it was sent within a 10 s span.
        C2SEmitter::sendMessage("GetUserFlagHandler", {}, false);
        http->ioError(0);
        // The I/O error above has already reported one failure, so the time-out shows as growth
        // over this number, not as a non-empty list.
        const std::size_t before = display.netWrong.size();
        frameAfter(c.sendAt);
        C2SEmitter::sendMessage("GetMailHandler", {});
        double failedAt = -1;
        // Steps of 50 ms hit the polls at full seconds exactly. The 70 s bound ends the loop if no
        // time-out comes, and failedAt then stays -1 and fails the comparison.
        while (runtime->now() < 70000 && failedAt < 0) {
            frameAfter(50);
            if (display.netWrong.size() > before) failedAt = static_cast<double>(runtime->now());
        }
        EXPECT_EQ(failedAt, c.failsAt);
        EXPECT_EQ(failures().back(), R"({"code":"103","desc":"time out"})");
        EXPECT_EQ(Communication::webTick, 0);

        // A reply that comes after the time-out is ignored.
        int replies = 0;
        net::S2CHanlder::instance().Opt_Message_SN.add([&](const std::string&, std::int32_t) { ++replies; });
        http->reply(1, replyOf("GetMailHandler", 1));
        EXPECT_EQ(replies, 0);
    }
}

TEST_F(CommunicationTest, ReplyThatCannotBeHandledFinishesAtOnceAsADataError) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> body;
        bool listenerThrows;
    };
    msg::VossaS2CProto withUser = replyOf("GetUserInitHandler", 1);
    withUser.user = msg::UserS2C{};
    withUser.user->userLevel = 9;
    std::vector<std::uint8_t> twice = proto::encode(withUser);
    // Appending to an encoded message keeps its earlier fields intact, so the repeated part is the
    // one thing wrong with this body.
    twice.insert(twice.end(), {0x32, 0x00});  // a second, empty `user` part
    proto::Bytes noStamp;                     // rce, ret_code and time_start, but no time_stamp
    {
        proto::Writer w(noStamp);
        w.tag(1, proto::WireType::LengthDelimited);
        w.lengthDelimited("GetMailHandler");
        w.tag(2, proto::WireType::Varint);
        w.varint(1);
        w.tag(5, proto::WireType::Fixed64);
        w.fixed64(1600000000000u);
    }
    // The cut body announces five bytes for its first field and holds one. The last case has a
    // body that decodes well, so its failure comes from the listener alone.
    const Case cases[] = {
        {"a part twice", twice, false},
        {"no time_stamp", noStamp, false},
        {"a body cut short", {0x0A, 0x05, 'a'}, false},
        {"a listener throws", proto::encode(replyOf("GetMailHandler", 1)), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        std::vector<std::int32_t> dataErrors;
        int replies = 0;
        auto& dispatcher = net::S2CHanlder::instance();
        dispatcher.serverDataError_SN.add([&](std::int32_t code) { dataErrors.push_back(code); });
        dispatcher.Opt_Message_SN.add([&](const std::string&, std::int32_t) { ++replies; });
        // message_SN is raised after the store has taken the reply and before Opt_Message_SN. The
        // exception thus leaves content in the store while the reply count stays 0.
        if (c.listenerThrows)
            dispatcher.message_SN.add(
                [](const std::string&) { throw std::runtime_error("listener failed"); });

        C2SEmitter::sendMessage("GetMailHandler", {});
        http->complete(0, c.body);
        EXPECT_EQ(Communication::webTick, 0);
        EXPECT_FALSE(display.waiting);
        EXPECT_EQ(Communication::openRequests(), 0u);
        EXPECT_EQ(dataErrors, std::vector<std::int32_t>{ErrorCode::NET_ERROR});
        // The current message must be cleared on the failing path too, or later code would read a
        // reply whose handling was broken off.
        EXPECT_FALSE(dispatcher.currentMessage());
        EXPECT_EQ(replies, 0);
        // What the store took before a listener failed stays; a body that
        // does not decode, or lacks its clock, reaches nothing.
        EXPECT_EQ(gamevo::GameVOManager::getInstance().hasContent(), c.listenerThrows);
        EXPECT_EQ(logAt(lightmvc::LogLevel::ERROR).size(), 1u);

        // No false time-out follows.
        for (int i = 0; i < 50; ++i) frameAfter(1000);
        // Fifty seconds is beyond the latest poll that could fail this request, 40 s after
        // sending, so an exchange left open by mistake would have shown up by now.
        EXPECT_TRUE(display.netWrong.empty());
    }
}

TEST_F(CommunicationTest, ReplyToARequestOfAClearedGameIsNotApplied) {
    auto& inject = lightmvc::Context::getInsance().inject();
    inject.mapSingleton<net::TimerModel>();
    // The clock is mapped and created before the reply comes, so tickActive() can tell below
    // whether the stale reply reached it.
    net::TimerModel& clock = *inject.createInstance<net::TimerModel>();
    int signals = 0;
    auto& dispatcher = net::S2CHanlder::instance();
    dispatcher.Opt_Message_SN.add([&](const std::string&, std::int32_t) { ++signals; });
    dispatcher.serverRestart_SN.add([&] { ++signals; });

    C2SEmitter::sendMessage("GetUserInitHandler", {});
    // Clearing the store between sending and answering is what makes the reply stale. The exchange
    // is still closed, so webTick and openRequests() return to 0 although nothing is applied.
    gamevo::GameVOManager::getInstance().reset();
    msg::VossaS2CProto stale = replyOf("GetUserInitHandler", 1, 1.7e12, 1.6e12);
    stale.user = msg::UserS2C{};
    stale.user->userLevel = 30;
    http->reply(0, stale);

    EXPECT_EQ(signals, 0);
    EXPECT_FALSE(gamevo::GameVOManager::getInstance().user());
    EXPECT_FALSE(clock.tickActive());
    EXPECT_EQ(dispatcher.serverStartRunTime(), 0);
    EXPECT_EQ(Communication::webTick, 0);
    EXPECT_EQ(Communication::openRequests(), 0u);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const lightmvc::LogEntry& e) {
        return e.level == lightmvc::LogLevel::WARN &&
               e.text.find("of a cleared game is not applied") != std::string::npos;
    }));

    // The next session's own request is applied as usual.
    C2SEmitter::sendMessage("GetUserInitHandler", {});
    // The very same message is accepted now, since what counts is whether its request was sent
    // before or after the reset, not what the reply contains.
    http->reply(1, stale);
    EXPECT_EQ(signals, 1);
    ASSERT_TRUE(gamevo::GameVOManager::getInstance().user());
}

// A request still out when a refresh clears the game: its time-out (the
// clock moved on while the phone was away), I/O error, bad status or broken
// reply raises no failure and no error display over the game that follows.
TEST_F(CommunicationTest, FailureOfARequestOfAClearedGameIsNotReported) {
    enum class Failure { TimeOut, IoError, Status, Unreadable };
    const std::pair<const char*, Failure> cases[] = {
        {"time-out after the time away", Failure::TimeOut},
        {"I/O error", Failure::IoError},
        {"status 500", Failure::Status},
        {"unreadable reply", Failure::Unreadable},
    };
    for (const auto& [name, failure] : cases) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        // These counters watch the two signals a failure could take: the failure signal of the
        // communication and the data error signal of the dispatcher.
        int reported = 0;
        Communication::failures().add([&](const std::string&, const std::string&) { ++reported; });
        int dataErrors = 0;
        net::S2CHanlder::instance().serverDataError_SN.add([&](std::int32_t) { ++dataErrors; });
        C2SEmitter::sendMessage("GetServerNoticeHandler", {});
        gamevo::GameVOManager::getInstance().reset();
        switch (failure) {
            case Failure::TimeOut:
                // A single frame jumps 201 s ahead, far past the 30 s limit, as when the
                // application comes back from the background.
                frameAfter(201000);
                break;
            case Failure::IoError:
                http->ioError(0);
                break;
            case Failure::Status:
                http->status(0, 500);
                break;
            case Failure::Unreadable:
                http->complete(0, {0xff, 0xff, 0xff});
                break;
        }

        EXPECT_EQ(reported, 0);
        EXPECT_EQ(dataErrors, 0);
        EXPECT_TRUE(display.netWrong.empty());
        EXPECT_TRUE(failures().empty());
        EXPECT_EQ(Communication::openRequests(), 0u);
        EXPECT_EQ(Communication::webTick, 0);
        EXPECT_FALSE(display.waiting);
        // Swallowed, but a warning names it, for a log that keeps warnings and worse.
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const lightmvc::LogEntry& e) {
            return e.level == lightmvc::LogLevel::WARN &&
                   e.text.find("GetServerNoticeHandler") != std::string::npos &&
                   e.text.find("of a cleared game is not reported") != std::string::npos;
        }));

        // The next game's own request still fails as usual.
        C2SEmitter::sendMessage("GetServerNoticeHandler", {});
        // Index 1, because the swallowed exchange keeps index 0 in the fake's record. The failure
        // count of exactly 1 shows that suppression ends with the old request.
        http->ioError(1);
        EXPECT_EQ(reported, 1);
        EXPECT_EQ(display.netWrong.size(), 1u);
    }
}

TEST_F(CommunicationTest, LogLinesNameTheRequestAndMaskItsSecrets) {
    // The key is set before sending because the emitter copies it into the envelope, from where it
    // could reach the log.
    global::KWBaseData::author = "secret-auth-key";
    msg::VossaC2SProto envelope;
    envelope.banghuiInfo = msg::BanghuiInfoC2S{};
    envelope.banghuiInfo->banghuiId = 12;
    envelope.banghuiInfo->password = "guild-pass";
    C2SEmitter::sendMessage("BanghuiJiesanHandler", envelope);
    // The third argument keeps this request out of the busy count, and the fourth switches off the
    // log entry for its reply.
    C2SEmitter::sendMessage("GetUserFlagHandler", {}, false, false);
    http->reply(0, replyOf("BanghuiJiesanHandler", 1));
    http->reply(1, replyOf("GetUserFlagHandler", 1));

    // Ordinary traffic is logged at level FATAL, in the order request, request, reply.
    const std::vector<std::string> fatal = logAt(lightmvc::LogLevel::FATAL);
    ASSERT_EQ(fatal.size(), 3u);  // two requests, one reply: the second asked for no reply log
    const std::string stars(95, '*');
    // rfind() with start position 0 can match at the very beginning only, which makes this a test
    // for a prefix.
    EXPECT_EQ(fatal[0].rfind("\n" + stars + "\n 发送协议：req:BanghuiJiesanHandler\tid:10001\tlength:", 0),
              0u);
    for (const std::string& line : fatal) {
        EXPECT_EQ(line.find("secret-auth-key"), std::string::npos) << line;
        EXPECT_EQ(line.find("guild-pass"), std::string::npos) << line;
    }
    // Masking must spare the harmless fields around a secret, or the log would lose its use.
    EXPECT_NE(fatal[0].find("banghuiId: 12"), std::string::npos) << fatal[0];
    EXPECT_NE(fatal[1].find("req:GetUserFlagHandler\tid:10002"), std::string::npos);
    EXPECT_NE(fatal[2].find("  接受消息 rce:BanghuiJiesanHandler\tcode:1\t"), std::string::npos);
}

TEST_F(CommunicationTest, LogEntriesStayShortWhateverTheServerSends) {
    msg::VossaC2SProto envelope;
    envelope.chat = msg::ChatC2S{};
    // One mebibyte of text in the request and again in the reply, plus 50000 cards, makes entries
    // that would be huge without a cut.
    envelope.chat->info = std::string(1 << 20, 'c');
    C2SEmitter::sendMessage("ChatHandler", envelope);
    msg::VossaS2CProto reply = replyOf("ChatHandler", 1);
    reply.extr = std::string(1 << 20, 'e');
    reply.user = msg::UserS2C{};
    reply.user->userLevel = 7;
    reply.cards.emplace();
    for (int i = 0; i < 50000; ++i) {
        msg::CardS2C card;
        card.id = proto::Int64::fromNumber(1000 + i);
        card.xid = 101;
        reply.cards->push_back(card);
    }
    // emplace(2) makes a list of two default items, which the summary below reports as "items 2".
    reply.items.emplace(2);
    http->reply(0, reply);

    const std::vector<std::string> fatal = logAt(lightmvc::LogLevel::FATAL);
    ASSERT_EQ(fatal.size(), 2u);
    for (const std::string& entry : fatal) {
        // The bound depends on the logging limit and not on the message size: three cut texts at
        // most, plus 1000 bytes for the frame around them.
        EXPECT_LT(entry.size(), 3 * Communication::logTextBytes + 1000);
        EXPECT_NE(entry.find("…"), std::string::npos) << "a cut is marked";
    }
    const std::string& entry = fatal[1];
    EXPECT_NE(entry.find("  接受消息 rce:ChatHandler\tcode:1\tlength:"), std::string::npos);
    // The summary counts the whole lists, so the log still tells how much came even though the
    // printed fields stop at the cut.
    EXPECT_NE(entry.find("parts: user; lists: cards 50000, items 2"), std::string::npos)
        << entry.substr(0, 600);
    EXPECT_NE(entry.find("cards {"), std::string::npos) << "the first fields are printed";
}

TEST_F(CommunicationTest, IoErrorTextIsLoggedBesideTheFailure) {
    C2SEmitter::sendMessage("GetMailHandler", {});
    // The transport's own words go into a warning, while the failure text passed on keeps its
    // fixed form, which callers can compare.
    http->post(0).handlers.onIOError("Stream Error: answer larger than the limit of 4194304 bytes");
    const std::vector<std::string> warnings = logAt(lightmvc::LogLevel::WARN);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("GetMailHandler"), std::string::npos);
    EXPECT_NE(warnings[0].find("answer larger than the limit of 4194304 bytes"), std::string::npos);
    EXPECT_EQ(failures(), std::vector<std::string>{R"({"code":"101","desc":"IOError"})"});
}

TEST_F(CommunicationTest, RequestWithoutAGameServerAddressFailsAtOnce) {
    // Resetting the configuration removes the game server address. No answer is scripted and no
    // frame runs, so the failure has to come from inside sendMessage(), and the busy count it
    // raised must be back at 0 when the call returns.
    global::UrlConfig::reset();
    C2SEmitter::sendMessage("GetUserInitHandler", {});
    EXPECT_EQ(failures(), std::vector<std::string>{R"({"code":"101","desc":"IOError"})"});
    EXPECT_EQ(display.netWrong.size(), 1u);
    EXPECT_EQ(Communication::webTick, 0);
    EXPECT_FALSE(display.waiting);
}

}  // namespace
