// The player model's automatic courage and war-flag refresh on the server
// clock's second, with the transport answered by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "gamevo/UserVO.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/support/FakeExchange.h"
#include "runtime/Runtime.h"

namespace {

using models::UserModel;
using net::C2SEmitter;

constexpr double kNow = 1700000000000;

// The members are public because the failure cases reach them through a plain reference to this
// class from inside a test, which protected access would not allow.
class UserModelRefreshTest : public models::test::ModelFixture {
public:
    void SetUp() override {
        runtime = std::make_unique<rt::Runtime>();
        lightmvc::Context::reset();
        net::Communication::reset();
        C2SEmitter::reset();
        global::UrlConfig::reset();
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        ModelFixture::SetUp();
        exchanges = std::make_unique<nettest::FakeExchanges>();
        clockAt(kNow);
        // The model is built directly instead of through the model map, so the fixture owns it and
        // must call destory() before releasing it.
        model = std::make_unique<UserModel>();
        // Set again here because some tests run SetUp once per case on the same object, where the
        // member initializer does not run a second time.
        fresh = 0;
        model->yongqiFreshSN.add([this] { ++fresh; });
    }
    void TearDown() override {
        model->destory();
        model.reset();
        net::Communication::reset();
        exchanges.reset();
        ModelFixture::TearDown();
        global::UrlConfig::reset();
        lightmvc::Context::reset();
        runtime.reset();
    }

    // The init reply with the two refresh times (ms; nothing: never sent).
    void start(std::optional<double> yongqiAt, std::optional<double> flagAt) {
        msg::UserS2C u;
        u.userLevel = 5;
        if (yongqiAt) u.yongqiRefreshTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(*yongqiAt));
        if (flagAt) u.flagRefreshTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(*flagAt));
        msg::VossaS2CProto init;
        init.user = u;
        initReply(init);
    }
    // The server clock at `ms`, then its one-second signal.
    void tick(double ms) {
        // The clock must move before the signal, since the model compares its refresh times with
        // the clock when the signal arrives.
        clockAt(ms);
        clock->secondTimer_SN.dispatch();
    }
    std::vector<std::string> sent() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < exchanges->size(); ++i) names.push_back(exchanges->request(i).req);
        return names;
    }
    // Answers POST i with its handler name, result code and, on success, a
    // next refresh time for that kind.
    void answer(std::size_t i, std::int32_t code, double next = 0) {
        // The request's own name decides which refresh time the reply carries, so the other kind
        // is left untouched. The default next time of 0 means that no further refresh follows.
        const std::string name = exchanges->request(i).req;
        msg::VossaS2CProto r = nettest::replyOf(name, code, kNow);
        if (code > 0) {
            msg::UserS2C u;
            const auto at = proto::UInt64::fromValue(static_cast<std::uint64_t>(next));
            if (name == C2SEmitter::REQ_GetYongqiHandler)
                u.yongqiRefreshTime = at;
            else
                u.flagRefreshTime = at;
            r.user = u;
        }
        exchanges->reply(i, r);
    }

    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<nettest::FakeExchanges> exchanges;
    std::unique_ptr<UserModel> model;
    int fresh = 0;
};

TEST_F(UserModelRefreshTest, EachKindGoesOnItsOwnWhenItsTimeIsReached) {
    struct Case {
        const char* name;
        std::optional<double> yongqiAt, flagAt;
        std::vector<std::string> sent;
    };
    const std::string Y(C2SEmitter::REQ_GetYongqiHandler), F(C2SEmitter::REQ_GetUserFlagHandler);
    // A time is due once the clock has reached it: kNow itself goes out, and kNow + 1 waits.
    const Case cases[] = {
        {"both due go in one tick, courage first", kNow - 5, kNow, {Y, F}},
        {"a time not reached yet waits", kNow + 1, kNow - 1, {F}},
        {"0 never refreshes", 0.0, 0.0, {}},
        {"a time that never arrived reads as 0", std::nullopt, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp for the first case, so each round tears down
        // before it sets up. The last round is taken down by the framework.
        TearDown();
        SetUp();
        start(c.yongqiAt, c.flagAt);
        tick(kNow);
        EXPECT_EQ(sent(), c.sent);
    }
}

TEST_F(UserModelRefreshTest, NoSecondRequestWhileOneIsInFlight) {
    start(kNow - 1000, 0.0);
    // The courage time stays due through all five ticks. One request in total shows that the one
    // still open holds back the others.
    for (int s = 0; s < 5; ++s) tick(kNow + s * 1000);
    EXPECT_EQ(exchanges->size(), 1u);
    EXPECT_TRUE(model->yongqiRefreshInFlight());
    // The requests go without the busy indicator.
    EXPECT_EQ(net::Communication::webTick, 0);

    // A successful reply whose time is still due asks again on the next tick.
    answer(0, 1, kNow - 1);
    EXPECT_FALSE(model->yongqiRefreshInFlight());
    // The success signal fires once per successful refresh, even when the new time is already
    // past.
    EXPECT_EQ(fresh, 1);
    tick(kNow + 6000);
    ASSERT_EQ(exchanges->size(), 2u);
    // A next time of 0 switches the courage refresh off, so the tick after it sends nothing.
    answer(1, 1, 0);
    tick(kNow + 7000);
    EXPECT_EQ(exchanges->size(), 2u);
    EXPECT_EQ(fresh, 2);
}

TEST_F(UserModelRefreshTest, RefusedOrLostRefreshIsAskedAgainAfterThirtySeconds) {
    struct Case {
        const char* name;
        bool flag;
        // A plain function pointer is enough because the lambdas capture nothing; the fixture and
        // the request index are passed in.
        void (*fail)(UserModelRefreshTest&, std::size_t);
    };
    // Covers both kinds and three ways to fail: a result code of 0 or below, a transport error and
    // a bad status. All of them must end the open request and start the same wait.
    const Case cases[] = {
        {"courage refused", false, [](UserModelRefreshTest& t, std::size_t i) { t.answer(i, -2); }},
        {"war flags refused", true, [](UserModelRefreshTest& t, std::size_t i) { t.answer(i, 0); }},
        {"courage lost in transport", false,
         [](UserModelRefreshTest& t, std::size_t i) { t.exchanges->ioError(i); }},
        {"war flags answered with a bad status", true,
         [](UserModelRefreshTest& t, std::size_t i) { t.exchanges->status(i, 500); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.flag)
            start(0.0, kNow - 1);
        else
            start(kNow - 1, 0.0);
        tick(kNow);
        ASSERT_EQ(exchanges->size(), 1u);
        // The clock still stands at kNow, so the 30 seconds are counted from there.
        c.fail(*this, 0);
        EXPECT_FALSE(c.flag ? model->flagRefreshInFlight() : model->yongqiRefreshInFlight());
        // Listeners hear of courage only on success.
        EXPECT_EQ(fresh, 0);
        // The failure was at kNow (the clock's time then): nothing for 30 s.
        for (double s = 1; s < 30; ++s) tick(kNow + s * 1000);
        EXPECT_EQ(exchanges->size(), 1u);
        // Ticks 1 to 29 send nothing. The one at exactly 30 seconds does, so the end of the wait
        // is included.
        tick(kNow + 30000);
        EXPECT_EQ(exchanges->size(), 2u);
        answer(1, 1, 0);
        EXPECT_FALSE(c.flag ? model->flagRefreshInFlight() : model->yongqiRefreshInFlight());
    }
}

TEST_F(UserModelRefreshTest, PurchaseReplyTellsCourageListenersAndOtherNamesAreIgnored) {
    // Both times are 0, so nothing goes out by itself and the two requests below are the only
    // ones.
    start(0.0, 0.0);
    C2SEmitter::buyYongyi();
    C2SEmitter::refreshQizhi();  // a flag reply the model did not ask for clears nothing it holds
    exchanges->reply(0, nettest::replyOf(std::string(C2SEmitter::REQ_BuYongqiHandler), 1, kNow));
    exchanges->reply(1, nettest::replyOf(std::string(C2SEmitter::REQ_GetUserFlagHandler), -3, kNow));
    // The purchase accounts for the one signal; the refused flag reply adds none.
    EXPECT_EQ(fresh, 1);
    tick(kNow + 1000);
    // Still just the two manual requests: neither reply made the model start a refresh of its own.
    EXPECT_EQ(exchanges->size(), 2u);
}

}  // namespace
