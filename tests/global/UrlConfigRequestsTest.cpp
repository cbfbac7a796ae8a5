// The maintenance check and the web-address request on a stand-in of the
// HTTP helper that answers each request from a script.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <tuple>
#include <vector>

#include "global/FlowTextService.h"
#include "global/KWBaseData.h"
#include "global/SwitchConfig.h"
#include "global/UrlConfig.h"

namespace {

using global::KWBaseData;
using global::UrlConfig;

// One call of the send hook. The hook fills it by position in braces, so the order of the members
// must match the order used there.
struct Sent {
    std::string url;
    UrlConfig::RequestParams params;
    unsigned timeout = 0;
    bool masked = false;
};

class UrlConfigRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // UrlConfig and KWBaseData hold their state in statics, so whatever an earlier test left
        // is cleared before the hook, the listeners and the zone are set.
        UrlConfig::reset();
        KWBaseData::reset();
        global::FlowTextService::install(flows);
        UrlConfig::setSendHook([this](const std::string& url, UrlConfig::RequestParams params,
                                      UrlConfig::ReplyHandler handler, unsigned timeout, bool masked) {
            // The request is recorded and its reply taken off the script before the handler runs,
            // because the handler may send a retry that enters this hook again. The nested call
            // then finds its own place in sent and the next reply.
            sent.push_back({url, std::move(params), timeout, masked});
            // Once the script has run out, each further request fails with the IOError text, so a
            // retry beyond the script still gets an answer and the chain comes to an end.
            std::string reply = replies.empty() ? std::string(kIoError) : replies.front();
            if (!replies.empty()) replies.pop_front();
            handler(reply);
        });
        UrlConfig::requstWebResult().add([this](bool ok) { results.push_back(ok); });
        UrlConfig::ShowAlert_SN().add(
            [this](bool on, double start, double end) { alerts.emplace_back(on, start, end); });
        UrlConfig::maintainUrl = "http://m.test/maintain";
        KWBaseData::serverId = "7";
        // The zone number here must match serverId, which is kept as text. The web-address request
        // is expected to go to the address in this entry.
        KWBaseData::serverList = {{7, "七区", 2, "http://w.test/zone/7"}};
    }
    void TearDown() override {
        // The hook and the listeners capture this fixture, which is destroyed after TearDown, so
        // nothing may call them later.
        UrlConfig::reset();
        KWBaseData::reset();
        global::FlowTextService::install(nullptr);
    }

    // Valid JSON, but its "code" member makes it count as a failed request, which costs one
    // attempt.
    static constexpr const char* kIoError = R"({"code":"101","desc":"IOError"})";
    std::shared_ptr<global::FlowTextRecorder> flows = std::make_shared<global::FlowTextRecorder>();
    std::deque<std::string> replies;
    std::vector<Sent> sent;
    std::vector<bool> results;
    std::vector<std::tuple<bool, double, double>> alerts;
};

TEST_F(UrlConfigRequestsTest, MaintenanceCheckSendsTheServerIdMaskedWithItsTimeOut) {
    replies = {R"({"result":1})"};
    UrlConfig::resetRepeateCount();
    UrlConfig::checkServerUsable();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, "http://m.test/maintain");
    EXPECT_EQ(sent[0].params, (UrlConfig::RequestParams{{"sid", std::string("7")}}));
    EXPECT_EQ(sent[0].timeout, 30000u);
    EXPECT_TRUE(sent[0].masked);
    EXPECT_EQ(results, std::vector<bool>{true});
}

// Result 1, as a number or as text, signals true; 0 raises the alert with the maintenance times; 2
// shows "params error". An empty results list means that the result signal did not fire at all.
// Three failures use up the attempts, so in the fourth case the good fourth reply is never asked
// for and the signal carries false.
TEST_F(UrlConfigRequestsTest, MaintenanceRepliesEndInTheirSignal) {
    struct Case {
        std::vector<std::string> replies;
        std::size_t requests;
        std::vector<bool> results;
        bool alert;
        bool paramsError;
    };
    const std::string io = kIoError;
    const std::vector<Case> cases = {
        {{R"({"result":"1"})"}, 1, {true}, false, false},
        {{R"({"result":0,"maintainStart":100,"maintainEnd":"200"})"}, 1, {}, true, false},
        {{R"({"result":2})"}, 1, {}, false, true},
        {{io, io, io, R"({"result":1})"}, 3, {false}, false, false},
        // A body that is no JSON, or a JSON member "code", is a failure of the request.
        {{"<html>busy</html>", R"({"code":500})", R"({"result":1})"}, 3, {true}, false, false},
        {{R"([1])", R"({"result":1})"}, 2, {true}, false, false},
        // A page address that merely contains "code" is no failure.
        {{R"({"result":1,"page":"http://x/qrcode.html"})"}, 1, {true}, false, false},
    };
    for (const Case& c : cases) {
        // Assigning also drops a reply that the previous case left unread, as the one with three
        // failures does.
        replies.assign(c.replies.begin(), c.replies.end());
        sent.clear();
        results.clear();
        alerts.clear();
        flows->texts.clear();
        // Without this the attempts spent by earlier cases would count against this one.
        UrlConfig::resetRepeateCount();
        UrlConfig::checkServerUsable();
        EXPECT_EQ(sent.size(), c.requests) << c.replies.front();
        EXPECT_EQ(results, c.results) << c.replies.front();
        EXPECT_EQ(!alerts.empty(), c.alert) << c.replies.front();
        // A false here means only that the texts are not exactly this one line; some other text
        // would still pass.
        EXPECT_EQ(flows->texts == std::vector<std::string>{"params error"}, c.paramsError)
            << c.replies.front();
    }
    // The loop checks only whether an alert came. This run checks its values: the number 100 and
    // the text "200" both arrive as doubles.
    replies = {R"({"result":0,"maintainStart":100,"maintainEnd":"200"})"};
    alerts.clear();
    UrlConfig::resetRepeateCount();
    UrlConfig::checkServerUsable();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0], std::make_tuple(true, 100.0, 200.0));
}

TEST_F(UrlConfigRequestsTest, WebAddressStoresTheAddressesOfTheChosenZone) {
    KWBaseData::accountId = "a1";
    // The first reply cannot be parsed and costs one attempt, so the request that succeeds is
    // sent[1].
    replies = {"not json",
               R"({"accountServerUrl":"http://acc","serverUrl":"http://game","annoucementUrl":)"
               R"("http://n/VAR.html","annoucementVersion":3,"gonglveUrl":"http://g","gonglveVersion":"2"})"};
    UrlConfig::resetRepeateCount();
    UrlConfig::requstWebAddress();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].url, "http://w.test/zone/7");
    EXPECT_TRUE(sent[1].params.empty());
    EXPECT_EQ(sent[1].timeout, 60000u);
    EXPECT_FALSE(sent[1].masked);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(UrlConfig::accountServerUrl(), "http://acc");
    EXPECT_EQ(UrlConfig::serverUrl(), "http://game");
    // VAR in the page address gives way to the server id 7, and the account id, user id, server id
    // and version follow as the query. The uid is empty because this test sets none.
    EXPECT_EQ(UrlConfig::annoucementUrl(), "http://n/7.html?aid=a1&uid=&sid=7&annoucementVersion=3");
}

TEST_F(UrlConfigRequestsTest, OneCounterServesTheWholeChain) {
    // The maintenance check spends two attempts, the web-address request the last.
    replies = {kIoError, R"({"result":1})", kIoError};
    UrlConfig::resetRepeateCount();
    UrlConfig::checkServerUsable();
    // The counter holds the attempts that are left: it starts at 3, and one failure plus one
    // success bring it to 1. The web-address request gets no fresh count, so its single failure
    // already ends in false.
    EXPECT_EQ(UrlConfig::repeateCount(), 1);
    UrlConfig::requstWebAddress();
    EXPECT_EQ(sent.size(), 3u);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(UrlConfigRequestsTest, UnionAccountAddressesFollowTheServerBaseAndTheReviewMode) {
    // The trailing slash of the base is not doubled, and the base without one below gives the same
    // form of address.
    EXPECT_EQ(UrlConfig::unionAccountUrlsFor("http://127.0.0.1:9/"),
              std::make_pair(std::string("http://127.0.0.1:9/pre/AccountServer"),
                             std::string("http://127.0.0.1:9/review/pre/AccountServer")));
    UrlConfig::setUnionAccountServer("http://h:1");
    EXPECT_EQ(UrlConfig::UnionAccountUrl(), "http://h:1/pre/AccountServer");
    UrlConfig::inVerify = true;
    // inVerify alone does not select the review address; the switch in SwitchConfig must be on as
    // well, so the expected value depends on it.
    EXPECT_EQ(UrlConfig::UnionAccountUrl(), global::SwitchConfig::ST_VersionVerigy
                                                ? "http://h:1/review/pre/AccountServer"
                                                : "http://h:1/pre/AccountServer");
}

}  // namespace
