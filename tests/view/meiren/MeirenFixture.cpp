#include "view/meiren/MeirenFixture.h"

#include <utility>

#include "gamevo/GameVOManager.h"
#include "global/LevelGuideManager.h"
#include "global/PlayerGuideManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaC2SProto.h"
#include "models/CardCountModel.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/ChuzhenModel.h"
#include "models/EquipModel.h"
#include "models/ItemModel.h"
#include "models/JibanModel.h"
#include "models/SkillModel.h"
#include "models/UserModel.h"
#include "models/ZuoqiModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/S2CHanlder.h"
#include "net/support/FakeExchange.h"
#include "ui/Button.h"
#include "ui/LayerController.h"
#include "ui/TabBarScene.h"
#include "ui/UiLayer.h"
#include "ui/WindowManager_New.h"
#include "view/jishi/MDI_Vip.h"
#include "view/jishi/VipWindow.h"
#include "view/mainui/MDI_UiLayer.h"
#include "view/meiren/BuzhenWindow.h"
#include "view/meiren/CardActionWindows.h"
#include "view/meiren/ChooseCardWindows.h"
#include "view/meiren/ChooseChuzhenWindow.h"
#include "view/meiren/GenghuanChooseWindow.h"
#include "view/meiren/GenghuanWindow.h"
#include "view/meiren/JinhuaChakanWindow.h"
#include "view/meiren/MDI_Buzhen.h"
#include "view/meiren/MDI_CardActions.h"
#include "view/meiren/MDI_ChooseCards.h"
#include "view/meiren/MDI_ChooseChuzhen.h"
#include "view/meiren/MDI_Genhuan.h"
#include "view/meiren/Wnd_MeirenScene.h"
#include "view/meiren/XiangqingWindow.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"

namespace {

using xmldata::XMLDataManager;
using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;

// One card kind with fixed growth, so a test picks just the id, base, star, name, attack and tag.
// Picture names are built from the arguments: kapai(102, 101, 4, ...) gives kapai_102 and
// touxiang_102 from the id, but touxiangkuang_4 and dikuang_4 from the star, so kinds of equal
// star share their frames.
Row kapai(int id, int base, int star, const char* name, int atk, const char* tag = "") {
    return {{"id", std::to_string(id)},
            {"base_card", std::to_string(base)},
            {"star", std::to_string(star)},
            {"name", name},
            {"tag", tag},
            {"lv_init", "1"},
            {"lv_max", "20"},
            {"atk", std::to_string(atk)},
            {"atk_up", "10"},
            {"def", "50"},
            {"def_up", "5"},
            {"hp", "1000"},
            {"hp_up", "50"},
            {"speed", "10"},
            {"speed_up", "1"},
            {"kapai", "kapai_" + std::to_string(id)},
            {"kapai_touxiang", "touxiang_" + std::to_string(id)},
            {"kapai_touxiangkuang", "touxiangkuang_" + std::to_string(star)},
            {"kapai_dikuang", "dikuang_" + std::to_string(star)}};
}

// Kind 102 carries base_card 101, which makes it a second form of 101, while the other kinds are
// their own base. The tags "nvpu" and "jinhua" on 901 and 902 mark the two special kinds. A test
// that needs other values replaces a table with parseTable after SetUp.
void heroineTables() {
    XMLDataManager::parseXml(Table({kapai(101, 101, 3, "貂蝉", 100), kapai(102, 101, 4, "貂蝉·觉醒", 150),
                                    kapai(201, 201, 3, "小乔", 90), kapai(301, 301, 2, "大乔", 80),
                                    kapai(401, 401, 5, "甄姬", 200), kapai(901, 901, 1, "女仆", 10, "nvpu"),
                                    kapai(902, 902, 5, "进化石", 10, "jinhua")}),
                             "kapai");
    // Cards built by card() have wuxing 1, so the first row is the one they use.
    XMLDataManager::parseXml(Table({{{"id", "1"}, {"desc", "金"}, {"image", "wuxing_1"}},
                                    {{"id", "2"}, {"desc", "木"}, {"image", "wuxing_2"}}}),
                             "wuxing");
    // 101 is in two bonds, 401 in one, 301 in one, 201 in two.
    XMLDataManager::parseXml(
        Table({{{"id", "1"}, {"name", "闭月"}, {"kapai_id", "[101,201]"}, {"atk", "0.1"}},
               {{"id", "2"}, {"name", "倾城"}, {"kapai_id", "[101,401]"}, {"def", "0.1"}},
               {{"id", "3"}, {"name", "姐妹"}, {"kapai_id", "[201,301]"}, {"hp", "0.1"}}}),
        "jiban");
    // The stat argument is used as a column name, so each piece raises one stat by 20 and has no
    // column for the others: "2001" gets atk 20, "2002" hp 20 and "2003" def 20.
    const auto equip = [](const char* id, const char* type, const char* name, const char* stat) {
        return Row{{"id", id},       {"type", type}, {"star", "3"},   {"name", name},
                   {"icon", "icon"}, {stat, "20"},   {"desc", "一件"}};
    };
    XMLDataManager::parseXml(
        Table({equip("2001", "wuqi", "青锋剑", "atk"), equip("2002", "yishan", "霓裳", "hp"),
               equip("2003", "shoushi", "玉佩", "def")}),
        "equip");
    // The vector type is spelled out so that the braces of a lone row can be read just one way, as
    // a list of one row.
    XMLDataManager::parseXml(Table(std::vector<Row>{{{"id", "1"},
                                                     {"desc", "强化1级"},
                                                     {"money_price", "100"},
                                                     {"sell_price", "50"},
                                                     {"star3", "2"}}}),
                             "equipEnhance");
    // Both skills are of type attack and share an icon, so a test tells them apart by id or name.
    XMLDataManager::parseXml(
        Table({{{"id", "1001"}, {"name", "火球"}, {"type", "attack"}, {"icon", "skill_icon"}},
               {{"id", "1002"}, {"name", "冰箭"}, {"type", "attack"}, {"icon", "skill_icon"}}}),
        "skill");
    XMLDataManager::parseXml(Table(std::vector<Row>{{{"id", "1"}, {"need_pro", "100"}, {"desc", "一"}}}),
                             "skill_upgrade");
    // {0} marks the place of an argument. The ids wuqi, yishan and shoushi repeat the type values
    // of the equip table, which lets a piece's type be looked up here as a readable word.
    XMLDataManager::parseXml(Table({{{"id", "擂台需要等级开始"}, {"value", "擂台需要{0}级开启"}},
                                    {{"id", "没有装备"}, {"value", "没有{0}"}},
                                    {{"id", "wuqi"}, {"value", "武器"}},
                                    {{"id", "yishan"}, {"value", "衣服"}},
                                    {{"id", "shoushi"}, {"value", "饰品"}},
                                    {{"id", "卡牌等级解锁技能栏位"}, {"value", "{0}级解锁"}},
                                    {{"id", "需要卡牌等级解锁技能槽位"}, {"value", "卡牌{0}级解锁技能槽位"}},
                                    {{"id", "穿戴成功"}, {"value", "{0}穿戴成功"}},
                                    {{"id", "装备卸下"}, {"value", "{0}已卸下"}},
                                    {{"id", "卡牌装备中"}, {"value", "{0}装备中"}},
                                    {{"id", "正在装备中，是否更换"}, {"value", "{0}正在装备中，是否更换"}},
                                    {{"id", "攻击增加"}, {"value", "攻击+{0}"}},
                                    {{"id", "血量增加"}, {"value", "血量+{0}"}}}),
                             "language");
}

}  // namespace

void MeirenTest::parseTable(const std::string& name, std::vector<Row> rows) {
    XMLDataManager::parseXml(Table(std::move(rows)), name);
}

// Levels 1 to 12, with slots changing around level 9: levelRows(3) gives 2 slots up to level 8, 3
// at level 9 and 4 from level 10. Capacity is 20 plus the level except at 9, where the argument
// decides; its default of 29 equals 20 + 9 and so keeps the ramp unbroken.
void MeirenTest::levelRows(int chuzhen, int chikashu) {
    std::vector<Row> rows;
    for (int level = 1; level <= 12; ++level)
        rows.push_back({{"id", std::to_string(level)},
                        {"exp", std::to_string(level * 100)},
                        {"chikashu", std::to_string(level == 9 ? chikashu : 20 + level)},
                        {"chuzhen", std::to_string(level < 9    ? 2
                                                   : level == 9 ? chuzhen
                                                                : chuzhen + 1)}});
    parseTable("level", std::move(rows));
    parseTable("vip", {{{"id", "0"}, {"chikashu", "0"}}, {{"id", "1"}, {"chikashu", "0"}}});
}

// Constructor and destructor are defined here because the header just forward-declares
// FakeExchanges, and a unique_ptr member needs the complete type wherever it may be destroyed.
MeirenTest::MeirenTest() = default;
MeirenTest::~MeirenTest() = default;

// The base fixture comes first, then the resets, then whatever the resets would have wiped: the
// server address is stored after UrlConfig::reset, and the level guide's dispatcher is installed
// after LevelGuideManager::reset.
void MeirenTest::SetUp() {
    MainShellTest::SetUp();
    net::Communication::reset();
    net::C2SEmitter::reset();
    global::UrlConfig::reset();
    global::UrlConfig::WebAddress address;
    address.serverUrl = "http://game.test/";
    global::UrlConfig::storeWebAddress(address);
    exchanges = std::make_unique<nettest::FakeExchanges>();
    global::LevelGuideManager::reset();
    // Both guides write into one list, told apart by prefix, so a test can check the order of
    // clicks across them. The lambdas capture this, which is why TearDown has to take them out
    // again.
    global::LevelGuideManager::installClickDispatcher(
        [this](const std::string& name) { stageClicks.push_back("level:" + name); });
    global::PlayerGuideManager::installClickDispatcher(
        [this](const std::string& name) { stageClicks.push_back("tutorial:" + name); });
    heroineTables();
}

// Windows are closed first, while the models their panels and mediators work with are still
// mapped.
void MeirenTest::TearDown() {
    ui::WindowManager_New::getInstance().clear();
    auto& context = lightmvc::Context::getInsance();
    auto& map = context.modelMap();
    // Unmapped in the reverse of the order in which enter maps them.
    map.unmap<models::ItemModel>();
    map.unmap<models::ZuoqiModel>();
    map.unmap<models::SkillModel>();
    map.unmap<models::EquipModel>();
    map.unmap<models::JibanModel>();
    map.unmap<models::ChuzhenModel>();
    map.unmap<models::CardCountModel>();
    map.unmap<models::CardModel>();
    net::Communication::reset();
    exchanges.reset();
    global::UrlConfig::reset();
    global::LevelGuideManager::reset();
    // googletest builds a new fixture object for each test, so a dispatcher left installed would
    // hold a dangling this.
    global::LevelGuideManager::installClickDispatcher(nullptr);
    global::PlayerGuideManager::installClickDispatcher(nullptr);
    MainShellTest::TearDown();
}

// A plain card with no experience within its level. Tests change the returned message where they
// need more: modifyType -1 turns it into a deletion, and exp sets a part-filled level.
msg::CardS2C MeirenTest::card(double id, std::int32_t xid, std::int32_t level) {
    msg::CardS2C c;
    c.id = proto::Int64::fromNumber(id);
    c.xid = xid;
    c.level = level;
    c.exp = 0;
    c.modifyType = 0;
    c.wuxing = 1;
    return c;
}

// A cardId of 0 leaves the field unset instead of sending zero; that is how a spare piece looks,
// as piece(12, 2001) in standard().
msg::EquipS2C MeirenTest::piece(std::int32_t id, std::int32_t xid, double cardId) {
    msg::EquipS2C e;
    e.id = id;
    e.xid = xid;
    e.level = 1;
    if (cardId > 0) e.cardId = proto::Int64::fromNumber(cardId);
    e.modifyType = 0;
    return e;
}

// Follows the same rule for cardId as piece, but posId is sent in either case, so a spare skill
// arrives with slot 0.
msg::SkillS2C MeirenTest::skill(std::int32_t id, std::int32_t xid, double cardId, std::int32_t posId) {
    msg::SkillS2C s;
    s.id = id;
    s.xid = xid;
    s.level = 1;
    if (cardId > 0) s.cardId = proto::Int64::fromNumber(cardId);
    s.posId = posId;
    s.modifyType = 0;
    return s;
}

// Ids are kept apart by kind, cards from 1, pieces from 11 and skills from 21, so an id passed to
// the wrong list can't match by accident.
MeirenTest::Entry MeirenTest::standard() const {
    Entry e;
    e.cards = {card(1, 101, 12), card(2, 201, 3), card(3, 301, 7),
               card(4, 102, 5),  card(5, 901, 1), card(6, 902, 1)};
    e.lineUp = R"({"1":"1","2":"2"})";
    e.equips = {piece(11, 2001, 1), piece(12, 2001), piece(13, 2002, 2)};
    e.skills = {skill(21, 1001, 1, 1), skill(22, 1002)};
    return e;
}

// Order matters: the models and mediators are mapped before the init reply is stored and
// announced, so they are in place when initCom_SN fires. Call it once per test, after any
// parseTable and before openScene or the model accessors.
void MeirenTest::enter(Entry entry) {
    auto& context = lightmvc::Context::getInsance();
    auto& map = context.modelMap();
    map.map<models::UserModel>();
    map.map<models::CardModel>();
    map.map<models::CardCountModel>();
    map.map<models::ChuzhenModel>();
    map.map<models::JibanModel>();
    map.map<models::EquipModel>();
    map.map<models::SkillModel>();
    map.map<models::ZuoqiModel>();
    map.map<models::ItemModel>();
    context.mediatorMap().map<ui::UiLayer, view::MDI_UiLayer>();
    context.mediatorMap().map<view::VipWindow, view::MDI_Vip>();
    context.mediatorMap().map<view::BuzhenWindow, view::MDI_Buzhen>();
    context.mediatorMap().map<view::ChooseChuzhenWindow, view::MDI_ChooseChuzhen>();
    context.mediatorMap().map<view::CardOptWindow, view::MDI_CardOpt>();
    context.mediatorMap().map<view::ChakanWindow, view::MDI_Chakan>();
    context.mediatorMap().map<view::ChooseShengjiWindow, view::MDI_ChooseShengji>();
    context.mediatorMap().map<view::ChooseTunshiWindow, view::MDI_ChooseTunshi>();
    context.mediatorMap().map<view::ChooseJinhuaWindow, view::MDI_ChooseJinhua>();
    context.mediatorMap().map<view::JinhuaChakanWindow, view::MDI_JinhuaChakan>();
    context.mediatorMap().map<view::XiangqingWindow, view::MDI_Xiangqing>();
    context.mediatorMap().map<view::GenghuanWindow, view::MDI_Genhuan>();
    context.mediatorMap().map<view::GenghuanChooseWindow, view::MDI_GenghuanChoose>();
    msg::VossaS2CProto init;
    msg::UserS2C u = shellPlayer();
    u.userLevel = entry.level;
    init.user = u;
    // The card list is sent even when empty, while empty equips and skills are left out of the
    // reply altogether. A missing lineUp likewise leaves chuzhen unset, which differs from sending
    // an empty text.
    init.cards.emplace(std::move(entry.cards));
    if (!entry.equips.empty()) init.equips.emplace(std::move(entry.equips));
    if (!entry.skills.empty()) init.skills.emplace(std::move(entry.skills));
    if (entry.lineUp) {
        msg::ChuzhenS2C part;
        part.chuzhenData = *entry.lineUp;
        init.chuzhen = part;
    }
    // The data is stored before the signal goes out, so listeners find it there.
    gamevo::GameVOManager::getInstance().setMessage(init);
    net::S2CHanlder::instance().initCom_SN.dispatch();
    bindShell();
}

// Unlike enter, this fires no init signal, so it acts as a reply in the middle of play.
void MeirenTest::merge(const msg::VossaS2CProto& reply) {
    gamevo::GameVOManager::getInstance().setMessage(reply);
}

void MeirenTest::lineUpReply(const std::string& text) {
    msg::VossaS2CProto r;
    msg::ChuzhenS2C part;
    part.chuzhenData = text;
    r.chuzhen = part;
    merge(r);
}

// Names in sending order; index i here is the same i that lineUpSent and answer take. Reading does
// not use the requests up.
std::vector<std::string> MeirenTest::sent() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < exchanges->size(); ++i) names.push_back(exchanges->request(i).req);
    return names;
}

// An empty result means either that the request had no buzhen part or that its text was empty.
std::string MeirenTest::lineUpSent(std::size_t i) const {
    const auto request = exchanges->request(i);
    return request.buzhen ? request.buzhen->indexes : std::string();
}

// Of extra, just chuzhen, cards and equips are passed on; anything else set in it does not reach
// the reply. The tests use code 1 for success and 0 for failure. One frame runs at the end, so
// checks made afterwards see the state one tick later.
void MeirenTest::answer(std::size_t i, std::int32_t code, msg::VossaS2CProto extra) {
    msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code);
    r.chuzhen = extra.chuzhen;
    r.cards = extra.cards;
    r.equips = extra.equips;
    exchanges->reply(i, r);
    frames(1);
}

// Tabs 0 to 3 go through the shell's jump, no argument taps the tab bar's button, and numbers
// outside that range, such as 4 or -1, are handed straight to the window manager so a test can see
// how the scene takes them.
std::shared_ptr<view::Wnd_MeirenScene> MeirenTest::openScene(std::optional<int> tab) {
    auto& scenes = ui::WindowManager_New::getInstance();
    // As the main shell opens it, with its bars: the tab bar's button, or a jump with the tab.
    if (tab && (*tab < 0 || *tab > 3))
        scenes.openWindow(ui::WindowManager_New::MeirenSceneWindow, *tab);
    else if (tab)
        jump(view::MDI_UiLayer::Label_MeirenScene, *tab);
    else
        tap(*ui::LayerController::instance().uiLayer()->tab_bar()->btn_meiren());
    frames(1);
    // Returns whichever heroine scene is current, so calling this while one is open gives that
    // scene back; the result is null if none is open.
    return std::dynamic_pointer_cast<view::Wnd_MeirenScene>(
        scenes.getCurrentWindowOpened(ui::WindowManager_New::MeirenSceneWindow));
}

std::shared_ptr<models::CardData> MeirenTest::cardById(double id) const {
    return cards().getCardDataById(id);
}

// The injected pointer is dereferenced unchecked, so enter has to have mapped the model first. The
// same holds for lineUp and for cardById, which goes through here.
models::CardModel& MeirenTest::cards() const {
    return *lightmvc::Context::getInjectInstance<models::CardModel>();
}

models::ChuzhenModel& MeirenTest::lineUp() const {
    return *lightmvc::Context::getInjectInstance<models::ChuzhenModel>();
}

std::vector<std::string> MeirenTest::flowTexts() const {
    return flows->texts;
}
