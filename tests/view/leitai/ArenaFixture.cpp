/*
 * Builds the world in which the arena and plunder tests run and gives them the moves to drive it.
 * SetUp fills the tables, maps models and mediators and sets the clock. A test then calls enter,
 * opens a scene or window and plays the server by answering the latest recorded request. Record
 * times are given relative to the same clock, so a test can place a chest or cooldown exactly
 * before or after it. TearDown undoes SetUp in an order that lets a test call both again for a
 * fresh pass.
 */
#include "view/leitai/ArenaFixture.h"

#include "global/LevelGuideManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "models/LeitaiModel.h"
#include "models/LueduoModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/TimerModel.h"
#include "ui/WindowManager_New.h"
#include "util/SwitchManager.h"
#include "view/common/ChongzhiTishiWindow.h"
#include "view/common/WindowLinks.h"
#include "view/leitai/LeitaiMediators.h"
#include "view/leitai/LeitaiWindows.h"
#include "view/leitai/LueduoWindow.h"
#include "view/leitai/MDI_Lueduo.h"
#include "view/leitai/Wnd_LeitaiScene.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Table = xmldata::test::FixtureTable;
using Row = xmldata::test::Row;

void load(const std::string& table, std::vector<Row> rows) {
    xmldata::XMLDataManager::parseXml(Table(std::move(rows)), table);
}

void arenaTables() {
    std::vector<Row> bands;
    // A band's id is the lowest place it still covers, so rank 400 lies past 200 and takes band
    // 500. The rewards are computed from the id, so a wrong row shows at once: id 500 gives 1500
    // shengwang, 50500 money and 500 % 7 = 3 items.
    for (const int id : {1, 2, 3, 10, 20, 50, 100, 200, 500, 1000, 5000, 10000})
        bands.push_back({{"id", std::to_string(id)},
                         {"name", "宝箱" + std::to_string(id)},
                         {"desc", "前" + std::to_string(id) + "名"},
                         {"reward_shengwang", std::to_string(1000 + id)},
                         {"box_money", std::to_string(50000 + id)},
                         {"box_item_num", std::to_string(id % 7)},
                         {"box_font_color", id == 500 ? "0x00ff80" : "16711680"},
                         {"box_image", "rank_box_1"}});
    load("rank", std::move(bands));
    // The pro column is a lower bound on the chance: 0.75 reaches 0.5 and takes row 1, 0.35 only
    // reaches 0.2 and takes row 2. The row at 0 catches the rest, such as 0.004.
    load("lveduo_pro", {{{"id", "1"}, {"pro", "0.5"}, {"desc", "容易"}, {"color", "ffff00"}},
                        {{"id", "2"}, {"pro", "0.2"}, {"desc", "困难"}, {"color", "ff8000"}},
                        {{"id", "3"}, {"pro", "0"}, {"desc", "极难"}, {"color", "ff0000"}}});
    std::vector<Row> cards;
    // Id 999 must stay absent here and 101 absent from the monsters: tests use them as ids without
    // a row and expect empty portraits.
    for (const int id : {101, 102, 201, 202, 301})
        cards.push_back({{"id", std::to_string(id)},
                         {"name", "卡" + std::to_string(id)},
                         {"kapai_touxiang", "kapai_tx_" + std::to_string(id)},
                         {"kapai_touxiangkuang", "touxiangkuang_1"}});
    load("kapai", std::move(cards));
    load("monster", {{{"id", "60001"},
                      {"name", "敌将1"},
                      {"monster_touxiang", "monster_tx_1"},
                      {"kapai_touxiangkuang", "touxiangkuang_2"}},
                     {{"id", "60011"},
                      {"name", "敌将11"},
                      {"monster_touxiang", "monster_tx_11"},
                      {"kapai_touxiangkuang", "touxiangkuang_2"}}});
    // The values differ from their ids, so a test that finds a value knows the text was really
    // looked up. {0} takes the number, as in 第50名 for rank 50.
    load("language", {{{"id", "擂台需要等级开始"}, {"value", "擂台需要{0}级开启"}},
                      {{"id", "排名"}, {"value", "第{0}名"}},
                      {{"id", "挑战冷却"}, {"value", "花费{0}元宝清除冷却"}},
                      {{"id", "战旗数量不足，是否现在去购买"}, {"value", "战旗不足，去购买？"}},
                      {{"id", "没有擂台排名"}, {"value", "暂无排名"}}});
}

}  // namespace

// Times are server milliseconds. The casts drop fractions, so kArenaNow + 60000.5 is stored as
// exactly 60 s after kArenaNow. A negative time must not be passed.
msg::LeitaiS2C arenaRecord(std::int32_t rank, std::int32_t status, double chestAt, double coolUntil,
                           std::int32_t lastRank) {
    msg::LeitaiS2C r;
    r.lenqueTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(coolUntil));
    r.fafangTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(chestAt));
    r.myRank = rank;
    r.tiaozhanCount = 0;
    r.lastRank = lastRank;
    r.baoxiangStatus = status;
    return r;
}

// The tags in the name show whether a row writes it as plain text. kapais goes out unparsed, so a
// test can also pass text that is not JSON.
msg::LeitaipersionS2C arenaOpponent(std::int32_t uid, std::int32_t rank, std::string kapais) {
    msg::LeitaipersionS2C p;
    p.uid = uid;
    p.userName = "<b>对手" + std::to_string(uid) + "</b>";
    p.userLevel = 25;
    p.userRank = rank;
    p.kapais = std::move(kapais);
    return p;
}

// Type 2 is a robot, whose kapais ids are looked up as monsters; type 1 is a player with cards.
// Rank 0 means unranked.
msg::LueduopersionS2C plunderTarget(std::int32_t uid, double pro, std::int32_t type, std::int32_t rank,
                                    std::string kapais) {
    msg::LueduopersionS2C p;
    p.uid = uid;
    p.userName = "目标" + std::to_string(uid);
    p.userLevel = 18;
    p.userRank = rank;
    p.kapais = std::move(kapais);
    p.proReward = pro;
    p.personType = type;
    return p;
}

void ArenaTest::SetUp() {
    MainShellTest::SetUp();
    net::Communication::reset();
    net::C2SEmitter::reset();
    global::UrlConfig::reset();
    global::UrlConfig::WebAddress address;
    address.serverUrl = "http://game.test/";
    global::UrlConfig::storeWebAddress(address);
    exchanges = std::make_unique<nettest::FakeExchanges>();
    arenaTables();
    load("gongneng_kaiguan", {{{"id", "16"}, {"name", "Switch_Paihangbang"}, {"status", "1"}}});
    // The reset follows the loading of the switch table. A test that changes the switch later
    // keeps the same order: parse, then reset.
    util::SwitchManager::reset();
    auto& context = lightmvc::Context::getInsance();
    context.modelMap().map<net::TimerModel>();
    context.modelMap().map<models::LeitaiModel>();
    context.modelMap().map<models::LueduoModel>();
    context.mediatorMap().map<view::LeitaiWindow, view::MDI_Leitai>();
    context.mediatorMap().map<view::BaoxiangWindow, view::MDI_Baoxiang>();
    context.mediatorMap().map<view::LueduoWindow, view::MDI_Lueduo>();
    // The models have to be mapped before these lookups. The pointers hold until TearDown, which
    // calls destory on the models and nulls them.
    arena = lightmvc::Context::getInjectInstance<models::LeitaiModel>();
    plunder = lightmvc::Context::getInjectInstance<models::LueduoModel>();
    clock = lightmvc::Context::getInjectInstance<net::TimerModel>();
    clock->init(kArenaNow);
    // Opening the flag window only counts here. This callback and the guide dispatcher below
    // capture the fixture, so TearDown has to remove both before the fixture goes away.
    view::WindowLinks::add("QizhiWindow",
                           {[this](ui::WindowParams) { ++qizhiOpened; }, [] { return false; }, [] {}});
    global::LevelGuideManager::installClickDispatcher(
        [this](const std::string& name) { guideClicks.push_back(name); });
}

// Callbacks that hold the fixture go first, then the models, then the shell. guideClicks and
// qizhiOpened are not cleared here or in SetUp, so they keep adding up when a test repeats the two
// between its cases.
void ArenaTest::TearDown() {
    global::LevelGuideManager::installClickDispatcher(nullptr);
    view::WindowLinks::reset();
    if (arena) arena->destory();
    if (plunder) plunder->destory();
    if (clock) clock->destory();
    arena = nullptr;
    plunder = nullptr;
    clock = nullptr;
    MainShellTest::TearDown();
    net::Communication::reset();
    exchanges.reset();
    global::UrlConfig::reset();
}

void ArenaTest::enter(std::int32_t flags, std::int32_t cash, std::int32_t vip) {
    msg::UserS2C player = shellPlayer();
    player.userLevel = 30;
    player.currentFlag = flags;
    player.userCash = cash;
    player.vipLevel = vip;
    enterGame(player);
    frames(30);
}

std::shared_ptr<view::Wnd_LeitaiScene> ArenaTest::openArena() {
    jump("Label_LeitaifuScene");
    frames(30);
    return std::dynamic_pointer_cast<view::Wnd_LeitaiScene>(scene(ui::WindowManager_New::LeitaiSceneWindow));
}

std::vector<std::string> ArenaTest::sent() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < exchanges->size(); ++i) names.push_back(exchanges->request(i).req);
    return names;
}

void ArenaTest::answerLast(const std::optional<msg::LeitaiS2C>& record,
                           const std::optional<std::vector<msg::LeitaipersionS2C>>& opponents,
                           std::int32_t code) {
    // At least one request must have been sent: with none, size() - 1 wraps round to a huge index.
    // The reply carries the clock's current time, so it agrees with what clockAt last set.
    const std::size_t i = exchanges->size() - 1;
    msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code, clock->serverTime());
    r.leitai = record;
    r.leitaipersions = opponents;
    exchanges->reply(i, r);
    frames(1);
}

void ArenaTest::answerTargets(const std::optional<std::vector<msg::LueduopersionS2C>>& targets) {
    const std::size_t i = exchanges->size() - 1;
    msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, 1, clock->serverTime());
    // nullopt leaves the list out of the reply, which differs from an empty list: the plunder
    // window then keeps the rows it has.
    r.lueduopersions = targets;
    exchanges->reply(i, r);
    frames(1);
}

void ArenaTest::clockAt(double ms) {
    clock->init(ms);
}
