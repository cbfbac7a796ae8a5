#include "view/jinkuang/MinesFixture.h"

#include "global/KWBaseData.h"
#include "global/LevelGuideManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "models/FriendModel.h"
#include "models/JinkuangModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/TimerModel.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/MDI_CommonReward.h"
#include "view/jinkuang/JinkuangMediators.h"
#include "view/jinkuang/JinkuangWindows.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Table = xmldata::test::FixtureTable;
using Row = xmldata::test::Row;

// Rows come in by value and are moved into the table, so a caller done with its vector hands it
// over with std::move. The name chooses which table they are parsed as.
void load(const std::string& table, std::vector<Row> rows) {
    xmldata::XMLDataManager::parseXml(Table(std::move(rows)), table);
}

// The assistants differ on purpose: mine 2 gives an empty fushu list while mine 3 leaves the
// attribute out, so both forms go through the parser.
void mineTables() {
    load("jinkuangrukou", {{{"id", "1"},
                            {"name", "甲区"},
                            {"desc", "前100名"},
                            {"type", "1"},
                            {"image", "rukou_1"},
                            {"rank", "[1,100]"}},
                           {{"id", "2"},
                            {"name", "乙区"},
                            {"desc", "101名起"},
                            {"type", "2"},
                            {"image", "rukou_2"},
                            {"rank", "[101,10000]"}}});
    // Area 2: a main mine (1) with two assistants (2, 3), a VIP mine (4), then singles up to 27.
    std::vector<Row> mines = {
        {{"id", "1"},
         {"name", "主矿"},
         {"chanliang", "100"},
         {"image", "kuang_main"},
         {"fushu", "[2,3]"},
         {"type", "2"}},
        {{"id", "2"},
         {"name", "附矿"},
         {"chanliang", "40"},
         {"image", "kuang_small"},
         {"zhu", "1"},
         {"fushu", "[]"},
         {"type", "2"}},
        {{"id", "3"},
         {"name", "附矿二"},
         {"chanliang", "40"},
         {"image", "kuang_small"},
         {"zhu", "1"},
         {"vip_limit", "3"},
         {"type", "2"}},
        {{"id", "4"},
         {"name", "贵宾矿"},
         {"chanliang", "500"},
         {"image", "kuang_vip"},
         {"vip_limit", "3"},
         {"type", "2"}},
    };
    // Ids 5 to 27 are 23 plain mines; with the four above they make the 27 of type 2. None has
    // zhu, fushu or vip_limit.
    for (int id = 5; id <= 27; ++id)
        mines.push_back({{"id", std::to_string(id)},
                         {"name", "矿" + std::to_string(id)},
                         {"chanliang", "10"},
                         {"image", "kuang_single"},
                         {"type", "2"}});
    // The only mine of type 1. Its id lies well outside 1 to 27, so a list that mixes the areas up
    // gives itself away.
    mines.push_back(
        {{"id", "90"}, {"name", "甲区矿"}, {"chanliang", "10"}, {"image", "kuang_single"}, {"type", "1"}});
    load("jinkuang", std::move(mines));
    std::vector<Row> cards;
    for (const int id : {101, 102, 103, 104, 105, 106, 107})
        cards.push_back({{"id", std::to_string(id)},
                         {"name", "卡" + std::to_string(id)},
                         {"kapai_touxiang", "kapai_tx_" + std::to_string(id)},
                         {"kapai_touxiangkuang", "touxiangkuang_1"}});
    load("kapai", std::move(cards));
    // The templates are little more than their placeholders, so expected texts can be worked out
    // by hand: rank 5 gives 第5名. 金矿记录_3 uses {1} alone, so its first argument never shows.
    load("language", {{{"id", "排名"}, {"value", "第{0}名"}},
                      {{"id", "需要vip等级"}, {"value", "需要VIP{0}"}},
                      {{"id", "金矿操作正在冷却中"}, {"value", "冷却中{0}"}},
                      {{"id", "收获金矿成功"}, {"value", "收获{0}"}},
                      {{"id", "金矿记录_1"}, {"value", "{0}|{1}|{2}|{3}"}},
                      {{"id", "金矿记录_3"}, {"value", "结算{1}"}}});
}

}  // namespace

msg::XitongkuangS2C mineHolder(std::int32_t xid, std::string name, std::int32_t uid) {
    msg::XitongkuangS2C h;
    h.xid = xid;
    h.name = std::move(name);
    h.userId = uid;
    return h;
}

// An id of 0 means nobody: the matching name stays empty and the level is 0. With uid 10002 the
// owner is 矿主10002 at level 25.
msg::XitongkuangpersonS2C mineDetail(std::int32_t mine, std::int32_t uid, std::int32_t mainUserId,
                                     std::string kapais) {
    msg::XitongkuangpersonS2C d;
    d.mainUserName = mainUserId > 0 ? "<i>大哥</i>" : "";
    d.mainUserId = mainUserId;
    // One hour before the time SetUp gives the clock, in milliseconds; that is two of the shell's
    // 1800 s settlement periods.
    d.occupiedTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(kMinesNow) - 3600 * 1000);
    d.moneyTotalProduct = 7;
    d.uid = uid;
    d.userName = uid > 0 ? "矿主" + std::to_string(uid) : "";
    d.userLevel = uid > 0 ? 25 : 0;
    d.kapais = std::move(kapais);
    d.kuangId = mine;
    return d;
}

void MinesTest::SetUp() {
    MainShellTest::SetUp();
    net::Communication::reset();
    net::C2SEmitter::reset();
    global::UrlConfig::reset();
    global::UrlConfig::WebAddress address;
    // Stored after the reset above, which would otherwise wipe it.
    address.serverUrl = "http://game.test/";
    global::UrlConfig::storeWebAddress(address);
    exchanges = std::make_unique<nettest::FakeExchanges>();
    mineTables();
    auto& context = lightmvc::Context::getInsance();
    context.modelMap().map<net::TimerModel>();
    context.modelMap().map<models::JinkuangModel>();
    context.modelMap().map<models::FriendModel>();
    auto& mediators = context.mediatorMap();
    mediators.map<view::JinkuangRukouWindow, view::MDI_JinkuangRukou>();
    mediators.map<view::JinkuangWindow, view::MDI_Jinkuang>();
    mediators.map<view::JinkuangGuizeWindow, view::MDI_JinkuangGuize>();
    mediators.map<view::JinkuangNoOccupiedWindow, view::MDI_JinkuangNoOccupied>();
    mediators.map<view::ZhanlingWindow, view::MDI_Zhanling>();
    mediators.map<view::JinkuangLogWindow, view::MDI_JinkuangLog>();
    mediators.map<view::CommonRewardWindow, view::MDI_CommonReward>();
    // Both pointers are borrowed from the context, and the models must be mapped before they are
    // asked for.
    model = lightmvc::Context::getInjectInstance<models::JinkuangModel>();
    clock = lightmvc::Context::getInjectInstance<net::TimerModel>();
    clock->init(kMinesNow);
    view::installJinkuangWindows();
    // The callback captures this fixture, so TearDown removes it before the fixture is gone.
    global::LevelGuideManager::installClickDispatcher(
        [this](const std::string& name) { guideClicks.push_back(name); });
}

void MinesTest::TearDown() {
    global::LevelGuideManager::installClickDispatcher(nullptr);
    models::JinkuangModel::installDisplay({});
    // The guards cover a SetUp that stopped before the pointers were set; both start as null.
    if (model) model->destory();
    if (auto* friends = lightmvc::Context::getInjectInstance<models::FriendModel>()) friends->destory();
    if (clock) clock->destory();
    model = nullptr;
    clock = nullptr;
    MainShellTest::TearDown();
    net::Communication::reset();
    exchanges.reset();
    global::UrlConfig::reset();
    global::KWBaseData::reset();
}

void MinesTest::enter(std::int32_t vip) {
    msg::UserS2C player = shellPlayer();
    player.vipLevel = vip;
    enterGame(player);
    // Set after enterGame, so this id holds whatever entering the game did to it.
    global::KWBaseData::userId = "10001";
    frames(30);
}

std::vector<std::string> MinesTest::sent() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < exchanges->size(); ++i) names.push_back(exchanges->request(i).req);
    return names;
}

std::int32_t MinesTest::sentMine(std::size_t i) const {
    const auto request = exchanges->request(i);
    return request.serverKuang ? request.serverKuang->kuangXid.value() : 0;
}

// Needs at least one request sent, since the index is size() - 1. The fill runs on the finished
// reply and may therefore override the code too; one frame then lets the windows react.
void MinesTest::answerLast(std::int32_t code, const std::function<void(msg::VossaS2CProto&)>& fill) {
    const std::size_t i = exchanges->size() - 1;
    msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code, clock->serverTime());
    if (fill) fill(r);
    exchanges->reply(i, r);
    frames(1);
}

// Empty when no text has floated yet, so a test can compare without checking first.
std::string MinesTest::lastFlow() const {
    return flows->texts.empty() ? "" : flows->texts.back();
}
