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
#include "net/ErrorCode.h"
#include "net/TimerModel.h"
#include "net/support/NetFixture.h"

namespace {

using net::ErrorCode;
using net::S2CHanlder;
using nettest::replyOf;

constexpr double kStart = 1.6e12;
constexpr double kStamp = 1.7e12;

// Every signal of the dispatcher, the clock, the store and the display,
// written down as short texts in the order they happen.
class S2CHanlderTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        events.clear();
        auto& inject = lightmvc::Context::getInsance().inject();
        inject.mapSingleton<net::TimerModel>();
        clock = inject.createInstance<net::TimerModel>().get();

        S2CHanlder& d = dispatcher();
        d.initCom_SN.add([this] { events.push_back("initCom"); });
        d.message_SN.add([this](const std::string& rce) { events.push_back("message " + rce + current()); });
        d.messageMax_SN.add([this](const std::string& rce, const msg::VossaC2SProto& request) {
            events.push_back("messageMax " + rce + " code " + std::to_string(dispatcher().currentCode()) +
                             " request " + std::to_string(request.protoId));
        });
        d.Opt_Message_SN.add([this](const std::string& rce, std::int32_t code) {
            events.push_back("opt " + rce + " " + std::to_string(code) + current());
        });
        d.serverDataError_SN.add(
            [this](std::int32_t code) { events.push_back("dataError " + std::to_string(code)); });
        d.serverRestart_SN.add([this] { events.push_back("restart"); });
        d.authorError_SN.add([this] { events.push_back("author"); });
        lightmvc::Context::getInsance().coreDispatcher().addEventListener(
            core::CoreEvent::GameInitComplete, [this](rt::Event&) { events.push_back("gameInitComplete"); });
        gamevo::GameVOManager::getInstance().arrayVoOP_SN.add(
            [this](std::type_index, const gamevo::GameVOManager::TouchedList& touched) {
                events.push_back("list " + std::to_string(touched.size()) + current());
            });
        request.protoId = 10001;
    }

    S2CHanlder& dispatcher() { return S2CHanlder::instance(); }
    std::string current() const {
        const auto& name = S2CHanlder::instance().currentMessage();
        const auto& stored = gamevo::GameVOManager::getInstance().currentMessage();
        EXPECT_EQ(name, stored);
        return name ? " [" + *name + "]" : "";
    }
    void process(msg::VossaS2CProto reply) { dispatcher().processMessage(reply, request); }
    // A reply whose store update touches one list: one card.
    static msg::VossaS2CProto withCard(const std::string& rce, std::int32_t code) {
        msg::VossaS2CProto r = replyOf(rce, code, kStamp, kStart);
        msg::CardS2C card;
        card.id = proto::Int64::fromNumber(77);
        r.cards.emplace({card});
        return r;
    }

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
        EXPECT_EQ(dispatcher().currentCode(), c.code);
        EXPECT_FALSE(dispatcher().currentMessage());
    }
}

TEST_F(S2CHanlderTest, ReplyFromARestartedServerIsDroppedWhole) {
    process(withCard("GetMailHandler", 1));
    events.clear();
    process(withCard("CardSellHandler", -15));
    msg::VossaS2CProto later = withCard("CardJinhuaHandler", 1);
    later.timeStart = proto::UInt64::fromValue(static_cast<std::uint64_t>(kStart) + 1);
    later.timeStamp = proto::UInt64::fromValue(static_cast<std::uint64_t>(kStamp) + 5000);
    process(later);
    process(later);

    EXPECT_EQ(events,
              (std::vector<std::string>{"dataError -15", "opt CardSellHandler -15", "restart", "restart"}));
    EXPECT_EQ(dispatcher().serverStartRunTime(), kStart);
    EXPECT_EQ(dispatcher().currentCode(), -15);
    EXPECT_EQ(clock->serverTime(), kStamp);
}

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
        std::int32_t flag;
        bool withElements;
        std::size_t held;
    };
    const Case cases[] = {
        {"flag, no elements: emptied", 1, false, 0},
        {"flag, elements: kept", 1, true, 1},
        {"no flag, no elements: left alone", 0, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        msg::VossaS2CProto first = replyOf("BanghuiRedPacketListHandler", 1, kStamp, kStart);
        msg::HongbaoS2C a, b;
        a.id = 1;
        b.id = 2;
        first.hongbaos.emplace({a, b});
        process(first);

        msg::VossaS2CProto next = replyOf("BanghuiRedPacketListHandler", 1, kStamp, kStart);
        next.extrdata = msg::ExtrdataS2C{};
        next.extrdata->hongbaoNull = c.flag;
        if (c.withElements) next.hongbaos.emplace({a});
        process(next);
        EXPECT_EQ(gamevo::GameVOManager::getInstance().hongbaos().size(), c.held);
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
    process(withCard("GetUserInitHandler", -3));
    EXPECT_EQ(events, (std::vector<std::string>{"dataError -3", "opt GetUserInitHandler -3"}));
}

TEST_F(S2CHanlderTest, ResetKeepsOnlyTheErrorDisplay) {
    dispatcher().reset();
    process(withCard("CardSellHandler", 1));
    process(withCard("CardSellHandler", -4));
    process(withCard("CardSellHandler", -1));
    msg::VossaS2CProto restarted = withCard("CardSellHandler", 1);
    restarted.timeStart = proto::UInt64::fromValue(1);
    process(restarted);
    EXPECT_EQ(events, (std::vector<std::string>{"list 1 [CardSellHandler]", "dataError -4", "author"}));
}

}  // namespace
