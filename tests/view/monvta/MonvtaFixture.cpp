/*
 * Prepares a player, the tower's tables and a faked server connection for the tests of the tower
 * windows. SetUp() builds the shell, clears global state, loads the tables and maps models and
 * mediators, and a test then calls enter() to log in with or without a tower record. Requests sent
 * by the windows collect in exchanges, where a test reads them with sent() and replies with
 * answer() or answerLast(). Texts shown to the player collect in flows, and newTexts() returns
 * those not yet seen.
 */
#include "view/monvta/MonvtaFixture.h"

#include "gamevo/GameVOManager.h"
#include "gamevo/MonvVO.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "models/MonvModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/TimerModel.h"
#include "view/monvta/MDI_Monvta.h"
#include "view/monvta/MonvSideMediators.h"
#include "view/monvta/MonvSideWindows.h"
#include "view/monvta/MonvtaWindow.h"
#include "view/monvta/TowerTables.h"

namespace {
// Used both to start the clock and to stamp the replies, so the two agree.
constexpr double kNow = 1.75e12;
}

// A quiet tower: no sweep running and no reward waiting. Tests that need either one change the
// fields afterwards.
msg::MonvS2C towerRecord(int floor, int state, int best) {
    msg::MonvS2C t;
    t.curGuankaXid = floor;
    t.guankaState = state;
    t.maxGuanka = best;
    t.resetCount = 1;
    t.hasSaodang = 0;
    t.hasLinquReward = 0;
    t.saodangStart = 0;
    t.saodangEnd = 0;
    t.saodangTarget = 0;
    return t;
}

void MonvtaTest::SetUp() {
    MainShellTest::SetUp();
    net::Communication::reset();
    net::C2SEmitter::reset();
    global::UrlConfig::reset();
    global::UrlConfig::WebAddress address;
    address.serverUrl = "http://game.test/";
    global::UrlConfig::storeWebAddress(address);
    // Follows the reset of Communication; TearDown() likewise resets Communication before it drops
    // the fake.
    exchanges = std::make_unique<nettest::FakeExchanges>();
    towertest::loadTowerTables();
    towertest::loadRows("language", {{{"id", "第n层"}, {"value", "第{0}层"}},
                                     {{"id", "正在扫荡第n层"}, {"value", "正在扫荡第{0}层"}},
                                     {{"id", "扫荡第n层失败"}, {"value", "扫荡第{0}层失败"}}});
    // The reward nodes are static and outlive a test, so they are cleared here and again in
    // TearDown().
    models::MonvModel::resetRewardNodes();
    auto& context = lightmvc::Context::getInsance();
    context.modelMap().map<net::TimerModel>();
    context.modelMap().map<models::MonvModel>();
    context.mediatorMap().map<view::MonvtaWindow, view::MDI_Monvta>();
    context.mediatorMap().map<view::MonvSaodang, view::MDI_MonvSaodang>();
    context.mediatorMap().map<view::MonvLibaoWindow, view::MDI_MonvLibao>();
    context.mediatorMap().map<view::MonvBaoxiangChakanWindow, view::MDI_MonvBaoxiang>();
    context.mediatorMap().map<view::MonvPamingWindow, view::MDI_MonvPaming>();
    // Must come after the mappings above, which tell the context what to create.
    model = lightmvc::Context::getInjectInstance<models::MonvModel>();
    clock = lightmvc::Context::getInjectInstance<net::TimerModel>();
    clock->init(kNow);
    seenTexts_ = 0;
}

void MonvtaTest::TearDown() {
    // Both go before the base class takes the shell down. The checks cover a SetUp() that stopped
    // before they were fetched.
    if (model) model->destory();
    if (clock) clock->destory();
    model = nullptr;
    clock = nullptr;
    MainShellTest::TearDown();
    models::MonvModel::resetRewardNodes();
    net::Communication::reset();
    exchanges.reset();
    global::UrlConfig::reset();
}

void MonvtaTest::enter(const std::optional<msg::MonvS2C>& tower) {
    initReplyOnly(shellPlayer());
    if (tower) {
        // The record is stored before the shell is bound, so the shell starts with it in place.
        msg::VossaS2CProto reply;
        reply.monv = tower;
        gamevo::GameVOManager::getInstance().setMessage(reply);
    }
    bindShell();
}

std::vector<std::string> MonvtaTest::sent() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < exchanges->size(); ++i) names.push_back(exchanges->request(i).req);
    return names;
}

void MonvtaTest::answer(std::size_t i, std::int32_t code, const std::optional<msg::MonvS2C>& tower,
                        const std::optional<std::vector<msg::MonvpersionS2C>>& ranking) {
    // The reply carries the name of the request it answers, so requests can be answered in any
    // order.
    msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code, kNow);
    r.monv = tower;
    r.monvpersions = ranking;
    exchanges->reply(i, r);
}

void MonvtaTest::answerLast(std::int32_t code, const std::optional<msg::MonvS2C>& tower,
                            const std::optional<std::vector<msg::MonvpersionS2C>>& ranking) {
    // Needs at least one request: with none, the unsigned subtraction would wrap round.
    answer(exchanges->size() - 1, code, tower, ranking);
}

gamevo::MonvVO& MonvtaTest::vo() {
    return *gamevo::GameVOManager::getInstance().monv();
}

std::vector<std::string> MonvtaTest::newTexts() {
    // Starts where the last call ended, so the list in flows may only grow during a test.
    std::vector<std::string> out(flows->texts.begin() + static_cast<std::ptrdiff_t>(seenTexts_),
                                 flows->texts.end());
    seenTexts_ = flows->texts.size();
    return out;
}
