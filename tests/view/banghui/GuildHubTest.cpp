// The guild hub and the windows a member reaches from it: the hub's render
// and its doors, the building level-ups and the quit; the members and the
// applicant review; the leader's management, disband, password and text
// editors; the hall's donations and the temple's worship with its rewards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "global/KWBaseData.h"
#include "lightmvc/Context.h"
#include "models/GonghuiModel.h"
#include "net/C2SEmitter.h"
#include "net/support/FakeExchange.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/CheckBanWords.h"
#include "ui/FontField.h"
#include "ui/InputField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/banghui/GuildBuildings.h"
#include "view/banghui/GuildHubMediators.h"
#include "view/banghui/GuildHubWindows.h"
#include "view/banghui/GuildJoinMediators.h"
#include "view/banghui/GuildJoinWindows.h"
#include "view/banghui/GuildMembers.h"
#include "view/banghui/GuildWindows.h"
#include "view/common/CommonControlFun.h"
#include "view/common/JiangliMc.h"
#include "view/common/WindowLinks.h"
#include "view/meiren/MeirenFixture.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/LanguageTables.h"

namespace {

using models::GonghuiModel;
using ui::WindowManager;
using namespace view;

// The player's own user id. SetUp stores it as text in KWBaseData::userId, and a guild record
// whose huizhangUid has this value makes the player the leader. The tests use 20013 for a leader
// who is somebody else.
constexpr std::int32_t kMe = 10001;
// The guild id held by both the guild record and the player's own record; the tests expect it back
// in the requests that name a guild.
constexpr std::int32_t kBid = 31;

// Adds the guild model, its mediators and small tables to the base fixture. Requests collect in
// exchanges until a test answers them with reply(), while merge() brings in new records without
// any request. Most tests count the exchanges before a tap to prove whether it sent something.
class GuildHubTest : public MeirenTest {
protected:
    void SetUp() override {
        MeirenTest::SetUp();
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<GonghuiModel>();
        auto& m = context.mediatorMap();
        m.map<BanghuiMainWindow, MDI_BanghuiMain>();
        m.map<BanghuiChengyuanWindow, MDI_BanghuiChengyuan>();
        m.map<BanghuiGuanliWindow, MDI_BanghuiGuanli>();
        m.map<BangJiesanWindow, MDI_BangJiesan>();
        m.map<MimaXiugaiWindow, MDI_MimaXiugai>();
        m.map<BanghuiGonggaoWindow, MDI_BanghuiGonggao>();
        m.map<BanghuiXuanyanWindow, MDI_BanghuiXuanyan>();
        m.map<GonghuidatingWindow, MDI_Gonghuidating>();
        m.map<GuangongdianWindow, MDI_Guangongdian>();
        m.map<GuangongRewardHuodeWindow, MDI_GuangongRewardHuode>();
        m.map<GuangongRewardChakanWindow, MDI_GuangongRewardChakan>();
        m.map<BanghuiShenqingWindow, MDI_BanghuiShenqing>();
        installBanghuiWindows();
        GonghuiModel::installViewOps({&CommonControlFun::banghuiJiesanSucDo, {}});
        // The texts are cut down to a few characters around the placeholders, so an expected
        // string shows both which text was picked and in which order its values went in:
        // "{0}/{1}人" with 3 and 35 gives "3/35人".
        parseTable("language",
                   {{{"id", "帮会等级显示"}, {"value", "{0}级"}},
                    {{"id", "帮会人数显示"}, {"value", "{0}/{1}人"}},
                    {{"id", "排名"}, {"value", "第{0}名"}},
                    {{"id", "没有擂台排名"}, {"value", "无排名"}},
                    {{"id", "帮会建筑可以升级提示"}, {"value", "升{0}有{1}"}},
                    {{"id", "帮会建筑升级建设度不足提示"}, {"value", "缺{0}有{1}"}},
                    {{"id", "关公庙参拜次数显示"}, {"value", "余{0}"}},
                    {{"id", "增加军团总建设"}, {"value", "建设+{0}"}},
                    {{"id", "增加个人贡献"}, {"value", "贡献+{0}"}},
                    {{"id", "建设帮会成功，增加帮会建设，获取个人贡献"}, {"value", "成功{0},{1}"}},
                    {{"id", "帮会捐献记录"}, {"value", "{0}捐{1}"}},
                    {{"id", "money"}, {"value", "铜钱"}}});
        // The id and the type differ on purpose. The record's emblem number 2 finds this row by
        // its type, and the number 9 in a later test finds nothing.
        parseTable("banghui_icon", {{{"id", "1"}, {"type", "2"}, {"img_name", "banghui_icon_2"}}});
        // For level l the hall costs 1000 x l, the shop 800 x l and the temple 600 x l, and the
        // guild holds 25 + 5 x (l - 1) members. Hall level 3 thus means 35 members and a cost of
        // 3000. The table ends at level 4, which a test uses with hall level 8.
        std::vector<std::vector<std::pair<std::string, std::string>>> levels;
        for (int l = 1; l <= 4; ++l)
            levels.push_back({{"id", std::to_string(l)},
                              {"banghui_dating", std::to_string(1000 * l)},
                              {"banghui_renshu", std::to_string(25 + 5 * (l - 1))},
                              {"banghui_shangcheng", std::to_string(800 * l)},
                              {"banghui_guangongmiao", std::to_string(600 * l)}});
        parseTable("banghui_jianzhulvup", levels);
        // The prices are set against the purse of enterGuild, 5000 copper and 50 cash. Kind 1
        // costs more copper than there is, kind 3 more cash than there is, and kind 2 can be paid.
        // One purse therefore reaches all three outcomes.
        parseTable("banghui_juanxian", {{{"id", "1"},
                                         {"title", "铜钱建设"},
                                         {"cost", "10000"},
                                         {"type", "money"},
                                         {"get_banghuijianshe", "10"},
                                         {"get_gerengongxian", "10"}},
                                        {{"id", "2"},
                                         {"title", "元宝建设"},
                                         {"cost", "20"},
                                         {"type", "cash"},
                                         {"get_banghuijianshe", "30"},
                                         {"get_gerengongxian", "30"}},
                                        {{"id", "3"},
                                         {"title", "豪华建设"},
                                         {"cost", "100"},
                                         {"type", "cash"},
                                         {"get_banghuijianshe", "200"},
                                         {"get_gerengongxian", "150"}}});
        // Out of id order, and a level whose worship gives no coins.
        parseTable("banghui_guangong_reward", {{{"id", "3"},
                                                {"title_desc", "三级"},
                                                {"reward_tili", "8"},
                                                {"reward_shengwang", "150"},
                                                {"reward_tongqian", "0"},
                                                {"cost_gongxian", "30"}},
                                               {{"id", "1"},
                                                {"title_desc", "一级"},
                                                {"reward_tili", "6"},
                                                {"reward_shengwang", "50"},
                                                {"reward_tongqian", "1000"},
                                                {"cost_gongxian", "10"}},
                                               {{"id", "2"},
                                                {"title_desc", "二级"},
                                                {"reward_tili", "7"},
                                                {"reward_shengwang", "100"},
                                                {"reward_tongqian", "2000"},
                                                {"cost_gongxian", "20"}}});
        // The shell's constants and the temple's two.
        std::vector<Row> constants;
        // Copies the rows that are already loaded into the new list, so that the table parsed
        // below holds them next to the temple's two.
        for (const auto& c : *xmldata::XMLDataManager::Node_constArray)
            constants.push_back({{"id", c->id}, {"value", std::to_string(c->value)}, {"desc", c->desc}});
        constants.push_back({{"id", "MaxCanbaiNum"}, {"value", "3"}});
        constants.push_back({{"id", "Canbai_time"}, {"value", "0"}, {"desc", "12:00~14:00"}});
        parseTable("const", constants);
        global::KWBaseData::userId = std::to_string(kMe);
    }
    // Takes out what SetUp put in on top of the base, namely the links, the view callbacks and the
    // model, before the base fixture goes down.
    void TearDown() override {
        WindowLinks::reset();
        GonghuiModel::installViewOps({});
        lightmvc::Context::getInsance().modelMap().unmap<GonghuiModel>();
        MeirenTest::TearDown();
    }

    // A guild whose hall can't be paid but whose other buildings can: the 2500 build-up points are
    // below the hall's 3000 and above the shop's 1600 and the temple's 1200. The coin buff stays
    // unset. Tests change single fields of the returned copy and merge it.
    static msg::GonghuiS2C record(std::int32_t leader = kMe) {
        msg::GonghuiS2C g;
        g.bid = kBid;
        g.banghuiName = std::string("青龙会");
        g.banghuiLevel = 3;
        g.personNum = 3;
        g.datingLevel = 3;
        g.shangchengLevel = 2;
        g.guanggongmiaoLevel = 2;
        g.jiangshedu = 2500;
        g.gonggao = std::string("今晚参拜");
        g.banghuiIcon = 2;
        g.huizhangUid = leader;
        g.canbaiCout = 0;
        return g;
    }
    // The player's own guild record. juanxian is the kind of donation made today, with 0 for none,
    // and canbaiCount is the player's own worship count, as opposed to the guild's canbaiCout in
    // record().
    static msg::BanghuiselfdataS2C self(std::int32_t juanxian = 0, std::int32_t canbai = 0) {
        msg::BanghuiselfdataS2C s;
        s.bid = kBid;
        s.curGongxian = 800;
        s.juanxian = juanxian;
        s.canbaiCount = canbai;
        return s;
    }
    // In the guild with 5,000 copper and 50 cash, led by `leader`.
    void enterGuild(std::int32_t leader = kMe) {
        // Order matters here: the player enters and the model is initialised before the guild data
        // arrives, and that data comes through the same merge the tests use later to change the
        // leader or a level.
        enter(standard());
        guild().onGameInitComplete();
        msg::VossaS2CProto r;
        msg::UserS2C& user = r.user.emplace();
        user.userMoney = 5000;
        user.userCash = 50;
        r.gonghui = record(leader);
        r.banghuiselfdata = self();
        merge(r);
    }
    static GonghuiModel& guild() { return *lightmvc::Context::getInjectInstance<GonghuiModel>(); }

    // Needs at least one request to have been sent, since the index is the size minus one.
    msg::VossaC2SProto last() const { return exchanges->request(exchanges->size() - 1); }
    // Answers the last request with the code and these parts.
    void reply(std::int32_t code, const msg::VossaS2CProto& parts = {}) {
        replyTo(exchanges->size() - 1, code, parts);
    }
    // Starts from a reply that names the request it answers and then copies the parts one by one.
    // A part that isn't listed here gets lost without notice, so a test that needs another one
    // must add it to this list. The frame at the end lets the windows react before the test looks
    // at them.
    void replyTo(std::size_t i, std::int32_t code, const msg::VossaS2CProto& parts = {}) {
        msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code);
        r.gonghui = parts.gonghui;
        r.banghuiselfdata = parts.banghuiselfdata;
        r.banghuipersions = parts.banghuipersions;
        r.shengqingpersions = parts.shengqingpersions;
        r.extrdata = parts.extrdata;
        r.user = parts.user;
        exchanges->reply(i, r);
        frames(1);
    }
    // Opens the window through the manager and returns what is open after a frame, not what was
    // asked for. The result is null if the window didn't come up.
    template <class W>
    std::shared_ptr<W> open(ui::WindowParams params = {}) {
        WindowManager::getWindowByClass<W>(std::move(params))->open();
        frames(1);
        return opened<W>();
    }
    // Gives null when no window of this class is open, so the tests use it both to fetch a window
    // and to check that one has closed.
    template <class W>
    static std::shared_ptr<W> opened() {
        return WindowManager::getCurrentOpenedWindowByClass<W>();
    }
    // Null when no alert is up and also when the current one is of another class.
    static ui::JinggaoWindow* alert() {
        return dynamic_cast<ui::JinggaoWindow*>(WindowManager::currentAlert);
    }
    // Answers the open alert with OK or cancel.
    void answerAlert(bool ok) {
        // A failed ASSERT leaves this helper and not the calling test. Tests that go on to read
        // the alert therefore assert it themselves first.
        ASSERT_TRUE(alert());
        tap(ok ? *alert()->_btn_queding : *alert()->cancelButton());
        frames(1);
    }
    // Hands over the floating texts gathered so far and empties the store, so the next check sees
    // only what came after. A call whose result is dropped clears away the texts of earlier steps.
    std::vector<std::string> floated() {
        std::vector<std::string> texts = flowTexts();
        flows->texts.clear();
        return texts;
    }
    // EXPECT_EQ can't deduce a type from a bare braced list, so this turns the list into the
    // vector that floated() returns.
    static std::vector<std::string> floats(std::initializer_list<const char*> texts) {
        return {texts.begin(), texts.end()};
    }
    // Varies just the fields that change a row: the rank, where 0 stands for no rank, and the war
    // flag, where 1 shows the mark. The other numbers are the same for every member.
    static msg::BanghuipersionS2C member(std::int32_t uid, const char* name, std::int32_t rank,
                                         std::int32_t war) {
        msg::BanghuipersionS2C p;
        p.uid = uid;
        p.userName = std::string(name);
        p.vipLevel = 3;
        p.userLevel = 40;
        p.leitaiRank = rank;
        p.totalGongxian = 900;
        p.shengyuGongxian = 400;
        p.banghuizhanFlag = war;
        p.zhiwei = 0;  // not read: the role comes from the leader id
        return p;
    }
    static msg::ShengqingpersionS2C applicant(std::int32_t uid, const char* name) {
        msg::ShengqingpersionS2C p;
        p.uid = uid;
        p.userName = std::string(name);
        p.vipLevel = 1;
        p.userLevel = 12;
        p.leitaiRank = 0;
        return p;
    }
};

// ---- the hub

TEST_F(GuildHubTest, TheHubRendersTheRecordsOnEachSignalAndSwapsTheLeadersButtons) {
    enterGuild();
    const std::size_t before = exchanges->size();
    auto hub = open<BanghuiMainWindow>();
    ASSERT_TRUE(hub);
    EXPECT_EQ(exchanges->size(), before) << "the hub asks for nothing";
    EXPECT_EQ(hub->_fnt_banghuiming->text(), "青龙会");
    EXPECT_EQ(hub->_fnt_banghuidengji->text(), "3级");
    // The 3 is personNum from the record. The 35 isn't in the record: it comes from the level
    // table by the hall's level, 25 + 5 x 2.
    EXPECT_EQ(hub->_fnt_bangpairenshu->text(), "3/35人");
    EXPECT_EQ(hub->_fnt_gerengongxian->text(), "800");
    EXPECT_EQ(hub->_fnt_bangpaijianshedu->text(), "2500");
    EXPECT_EQ(hub->_fnt_banghuixuanyan_value->text(), "今晚参拜");
    EXPECT_EQ(hub->_fnt_buff_num->text(), "0%") << "no reply carried a coin buff yet";
    EXPECT_EQ(hub->_fnt_juntuandating_lv->text(), "3级");
    EXPECT_EQ(hub->_fnt_juntuanshangcheng_lv->text(), "2级");
    EXPECT_EQ(hub->_fnt_guangongdian_lv->text(), "2级");
    EXPECT_EQ(hub->_fnt_num->text(), "");
    // Kept for the comparison further down. The same object there shows that an unknown emblem
    // number leaves the picture as it was.
    const auto emblem = hub->_pos_banghui_icon->child();
    EXPECT_TRUE(emblem);
    EXPECT_TRUE(hub->_btn_guanli->visible());
    EXPECT_TRUE(hub->_btn_shenqing->visible());
    EXPECT_FALSE(hub->_btn_tuichu->visible());

    // Name, announcement and emblem stay when missing; the buff as its
    // shortest text; another leader swaps the buttons.
    for (const auto& [buff, shown] :
         std::vector<std::pair<double, std::string>>{{12.5, "12.5%"}, {0, "0%"}, {7, "7%"}}) {
        // Each pass merges a record that lacks the name and the announcement and has an emblem and
        // a hall level without table rows. The hub stays open all along, so the labels show how it
        // treats an update and not how it starts. The buffs 12.5, 0 and 7 check that a fraction is
        // kept and that a whole number gets no decimals.
        msg::VossaS2CProto r;
        msg::GonghuiS2C g = record(20013);
        g.clearBanghuiName();
        g.clearGonggao();
        g.banghuiIcon = 9;
        g.coinBuff = buff;
        g.datingLevel = 8;
        r.gonghui = g;
        merge(r);
        EXPECT_EQ(hub->_fnt_buff_num->text(), shown);
    }
    EXPECT_EQ(hub->_fnt_banghuiming->text(), "青龙会");
    EXPECT_EQ(hub->_fnt_banghuixuanyan_value->text(), "今晚参拜");
    EXPECT_EQ(hub->_pos_banghui_icon->child(), emblem);
    EXPECT_EQ(hub->_fnt_bangpairenshu->text(), "") << "no row for hall level 8";
    EXPECT_FALSE(hub->_btn_guanli->visible());
    EXPECT_FALSE(hub->_btn_shenqing->visible());
    EXPECT_TRUE(hub->_btn_tuichu->visible());
    // A member keeps seeing the level-up button. The right to use it is tested at the tap, as the
    // next test shows.
    EXPECT_TRUE(hub->_btn_juntuandating_lvup->visible());
}

TEST_F(GuildHubTest, LevelUpsConfirmRefuseOrShowTheShortage) {
    enterGuild(20013);
    auto hub = open<BanghuiMainWindow>();
    const std::size_t before = exchanges->size();
    // Throws away any text left from entering, so the next check sees just the refusal.
    floated();
    tap(*hub->_btn_guangongdian_lvup);
    EXPECT_EQ(floated(), floats({"不具有权限"}));
    EXPECT_FALSE(alert());

    // The leader: the shop at the hall's level is refused; the temple's confirm, cancelled, sends nothing.
    msg::VossaS2CProto lead;
    lead.gonghui = record();
    // The shop at level 3 would cost 2400 of the 2500 points. Money isn't what stops it, so the
    // refusal must come from the comparison with the hall's level 3.
    lead.gonghui->shangchengLevel = 3;
    merge(lead);
    tap(*hub->_btn_juntuanshangcheng_lvup);
    EXPECT_EQ(floated(), floats({"不能超过大厅等级"}));
    EXPECT_FALSE(alert());
    tap(*hub->_btn_guangongdian_lvup);
    ASSERT_TRUE(alert());
    answerAlert(false);
    EXPECT_EQ(exchanges->size(), before);

    // The hall's 3,000 against 2,500: the shortage's dialog, whose OK sends nothing.
    tap(*hub->_btn_juntuandating_lvup);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->descField()->text(), "缺3000有2500");
    answerAlert(true);
    EXPECT_EQ(exchanges->size(), before);

    // The temple: the confirm's OK sends; code 1 its text, the level by the next record.
    tap(*hub->_btn_guangongdian_lvup);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->descField()->text(), "升1200有2500");
    answerAlert(true);
    ASSERT_EQ(exchanges->size(), before + 1);
    EXPECT_EQ(last().req, "LvupBanghuiMiaoHandler");
    // This reply has a code and no guild record, so the label still shows the old level. It
    // changes when the record merged below brings level 3.
    reply(1);
    EXPECT_EQ(floated(), floats({"关公庙升级成功"}));
    EXPECT_EQ(hub->_fnt_guangongdian_lv->text(), "2级");
    msg::VossaS2CProto up;
    up.gonghui = record();
    up.gonghui->guanggongmiaoLevel = 3;
    merge(up);
    EXPECT_EQ(hub->_fnt_guangongdian_lv->text(), "3级");
    // Sent past the button, because the hall's button stops at the shortage dialog and would not
    // send. This is how the test reaches the server's own refusal.
    net::C2SEmitter::levelupBanghuiDating();
    reply(GonghuiModel::JIANSHE_NOT_ENOUGH);
    EXPECT_EQ(floated(), floats({"帮会建设度不足"}));
    EXPECT_TRUE(opened<BanghuiMainWindow>());
}

TEST_F(GuildHubTest, AQuitIsConfirmedAndItsReplyClosesTheHubWhoeverSentIt) {
    enterGuild();
    auto hub = open<BanghuiMainWindow>();
    const std::size_t before = exchanges->size();
    tap(*hub->_btn_tuichu);  // hidden from the leader, and ignored
    EXPECT_FALSE(alert());

    // Another leader makes the player an ordinary member, which brings up the quit button the
    // leader couldn't use.
    msg::VossaS2CProto member;
    member.gonghui = record(20013);
    merge(member);
    tap(*hub->_btn_tuichu);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->descField()->text(), "确定要退出帮会嘛？");
    answerAlert(false);
    EXPECT_EQ(exchanges->size(), before);

    // From the management window over the hub: the hub answers; the members window outlives it.
    tap(*hub->_btn_chengyuan);
    auto manage = open<BanghuiGuanliWindow>();
    ASSERT_TRUE(manage);
    tap(*manage->_btn_tuichu);
    answerAlert(true);
    ASSERT_EQ(exchanges->size(), before + 2) << "the members' list, then the quit";
    EXPECT_EQ(last().req, "QuitBanghuiHandler");
    EXPECT_EQ(last().banghuiInfo->banghuiId.value(), kBid);
    floated();
    // The management window sent this request, but the reply's text and closing come from the hub.
    // The members window has no part in it and stays open.
    reply(1);
    EXPECT_EQ(floated(), floats({"退出帮会成功"}));
    EXPECT_FALSE(opened<BanghuiMainWindow>());
    EXPECT_TRUE(opened<BanghuiChengyuanWindow>());

    // A disbanded guild's code closes a hub as well.
    hub = open<BanghuiMainWindow>();
    // No button and no dialog lie behind this request. That the hub still closes shows its
    // reaction is tied to the reply and not to its own tap.
    net::C2SEmitter::tuichuBanghui(kBid);
    reply(GonghuiModel::BANGHUI_JIESAN);
    EXPECT_EQ(floated(), floats({"帮会已经解散了"}));
    EXPECT_FALSE(opened<BanghuiMainWindow>());
}

// ---- members and review

TEST_F(GuildHubTest, TheMemberTabShowsRolesRanksAndTheLeadersExpel) {
    enterGuild();
    auto window = open<BanghuiChengyuanWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(last().req, "GetBanghuiPersonHandler");
    EXPECT_EQ(last().banghuiInfo->banghuiId.value(), kBid);
    msg::VossaS2CProto list;
    // The list is in neither id nor rank order, so the order of the rows can be told from a sorted
    // one. The three cover a member without a rank, the player as leader, and a ranked member with
    // the war flag. The tags in the last name must appear as typed and not be read as markup.
    list.banghuipersions = std::vector{member(20014, "左冷禅", 0, 0), member(kMe, "我", 5, 0),
                                       member(20013, "<b>东方</b>", 18, 1)};
    reply(1, list);
    const auto panel = window->panel();
    // Looks the row up anew at every call, so after a further reply it finds the row shown then,
    // or null if the member is gone.
    const auto row = [&panel](std::int32_t uid) {
        return std::dynamic_pointer_cast<Item_ChengyuanPanel>(panel->rowOf(uid));
    };
    ASSERT_TRUE(row(20014) && row(kMe) && row(20013));
    EXPECT_EQ(panel->list()->getRealyItemByIndex(0), row(20014)) << "reply order";
    EXPECT_EQ(row(kMe)->_fnt_zhiwei->text(), "工会会长");
    EXPECT_FALSE(row(kMe)->_btn_tichu->visible());
    EXPECT_EQ(row(20013)->_fnt_zhiwei->text(), "工会成员");
    EXPECT_TRUE(row(20013)->_btn_tichu->visible());
    EXPECT_EQ(row(20013)->_fnt_name->text(), "<b>东方</b>");
    EXPECT_EQ(row(20013)->_fnt_paiming->text(), "第18名");
    EXPECT_EQ(row(20014)->_fnt_paiming->text(), "无排名");
    EXPECT_TRUE(row(20013)->_fnt_banghuizhan->visible());
    EXPECT_FALSE(row(20014)->_fnt_banghuizhan->visible());
    EXPECT_EQ(row(20013)->_fnt_lv->text(), "40");
    EXPECT_EQ(row(20013)->_fnt_shengyugongxian->text(), "400");
    EXPECT_EQ(row(20013)->_fnt_zonggongxian->text(), "900");
    // The count label belongs to this one kind of panel and not to the base type that panel()
    // returns, hence the cast.
    auto* members = dynamic_cast<Panel_Chengyuan_ChengyuanWindow*>(panel.get());
    ASSERT_TRUE(members);
    EXPECT_EQ(members->_fnt_chengyuan_numText->text(), "3/35") << "the listed records, not personNum";

    // Expel: the confirm's OK sends; code 1 its text and the rows; another code keeps them.
    tap(*row(20013)->_btn_tichu);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->descField()->text(), "是否确认踢出成员");
    answerAlert(true);
    EXPECT_EQ(last().req, "DeleteBanghuiChengyuanHandler");
    EXPECT_EQ(last().banghuiTiren->userId.value(), 20013);
    floated();
    // The refusal is answered first, with the full list. The expel that follows goes straight
    // through the emitter, so the confirm dialog needn't be answered again.
    reply(GonghuiModel::TICHU_ZIJI, list);
    EXPECT_EQ(floated(), floats({"不能踢出自己"}));
    list.banghuipersions = std::vector{member(20014, "左冷禅", 0, 0), member(kMe, "我", 5, 0)};
    net::C2SEmitter::tichuBanghuiChengyuan(20013);
    reply(1, list);
    EXPECT_EQ(floated(), floats({"踢出帮会成员成功"}));
    EXPECT_FALSE(row(20013));
    // The guild record still says personNum 3. The 2 can thus only come from the list, while 35
    // stays as the hall's limit.
    EXPECT_EQ(members->_fnt_chengyuan_numText->text(), "2/35");

    // Each switch fetches anew; the tab shown takes no tap.
    const std::size_t asked = exchanges->size();
    tap(*window->_btn_liebiao);
    EXPECT_EQ(exchanges->size(), asked);
    tap(*window->_btn_chuangjian);
    EXPECT_EQ(last().req, "GetBanghuiShenqingHandler");
    EXPECT_TRUE(window->_btn_chuangjian->isSelected());
    EXPECT_FALSE(window->_btn_liebiao->isSelected());
    // The member panel went with its listener: an expel's refusal finds no one to show it.
    net::C2SEmitter::tichuBanghuiChengyuan(20014);
    floated();
    reply(GonghuiModel::TICHU_ZIJI);
    EXPECT_TRUE(floated().empty());
    tap(*window->_btn_liebiao);
    // The three are the fetch for the review tab, the expel sent by hand and the new fetch for the
    // member tab. The tap on the tab already shown added none.
    EXPECT_EQ(exchanges->size(), asked + 3);
    EXPECT_EQ(last().req, "GetBanghuiPersonHandler");
}

TEST_F(GuildHubTest, TheReviewTabAnswersForTheLeaderAndEmptiesOnTheFlag) {
    enterGuild();
    const std::size_t before = exchanges->size();
    // The whole parameter is the tab's label, so the window starts on the review tab. It sends
    // that tab's request alone, without first asking for the members.
    auto window = open<BanghuiChengyuanWindow>(ui::WindowParams::whole(MDI_BanghuiChengyuan::Label_Shenhe));
    ASSERT_EQ(exchanges->size(), before + 1);
    EXPECT_EQ(last().req, "GetBanghuiShenqingHandler");
    msg::VossaS2CProto list;
    list.shengqingpersions = std::vector{applicant(20015, "小师妹"), applicant(20016, "<b>蓝凤凰</b>")};
    reply(1, list);
    // Goes through window->panel() at each call instead of keeping the panel, so the lookup is
    // made in whatever panel the window holds at that moment.
    auto row = [&window](std::int32_t uid) {
        return std::dynamic_pointer_cast<Item_ShenhePanel>(window->panel()->rowOf(uid));
    };
    ASSERT_TRUE(row(20015) && row(20016));
    EXPECT_EQ(row(20016)->_fnt_name->text(), "<b>蓝凤凰</b>");
    EXPECT_EQ(row(20015)->_fnt_paiming->text(), "无排名");
    tap(*row(20015)->_btn_tongguoqingqiu);
    msg::VossaC2SProto sent = last();
    EXPECT_EQ(sent.req, "BanghuiShenqingHandleHandler");
    EXPECT_EQ(sent.banghuiShenqing->userId.value(), 20015);
    // Accepting and refusing share one request: accept is 1 here and 0 for the other button below.
    EXPECT_EQ(sent.banghuiShenqing->accept.value(), 1);
    EXPECT_EQ(sent.banghuiShenqing->banghuiId.value(), kBid);
    list.shengqingpersions = std::vector{applicant(20016, "<b>蓝凤凰</b>")};
    reply(1, list);
    EXPECT_FALSE(row(20015));
    tap(*row(20016)->_btn_jujueqingqiu);
    EXPECT_EQ(last().banghuiShenqing->accept.value(), 0);
    msg::VossaS2CProto empty;
    // When the last applicant is gone, the reply has no list at all but this flag. Without reading
    // it, the row and the stored list would stay, since a missing part otherwise means no change.
    empty.extrdata.emplace().shengqingpersionNull = 1;
    reply(1, empty);
    EXPECT_FALSE(row(20016));
    EXPECT_TRUE(gamevo::GameVOManager::getInstance().shengqingpersions().empty());

    // A member sees the buttons, and is refused.
    msg::VossaS2CProto again;
    // The new leader and the new applicant arrive in one reply. The row's buttons can still be
    // tapped afterwards, and the refusal is made at the tap, before anything is sent.
    again.gonghui = record(20013);
    again.shengqingpersions = std::vector{applicant(20015, "小师妹")};
    net::C2SEmitter::getBanghuishenqingPersionList(kBid);
    reply(1, again);
    const std::size_t asked = exchanges->size();
    floated();
    tap(*row(20015)->_btn_jujueqingqiu);
    EXPECT_EQ(floated(), floats({"不具有权限"}));
    EXPECT_EQ(exchanges->size(), asked);
}

// ---- the leader's tools

TEST_F(GuildHubTest, TheManagementShowsTheLeadersDoorsAndTestsAgainAtTheTap) {
    enterGuild(20013);
    auto manage = open<BanghuiGuanliWindow>();
    EXPECT_TRUE(manage->_btn_tuichu->visible());
    // The list holds the addresses of the button members, which is why each one is dereferenced
    // twice.
    for (auto* b : {&manage->_btn_xuanyan, &manage->_btn_mima, &manage->_btn_shenhe, &manage->_btn_jiesan})
        EXPECT_FALSE((*b)->visible());
    // The window is closed and opened again because it picks its buttons on opening. The later
    // part relies on this: a change of leader leaves an open window's buttons in place.
    manage->close();
    frames(1);

    msg::VossaS2CProto lead;
    lead.gonghui = record();
    merge(lead);
    manage = open<BanghuiGuanliWindow>();
    EXPECT_FALSE(manage->_btn_tuichu->visible());
    EXPECT_TRUE(manage->_btn_jiesan->visible());
    // The leader no more: the doors refuse and the window stays; the review opens.
    msg::VossaS2CProto lost;
    // The password button was shown to a leader who has now lost the post. Its tap must therefore
    // test the right again and can't rely on having been visible.
    lost.gonghui = record(20013);
    merge(lost);
    floated();
    tap(*manage->_btn_mima);
    EXPECT_EQ(floated(), floats({"不具有权限"}));
    EXPECT_EQ(opened<BanghuiGuanliWindow>(), manage);
    EXPECT_FALSE(opened<MimaXiugaiWindow>());
    // This door makes no leader test. It closes the management window and opens the members window
    // on its review tab, as the request shows.
    tap(*manage->_btn_shenhe);
    EXPECT_FALSE(opened<BanghuiGuanliWindow>());
    ASSERT_TRUE(opened<BanghuiChengyuanWindow>());
    EXPECT_EQ(last().req, "GetBanghuiShenqingHandler");
}

TEST_F(GuildHubTest, TheDisbandChecksThenAsksAndAWrongPasswordKeepsBothWindows) {
    enterGuild();
    // Opened underneath for the end of the test, where a successful disband must close both
    // windows.
    open<BanghuiMainWindow>();
    auto disband = open<BangJiesanWindow>();
    const auto field = disband->_fnt_pswd_old->textField();
    EXPECT_FALSE(field->displayAsPassword()) << "the placeholder reads plain";
    // Focus switches the field from its plain placeholder to hidden characters. Leaving it empty
    // switches it back, and the field then still counts as not filled in.
    field->stage()->setFocus(field);
    EXPECT_TRUE(field->displayAsPassword());
    field->stage()->setFocus(nullptr);
    EXPECT_FALSE(field->displayAsPassword()) << "emptied and left: the placeholder again";
    EXPECT_FALSE(disband->_fnt_pswd_old->isInputed());

    const std::size_t before = exchanges->size();
    floated();
    tap(*disband->_btn_chongzhi);
    EXPECT_EQ(floated(), floats({"请输入帮会密码"}));
    EXPECT_FALSE(alert());
    disband->_fnt_pswd_old->setText("qlh123");
    tap(*disband->_btn_chongzhi);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->descField()->text(), "确定要解散帮会嘛？");
    answerAlert(false);
    EXPECT_EQ(exchanges->size(), before);

    // The leader test again at OK.
    tap(*disband->_btn_chongzhi);
    msg::VossaS2CProto lost;
    // The leader changes while the confirm dialog is open. The test made at the tap has already
    // passed, so only a second one at OK can stop the request.
    lost.gonghui = record(20013);
    merge(lost);
    answerAlert(true);
    EXPECT_EQ(floated(), floats({"不具有权限"}));
    EXPECT_EQ(exchanges->size(), before);

    msg::VossaS2CProto lead;
    lead.gonghui = record();
    merge(lead);
    tap(*disband->_btn_chongzhi);
    answerAlert(true);
    ASSERT_EQ(exchanges->size(), before + 1);
    EXPECT_EQ(last().req, "BanghuiJiesanHandler");
    EXPECT_EQ(last().banghuiInfo->password.value(), "qlh123");
    EXPECT_EQ(last().banghuiInfo->banghuiId.value(), kBid);
    reply(GonghuiModel::BANGHUI_PASSWORD_ERROR);
    EXPECT_EQ(floated(), floats({"帮会密码错误"}));
    EXPECT_TRUE(opened<BangJiesanWindow>());
    EXPECT_TRUE(opened<BanghuiMainWindow>());
    // Nothing is typed again here: the refused password stays in the field, and the tap gets as
    // far as the dialog. The second request is then answered with success.
    tap(*disband->_btn_chongzhi);
    answerAlert(true);
    reply(1);
    EXPECT_EQ(floated(), floats({"帮会解散成功"}));
    EXPECT_FALSE(opened<BangJiesanWindow>());
    EXPECT_FALSE(opened<BanghuiMainWindow>());
}

TEST_F(GuildHubTest, ThePasswordChangeChecksInOrderWithoutADialog) {
    enterGuild();
    auto change = open<MimaXiugaiWindow>();
    EXPECT_EQ(change->_fnt_pswd_new->textField()->maxChars(), MimaXiugaiWindow::MaxNum);
    struct Case {
        const char* old;
        const char* fresh;
        const char* repeat;
        const char* refusal;
    };
    const std::size_t before = exchanges->size();
    // Each case has a single thing wrong: one field left out, or a repeat that differs in its last
    // character. A null text means the field isn't touched and stays on its placeholder.
    for (const Case& c : {Case{nullptr, "abc123", "abc123", "请输入原密码"},
                          Case{"qlh123", nullptr, "abc123", "请输入新密码"},
                          Case{"qlh123", "abc123", nullptr, "请再次输入密码确认"},
                          Case{"qlh123", "abc123", "abc124", "两次输入密码不一致"}}) {
        // A fresh window for every case, so that no text from the case before can fill a field
        // this one leaves out.
        change->close();
        frames(1);
        change = open<MimaXiugaiWindow>();
        for (const auto& [field, text] :
             {std::pair{change->_fnt_pswd_old, c.old}, std::pair{change->_fnt_pswd_new, c.fresh},
              std::pair{change->_fnt_pswd_sure, c.repeat}})
            if (text) field->setText(text);
        floated();
        tap(*change->_btn_chongzhi);
        EXPECT_EQ(floated(), floats({c.refusal}));
        EXPECT_FALSE(alert());
    }
    EXPECT_EQ(exchanges->size(), before);
    // The window of the last case is still open with "qlh123", "abc123" and "abc124" in it.
    // Correcting the repeat is enough to make the form valid.
    change->_fnt_pswd_sure->setText("abc123");
    tap(*change->_btn_chongzhi);
    ASSERT_EQ(exchanges->size(), before + 1);
    EXPECT_EQ(last().req, "ChangeBanghuiPasswordHandler");
    EXPECT_EQ(last().banghuiInfo->password.value(), "qlh123");
    EXPECT_EQ(last().banghuiInfo->newpassword.value(), "abc123");
    reply(GonghuiModel::BANGHUI_PASSWORD_ERROR);
    EXPECT_EQ(floated(), floats({"帮会密码错误"}));
    EXPECT_TRUE(opened<MimaXiugaiWindow>());
    // The wrong old password left the window and its texts alone, so the same tap sends again and
    // the success closes it.
    tap(*change->_btn_chongzhi);
    reply(1);
    EXPECT_EQ(floated(), floats({"密码修改成功"}));
    EXPECT_FALSE(opened<MimaXiugaiWindow>());
}

TEST_F(GuildHubTest, TheEditorsCheckInOrderAndCloseOnSuccess) {
    enterGuild();
    // Places the first word of the ban list between two other characters, so the check has to find
    // it inside a text and not just as the whole of it.
    const std::string banned = "好" + ui::CheckBanWords::words().front() + "人";
    // One row per editor, so both run through the same steps. The field and the button are
    // functions because the window they belong to doesn't exist until open() has run; they look it
    // up at each use.
    struct Editor {
        std::function<std::shared_ptr<ui::_WindowBase>()> open;
        std::function<std::shared_ptr<ui::InputField>()> field;
        std::function<std::shared_ptr<ui::Button>()> confirm;
        const char* empty;
        const char* handler;
        const char* done;
    };
    // Mind the field names: the input of BanghuiGonggaoWindow is _fnt_shuru_xuanyan and that of
    // BanghuiXuanyanWindow is _fnt_shuru_gonggao. The handler and the texts of each row follow the
    // window's class.
    const Editor editors[] = {
        {[this] { return open<BanghuiGonggaoWindow>(); },
         [] { return opened<BanghuiGonggaoWindow>()->_fnt_shuru_xuanyan; },
         [] { return opened<BanghuiGonggaoWindow>()->_btn_chongzhi; }, "请输入帮会公告",
         "ChangeBanghuiGonggaoHandler", "帮会公告修改成功"},
        {[this] { return open<BanghuiXuanyanWindow>(); },
         [] { return opened<BanghuiXuanyanWindow>()->_fnt_shuru_gonggao; },
         [] { return opened<BanghuiXuanyanWindow>()->_btn_chongzhi; }, "请输入帮会宣言",
         "ChangeBanghuiXuanyanHandler", "帮会宣言修改成功"},
    };
    for (const Editor& e : editors) {
        SCOPED_TRACE(e.handler);
        e.open();
        EXPECT_EQ(e.field()->textField()->maxChars(), 50);
        const std::size_t before = exchanges->size();
        floated();
        tap(*e.confirm());
        EXPECT_EQ(floated(), floats({e.empty})) << "opens on its placeholder";
        e.field()->setText(banned);
        tap(*e.confirm());
        EXPECT_EQ(floated(), floats({"包含敏感词汇，请重新输入"}));
        EXPECT_EQ(exchanges->size(), before);
        e.field()->setText("团结一心");
        tap(*e.confirm());
        ASSERT_EQ(exchanges->size(), before + 1);
        EXPECT_EQ(last().req, e.handler);
        EXPECT_EQ(last().banghuiInfo->banghuiId.value(), kBid);
        reply(1);
        EXPECT_EQ(floated(), floats({e.done}));
        // The editor is the one window this test has opened so far, so an empty manager proves
        // that success closed it.
        EXPECT_FALSE(WindowManager::hasWindowOpen());
    }
    // A member is refused first.
    msg::VossaS2CProto lost;
    lost.gonghui = record(20013);
    merge(lost);
    auto notice = open<BanghuiGonggaoWindow>();
    // The text is valid, so nothing but the missing right can cause the refusal.
    notice->_fnt_shuru_xuanyan->setText("团结一心");
    floated();
    tap(*notice->_btn_chongzhi);
    EXPECT_EQ(floated(), floats({"不具有权限"}));
}

// ---- the hall

TEST_F(GuildHubTest, TheHallDonatesOnceADayAfterThePurseChecks) {
    enterGuild();
    const std::size_t before = exchanges->size();
    auto hall = open<GonghuidatingWindow>();
    ASSERT_EQ(exchanges->size(), before + 1);
    EXPECT_EQ(last().req, "GetBanghuiDatingHandler");
    EXPECT_EQ(hall->_fnt_lv->text(), hall->_fnt_lv->defaultText()) << "nothing before the reply";
    EXPECT_FALSE(hall->rowOf(1));
    msg::VossaS2CProto info;
    info.gonghui = record();
    // Maps a donor's name to the kind of donation and its time. Sorted by time from the latest,
    // that gives 300, 200 and 100. The amount is the kind's build-up points: kind 3 gives 200 and
    // not its contribution of 150, kind 1 gives 10, and kind 9 has no row and shows 0.
    info.gonghui->juanxianRecord = std::string(R"({"左冷禅":[1,100],"<b>东方</b>":[3,300],"无名":[9,200]})");
    reply(1, info);
    EXPECT_EQ(hall->_fnt_lv->text(), "3");
    EXPECT_EQ(hall->_fnt_jianshedu->text(), "2500");
    // The cost of the hall's level 3 in the level table. The label beside it shows the points the
    // guild has.
    EXPECT_EQ(hall->_fnt_shengjiexp->text(), "3000");
    EXPECT_EQ(hall->_fnt_zongganxian->text(), "800");
    EXPECT_EQ(hall->_fnt_money->text(), "5000");
    EXPECT_EQ(hall->_fnt_cash->text(), "50");
    EXPECT_EQ(hall->_fnt_juanxianjilu->field()->text(), "<b>东方</b>捐200\n无名捐0\n左冷禅捐10\n")
        << "newest first, the name as typed";
    ASSERT_TRUE(hall->rowOf(1) && hall->rowOf(2) && hall->rowOf(3));
    EXPECT_EQ(hall->rowOf(3)->_fnt_jianshe_desc1->text(), "建设+200");
    EXPECT_EQ(hall->rowOf(3)->_fnt_jianshe_desc2->text(), "贡献+150");
    EXPECT_TRUE(hall->rowOf(2)->_btn_jianshe->isEnabled());

    // Cash short: the recharge prompt; copper short: its text; nothing sent.
    floated();
    // Kind 3 costs 100 cash against the 50 in the purse, kind 1 below costs 10000 copper against
    // 5000. The two shortages end differently, one in a dialog and one in a floating text.
    tap(*hall->rowOf(3)->_btn_jianshe);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->descField()->text(), "元宝数量不足，是否现在去充值");
    answerAlert(false);
    tap(*hall->rowOf(1)->_btn_jianshe);
    EXPECT_EQ(floated(), floats({"error_铜钱不够"}));
    EXPECT_EQ(exchanges->size(), before + 1);

    tap(*hall->rowOf(2)->_btn_jianshe);
    ASSERT_EQ(exchanges->size(), before + 2);
    EXPECT_EQ(last().req, "JiansheBanghuiDatingHandler");
    EXPECT_EQ(last().banghuiJianshe->xid.value(), 2);
    msg::VossaS2CProto done;
    // The reply names the kind donated, 2, and the text takes both of its numbers from that kind's
    // row: 30 points for the guild and 30 for the player. The cash label shows the 30 the reply
    // carries.
    done.banghuiselfdata = self(2);
    done.user.emplace().userCash = 30;
    reply(1, done);
    EXPECT_EQ(floated(), floats({"成功30,30"}));
    EXPECT_EQ(hall->_fnt_cash->text(), "30");
    // One donation uses up the day for all three kinds, not just for the one chosen.
    for (int id : {1, 2, 3}) EXPECT_FALSE(hall->rowOf(id)->_btn_jianshe->isEnabled()) << id;
    // A disabled button still takes the tap here: it answers with the reason and sends nothing.
    tap(*hall->rowOf(2)->_btn_jianshe);
    EXPECT_EQ(floated(), floats({"今日已经捐献过了"}));
    EXPECT_EQ(exchanges->size(), before + 2);
    // A kind that names no row: no text, still a refresh.
    net::C2SEmitter::jiansheDating(2);
    // Kind 9 has no row, so there are no amounts to put into a text.
    done.banghuiselfdata = self(9);
    reply(1, done);
    EXPECT_TRUE(floated().empty());
    net::C2SEmitter::jiansheDating(2);
    reply(GonghuiModel::ALREADY_JIANSHE);
    EXPECT_EQ(floated(), floats({"今日已经捐献过了"}));
}

// ---- the temple

TEST_F(GuildHubTest, TheTempleChecksTheWorshipAndItsRewardIsTheRecordsLevel) {
    enterGuild();
    const std::size_t before = exchanges->size();
    auto temple = open<GuangongdianWindow>();
    ASSERT_EQ(exchanges->size(), before + 1);
    EXPECT_EQ(last().req, "GetBanghuiMiaoHandler");
    msg::VossaS2CProto info;
    info.gonghui = record();
    // The guild's count reaches MaxCanbaiNum, so 3 - 3 = 0 places are left. The player hasn't
    // worshipped yet, which keeps the button enabled, and the lack of places is told at the tap.
    info.gonghui->canbaiCout = 3;
    info.banghuiselfdata = self();
    reply(1, info);
    EXPECT_EQ(temple->_fnt_lv->text(), "2级");
    EXPECT_EQ(temple->_fnt_shengjiexp->text(), "1200");
    EXPECT_EQ(temple->_fnt_costgongxian->text(), "20");
    EXPECT_EQ(temple->_fnt_fenshu->text(), "余0");
    EXPECT_EQ(temple->_fnt_zongganxian->text(), "800");
    EXPECT_EQ(temple->_fnt_money->text(), "5000");
    EXPECT_EQ(temple->_fnt_canbai_time->text(), "12:00~14:00");
    EXPECT_TRUE(temple->_btn_canbai->isEnabled());
    floated();
    tap(*temple->_btn_canbai);
    EXPECT_EQ(floated(), floats({"参拜次数被抢光啦，下次早点来吧！"}));
    msg::VossaS2CProto worshipped;
    // Now both reasons to refuse hold, as the guild's places are still used up. The text that
    // follows is the one about the player's own worship, so that test comes first.
    worshipped.banghuiselfdata = self(0, 1);
    merge(worshipped);
    EXPECT_FALSE(temple->_btn_canbai->isEnabled());
    tap(*temple->_btn_canbai);
    EXPECT_EQ(floated(), floats({"今日已经参拜过了"}));
    EXPECT_EQ(exchanges->size(), before + 1);

    // The reward of the level the record holds as the reply arrives: 0 coins shown.
    net::C2SEmitter::canbaiGuangongmiao();
    msg::VossaS2CProto done;
    done.gonghui = record();
    // The temple was at level 2, whose reward is 7 in the first label. The 8 expected below
    // belongs to level 3, so the record in the reply is taken in before the reward is looked up.
    done.gonghui->guanggongmiaoLevel = 3;
    reply(1, done);
    auto reward = opened<GuangongRewardHuodeWindow>();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->_fnt_tili->text(), "8");
    // Level 3 gives no coins, and the item is still shown, with "x0", instead of being left out.
    const auto coins = std::dynamic_pointer_cast<JiangliMc>(reward->_pos_item1->child());
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->caption()->text(), "铜钱 x0");
    EXPECT_TRUE(std::dynamic_pointer_cast<JiangliMc>(reward->_pos_item2->child()));
    EXPECT_EQ(temple->_fnt_lv->text(), "3级");
    tap(*reward->_btn_sure);
    EXPECT_FALSE(opened<GuangongRewardHuodeWindow>());
    net::C2SEmitter::canbaiGuangongmiao();
    reply(GonghuiModel::CANBAI_TIME_WRONG);
    EXPECT_EQ(floated(), floats({"参拜时间错误"}));
    EXPECT_FALSE(opened<GuangongRewardHuodeWindow>());

    // The preview in table order.
    tap(*temple->_btn_jiangliyulan);
    auto preview = opened<GuangongRewardChakanWindow>();
    ASSERT_TRUE(preview);
    // SetUp lists the rewards as levels 3, 1, 2, so these titles would come out differently if the
    // preview sorted them by id.
    std::vector<std::string> titles;
    for (int i = 0; i < 3; ++i) {
        auto row =
            std::dynamic_pointer_cast<Item_GuangongRewardChakan>(preview->_scroll->getRealyItemByIndex(i));
        ASSERT_TRUE(row);
        titles.push_back(row->_fnt_lv_jiangli->text());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"三级", "一级", "二级"}));
    tap(*preview->_btn_close);
    tap(*temple->_btn_close);
    EXPECT_FALSE(WindowManager::hasWindowOpen());
}

}  // namespace
