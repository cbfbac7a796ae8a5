/*
 * Feeds hand-built replies to the S2CHanlder singleton and checks what it signals, in which order,
 * and what reaches the clock, the card and hongbao store and the display. The fixture turns
 * signals into short texts in one events list, so a single comparison covers both content and
 * order. The order the tests pin down is restart check, result code, author error, clock, store,
 * then the message signals. Table tests rerun TearDown and SetUp per case because the dispatcher
 * and store are shared state. The window tests bind a real mediator to check that it may close
 * itself while a signal is being sent.
 */
#include "net/S2CHanlder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/CoreEvent.h"
#include "gamevo/CardVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/HongbaoVO.h"
#include "lightmvc/Context.h"
#include "lightmvc/Mediator.h"
#include "lightmvc/ViewAssemble.h"
#include "net/ErrorCode.h"
#include "net/MissingTimeError.h"
#include "net/TimerModel.h"
#include "net/support/NetFixture.h"

namespace {

using net::ErrorCode;
using net::S2CHanlder;
using nettest::replyOf;

// Server start time and reply time used by default. They differ, so a mix-up of the two fields
// would show in a check.
constexpr double kStart = 1.6e12;
constexpr double kStamp = 1.7e12;

// Every signal of the dispatcher, the clock, the store and the display,
// written down as short texts in the order they happen.
class S2CHanlderTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // Needed because table tests call SetUp again on the same fixture object, which still
        // holds the texts of the previous case.
        events.clear();
        auto& inject = lightmvc::Context::getInsance().inject();
        inject.mapSingleton<net::TimerModel>();
        clock = inject.createInstance<net::TimerModel>().get();

        S2CHanlder& d = dispatcher();
        d.initCom_SN.add([this] { events.push_back("initCom"); });
        // The suffix from current() shows whether a message is still marked as being handled when
        // the signal is sent.
        d.message_SN.add([this](const std::string& rce) { events.push_back("message " + rce + current()); });
        d.messageMax_SN.add([this](const std::string& rce, const msg::VossaC2SProto& sent) {
            events.push_back("messageMax " + rce + " code " + std::to_string(dispatcher().currentCode()) +
                             " request " + std::to_string(sent.protoId));
        });
        // Expected texts for this signal have no bracketed name: the current message is already
        // cleared when it goes out.
        d.Opt_Message_SN.add([this](const std::string& rce, std::int32_t code) {
            events.push_back("opt " + rce + " " + std::to_string(code) + current());
        });
        d.serverDataError_SN.add(
            [this](std::int32_t code) { events.push_back("dataError " + std::to_string(code)); });
        d.serverRestart_SN.add([this] { events.push_back("restart"); });
        d.authorError_SN.add([this] { events.push_back("author"); });
        lightmvc::Context::getInsance().coreDispatcher().addEventListener(
            core::CoreEvent::GameInitComplete, [this](rt::Event&) { events.push_back("gameInitComplete"); });
        // Notes how many lists an update touched, not how many elements they hold. One reply with
        // two hongbaos would still be "list 1".
        gamevo::GameVOManager::getInstance().arrayVoOP_SN.add(
            [this](std::type_index, const gamevo::GameVOManager::TouchedList& touched) {
                events.push_back("list " + std::to_string(touched.size()) + current());
            });
        // Shows up as "request 10001" in messageMax texts, proving that the request is handed on
        // along with its reply.
        request.protoId = 10001;
    }

    S2CHanlder& dispatcher() { return S2CHanlder::instance(); }
    // Returns the handled message in brackets, or nothing if there is none. It also checks that
    // the dispatcher and the store agree on that name, so most recorded signals test this as a
    // side effect.
    std::string current() const {
        const auto& name = S2CHanlder::instance().currentMessage();
        const auto& stored = gamevo::GameVOManager::getInstance().currentMessage();
        EXPECT_EQ(name, stored);
        return name ? " [" + *name + "]" : "";
    }
    // Takes the reply by value, so a test can process the same object twice whatever
    // processMessage does to its argument.
    void process(msg::VossaS2CProto reply) { dispatcher().processMessage(reply, request); }
    // A reply whose store update touches one list: one card.
    static msg::VossaS2CProto withCard(const std::string& rce, std::int32_t code) {
        msg::VossaS2CProto r = replyOf(rce, code, kStamp, kStart);
        msg::CardS2C card;
        card.id = proto::Int64::fromNumber(77);
        r.cards.emplace({card});
        return r;
    }

    // Not owned by the fixture; each SetUp fetches it anew.
    net::TimerModel* clock = nullptr;
    msg::VossaC2SProto request;
    std::vector<std::string> events;
};

TEST_F(S2CHanlderTest, ResultCodeDecidesWhatHappens) {
    using Events = std::vector<std::string>;
    struct Case {
        std::int32_t code;
        Events events;
        bool clockSet;
        bool applied;
        int reloads;
    };
    // Codes 1 and 5005 take the full path: store first, then the three message signals. Codes 0
    // and -15 set the clock but leave the store alone and report a data error. AUTHKEY_WRONG and
    // HUODONG_XML_ERROR stop before the clock, the latter with a reload and no signal.
    const Case cases[] = {
        {1,
         {"list 1 [CardSellHandler]", "message CardSellHandler [CardSellHandler]",
          "messageMax CardSellHandler code 1 request 10001", "opt CardSellHandler 1"},
         true,
         true,
         0},
        {ErrorCode::PROMOTER_REWARD_CANNOT_GET,
         {"list 1 [CardSellHandler]", "message CardSellHandler [CardSellHandler]",
          "messageMax CardSellHandler code 5005 request 10001", "opt CardSellHandler 5005"},
         true,
         true,
         0},
        {0, {"dataError 0", "opt CardSellHandler 0"}, true, false, 0},
        {ErrorCode::HANDLE_FAILED, {"dataError -15", "opt CardSellHandler -15"}, true, false, 0},
        {ErrorCode::AUTHKEY_WRONG, {"author"}, false, false, 0},
        {ErrorCode::HUODONG_XML_ERROR, {}, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The framework has already run SetUp once before the body, so each round tears down
        // first. The last SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        process(withCard("CardSellHandler", c.code));
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(clock->tickActive(), c.clockSet);
        if (c.clockSet) {
            EXPECT_EQ(clock->serverTime(), kStamp);
        }
        EXPECT_EQ(gamevo::GameVOManager::getInstance().cards().size(), c.applied ? 1u : 0u);
        EXPECT_EQ(display.reloads, c.reloads);
        // The code outlives the handling, while the name of the message does not.
        EXPECT_EQ(dispatcher().currentCode(), c.code);
        EXPECT_FALSE(dispatcher().currentMessage());
    }
}

TEST_F(S2CHanlderTest, ReplyFromARestartedServerIsDroppedWhole) {
    process(withCard("GetMailHandler", 1));
    events.clear();
    // An error reply from the same server run leaves -15 as current code, a value that the dropped
    // replies below would visibly overwrite.
    process(withCard("CardSellHandler", -15));
    msg::VossaS2CProto later = withCard("CardJinhuaHandler", 1);
    // A start time just 1 higher is enough to count as a restart. The time stamp is moved as well,
    // to show that the clock ignores a dropped reply.
    later.timeStart = proto::UInt64::fromValue(static_cast<std::uint64_t>(kStart) + 1);
    later.timeStamp = proto::UInt64::fromValue(static_cast<std::uint64_t>(kStamp) + 5000);
    process(later);
    // The new start time is not adopted, so the same reply is dropped a second time and signals
    // the restart again.
    process(later);

    EXPECT_EQ(events,
              (std::vector<std::string>{"dataError -15", "opt CardSellHandler -15", "restart", "restart"}));
    EXPECT_EQ(dispatcher().serverStartRunTime(), kStart);
    EXPECT_EQ(dispatcher().currentCode(), -15);
    EXPECT_EQ(clock->serverTime(), kStamp);
}

// The first zero leaves the start time unknown, so the second reply can set it without a restart.
// Once it is known, a zero differs from it like any other value, and the third reply is dropped.
TEST_F(S2CHanlderTest, StartTimeOfZeroCountsAsUnknown) {
    process(replyOf("GetMailHandler", 1, kStamp, 0));
    process(replyOf("GetMailHandler", 1, kStamp, kStart));
    process(replyOf("GetMailHandler", 1, kStamp, 0));
    EXPECT_EQ(dispatcher().serverStartRunTime(), kStart);
    EXPECT_EQ(events,
              (std::vector<std::string>{
                  "message GetMailHandler [GetMailHandler]", "messageMax GetMailHandler code 1 request 10001",
                  "opt GetMailHandler 1", "message GetMailHandler [GetMailHandler]",
                  "messageMax GetMailHandler code 1 request 10001", "opt GetMailHandler 1", "restart"}));
}

TEST_F(S2CHanlderTest, FlaggedAbsentListBecomesEmpty) {
    struct Case {
        const char* name;
        int storedBefore;
        std::int32_t flag;
        bool withElements;
        std::size_t held;
        std::vector<std::string> listSignals;  // of the flagged reply
    };
    const Case cases[] = {
        {"flag, no elements: emptied", 2, 1, false, 0, {}},
        {"flag, elements: kept", 2, 1, true, 1, {"list 1 [BanghuiRedPacketListHandler]"}},
        {"no flag, no elements: left alone", 2, 0, false, 2, {}},
        {"flag on a list already empty: nothing", 0, 1, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        msg::VossaS2CProto first = replyOf("BanghuiRedPacketListHandler", 1, kStamp, kStart);
        msg::HongbaoS2C a, b;
        a.id = 1;
        b.id = 2;
        // With nothing to store, the field stays absent rather than being sent as an empty list.
        if (c.storedBefore > 0) first.hongbaos.emplace({a, b});
        process(first);
        events.clear();

        msg::VossaS2CProto next = replyOf("BanghuiRedPacketListHandler", 1, kStamp, kStart);
        next.extrdata = msg::ExtrdataS2C{};
        next.extrdata->hongbaoNull = c.flag;
        if (c.withElements) next.hongbaos.emplace({a});
        process(next);
        EXPECT_EQ(gamevo::GameVOManager::getInstance().hongbaos().size(), c.held);
        std::vector<std::string> listSignals;
        // Keeps the list signals only, as the message signals also go out for these replies.
        for (const std::string& e : events)
            if (e.rfind("list ", 0) == 0) listSignals.push_back(e);
        EXPECT_EQ(listSignals, c.listSignals);
    }
}

TEST_F(S2CHanlderTest, ReplyWithoutOneOfItsTimesStopsAtThatStep) {
    struct Case {
        const char* name;
        bool withStart;
        std::int32_t code;
        std::vector<std::string> events;  // before the stop
        std::int32_t currentCode;
    };
    const Case cases[] = {
        {"no time_start: before the restart check", false, 1, {}, 3},
        {"no time_stamp: before the clock", true, 1, {}, 1},
        {"no time_stamp on an error reply: before the clock", true, -15, {}, -15},
        {"no time_stamp on -1: the author error comes first", true, ErrorCode::AUTHKEY_WRONG, {"author"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Sets a known start time, clock and code 3, so that anything the incomplete reply changes
        // can be told apart.
        process(replyOf("GetMailHandler", 3, kStamp, kStart));
        events.clear();

        msg::VossaS2CProto reply;  // header fields set one by one: the times only when named
        reply.rce = "CardSellHandler";
        reply.retCode = c.code;
        if (c.withStart) reply.timeStart = proto::UInt64::fromValue(static_cast<std::uint64_t>(kStart));
        msg::CardS2C card;
        card.id = proto::Int64::fromNumber(77);
        reply.cards.emplace({card});
        // This code ends the handling before the time stamp is read, so its absence raises no
        // exception.
        if (c.code == ErrorCode::AUTHKEY_WRONG) {
            process(reply);
        } else {
            EXPECT_THROW(process(reply), net::MissingTimeError);
        }
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(clock->serverTime(), kStamp);  // never set to 0
        EXPECT_TRUE(gamevo::GameVOManager::getInstance().cards().empty());
        EXPECT_EQ(dispatcher().currentCode(), c.currentCode);
        EXPECT_EQ(dispatcher().serverStartRunTime(), kStart);  // not taken for a restart
    }
    // The start time is not learnt from a reply that lacks it either.
    TearDown();
    SetUp();
    msg::VossaS2CProto first;
    first.rce = "GetUserInitHandler";
    first.retCode = 1;
    EXPECT_THROW(process(first), net::MissingTimeError);
    EXPECT_EQ(dispatcher().serverStartRunTime(), 0);
    process(replyOf("GetMailHandler", 1, kStamp, kStart));
    EXPECT_EQ(dispatcher().serverStartRunTime(), kStart);
}

// A window whose mediator closes it on the answer to its request, from
// message_SN or from Opt_Message_SN, and then reads its own members.
struct ReplyWindow : rt::EventDispatcher {
    void close() { lightmvc::ViewAssemble::unBindMediator(*this); }
};
// Created by the mediator map, not by the test, so its choice of signal and its notes are static.
// The notes can then be read after the mediator is gone.
struct MDI_Reply : lightmvc::Mediator {
    static void declareInjections(lightmvc::InjectDecl<MDI_Reply>& d) { d.field("view", &MDI_Reply::view); }
    void initialize(const std::any&) override {
        S2CHanlder& d = S2CHanlder::instance();
        if (onOpt)
            addSignalListener(d.Opt_Message_SN, &MDI_Reply::onOptMessage);
        else
            addSignalListener(d.message_SN, &MDI_Reply::onMessage);
    }
    void onMessage(const std::string& rce) { closeAndNote("message " + rce); }
    void onOptMessage(const std::string& rce, std::int32_t code) {
        closeAndNote("opt " + rce + " " + std::to_string(code));
    }
    void closeAndNote(const std::string& what) {
        // Unbinds this mediator while its own handler is still running. The object has to stay
        // alive until the handler returns, because the next line reads view, which is null by then
        // and adds " closed" to the note.
        view->close();
        notes.push_back(what + (view ? "" : " closed"));
    }
    ReplyWindow* view = nullptr;
    static inline bool onOpt = false;
    static inline std::vector<std::string> notes;
};

TEST_F(S2CHanlderTest, MediatorClosingItsWindowFromAReplySignalOutlivesTheHandler) {
    lightmvc::Context::getInsance().mediatorMap().map<ReplyWindow, MDI_Reply>();
    const struct {
        bool onOpt;
        const char* note;
    } cases[] = {{false, "message BuyHandler closed"}, {true, "opt BuyHandler 1 closed"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        // Must be set before bindMediator, as initialize() reads it to pick the signal to listen
        // to.
        MDI_Reply::onOpt = c.onOpt;
        MDI_Reply::notes.clear();
        ReplyWindow window;
        lightmvc::ViewAssemble::bindMediator(window);
        process(replyOf("BuyHandler", 1, kStamp, kStart));
        process(replyOf("BuyHandler", 1, kStamp, kStart));  // reaches no mediator now
        EXPECT_EQ(MDI_Reply::notes, std::vector<std::string>{c.note});
        // After closing, the injector no longer hands out the mediator, and just the fixture's
        // listener is left on each signal.
        EXPECT_EQ(lightmvc::Context::getInjectInstance<MDI_Reply>(), nullptr);
        EXPECT_EQ(dispatcher().message_SN.numListeners(), 1u);  // the fixture's own
        EXPECT_EQ(dispatcher().Opt_Message_SN.numListeners(), 1u);
    }
}

TEST_F(S2CHanlderTest, InitReplyFillsTheStoreThenStartsTheGame) {
    // A model's init hook that listens for replies hears the init reply itself.
    dispatcher().initCom_SN.addOnce([this] {
        dispatcher().message_SN.add(
            [this](const std::string& rce) { events.push_back("hook heard " + rce); });
    });
    msg::VossaS2CProto init = withCard("GetUserInitHandler", 1);
    process(init);

    EXPECT_EQ(events, (std::vector<std::string>{
                          "list 1 [GetUserInitHandler]", "initCom", "gameInitComplete",
                          "message GetUserInitHandler [GetUserInitHandler]", "hook heard GetUserInitHandler",
                          "messageMax GetUserInitHandler code 1 request 10001", "opt GetUserInitHandler 1"}));
    EXPECT_EQ(logAt(lightmvc::LogLevel::INFO), std::vector<std::string>{"Handle GetUserInitHandler : 0"});

    events.clear();
    // An init reply with an error code does not start the game again: neither initCom nor
    // gameInitComplete follows.
    process(withCard("GetUserInitHandler", -3));
    EXPECT_EQ(events, (std::vector<std::string>{"dataError -3", "opt GetUserInitHandler -3"}));
}

TEST_F(S2CHanlderTest, ResetKeepsOnlyTheErrorDisplay) {
    // Drops the listeners of message_SN, messageMax_SN, Opt_Message_SN and serverRestart_SN, but
    // keeps those for data and author errors. The list text remains too, because it comes from the
    // store's signal and not from the dispatcher.
    dispatcher().reset();
    process(withCard("CardSellHandler", 1));
    process(withCard("CardSellHandler", -4));
    process(withCard("CardSellHandler", -1));
    msg::VossaS2CProto restarted = withCard("CardSellHandler", 1);
    // A different start time makes this a restart. The reply is dropped without a trace in events,
    // since nobody listens for the restart any more.
    restarted.timeStart = proto::UInt64::fromValue(1);
    process(restarted);
    EXPECT_EQ(events, (std::vector<std::string>{"list 1 [CardSellHandler]", "dataError -4", "author"}));
}

}  // namespace
