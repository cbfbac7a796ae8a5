// The windows of a player looking for a guild: the list from the home's
// cell and from elsewhere, a member's list, applying and withdrawing, the
// search and its filter through the replies, founding with its checks and
// its success, and a guild's details with the apply it offers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "models/GonghuiModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/CheckBanWords.h"
#include "ui/CommonControlFun.h"
#include "ui/FontField.h"
#include "ui/InputField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/WindowManager.h"
#include "view/banghui/GuildJoinMediators.h"
#include "view/banghui/GuildJoinWindows.h"
#include "view/banghui/GuildWindows.h"
#include "view/common/WindowLinks.h"
#include "view/meiren/MeirenFixture.h"

namespace {

using models::GonghuiModel;
using ui::WindowManager;
using view::BanghuiChakanWindow;
using view::BanghuiChuangjianWindow;
using view::BanghuiShenqingWindow;

// Plays a player's way into a guild through taps on real windows, with server answers fed in by
// hand. SetUp() maps the model and the three window mediators and loads small tables; enterGuild()
// then merges the player and three guilds into the store. A test opens a window, taps, and checks
// three things: the texts floated, the rows or fields shown, and the number of requests in the
// exchange. Requests are addressed by index, so a test notes the exchange's size before it acts.
// State is either merged straight into the store or sent through reply().
class GuildJoinTest : public MeirenTest {
protected:
    void SetUp() override {
        MeirenTest::SetUp();
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<GonghuiModel>();
        auto& mediators = context.mediatorMap();
        mediators.map<BanghuiShenqingWindow, view::MDI_BanghuiShenqing>();
        mediators.map<BanghuiChuangjianWindow, view::MDI_BanghuiChuangjian>();
        mediators.map<BanghuiChakanWindow, view::MDI_BanghuiChakan>();
        view::installBanghuiWindows();
        // The expected texts are these templates filled in: "{0}级" with a guild of level 5 reads
        // "5级".
        parseTable("language", {{{"id", "帮会等级显示"}, {"value", "{0}级"}},
                                {{"id", "最多同时申请帮会数量"}, {"value", "最多{0}个"}},
                                {{"id", "创建条件_1_chuangjianPanel"}, {"value", "等级{0}"}},
                                {{"id", "创建条件_2_chuangjianPanel"}, {"value", "铜钱{0}"}},
                                {{"id", "创建条件_3_chuangjianPanel"}, {"value", "元宝{0}"}}});
        // Only types 1 to 4 have an emblem. guilds() uses 1 to 3, and the details test uses 9 to
        // get a guild without one.
        parseTable("banghui_icon", {{{"id", "1"}, {"type", "1"}, {"img_name", "banghui_icon_1"}},
                                    {{"id", "2"}, {"type", "2"}, {"img_name", "banghui_icon_2"}},
                                    {{"id", "3"}, {"type", "3"}, {"img_name", "banghui_icon_3"}},
                                    {{"id", "4"}, {"type", "4"}, {"img_name", "banghui_icon_4"}}});
        // Member caps exist for levels 1 and 2 only. Guild 11 at level 2 can show 12/30, while
        // guild 13 at level 5 finds no cap and leaves its text empty.
        parseTable("banghui_jianzhulvup",
                   {{{"id", "1"}, {"banghui_renshu", "25"}}, {{"id", "2"}, {"banghui_renshu", "30"}}});
        // The player of enterGuild() has level 30 and 20,000 copper, so level 20 and 10,000 copper
        // are always met and the 50 cash alone decides whether founding goes through.
        parseTable("banghui_chuangjian", {{{"id", "1"}, {"lv", "20"}, {"money", "10000"}, {"cash", "50"}}});
    }
    void TearDown() override {
        // The window links are static and the context is shared, so both are put back here.
        // Otherwise a link or a model filled by one test would still be there in the next.
        view::WindowLinks::reset();
        lightmvc::Context::getInsance().modelMap().unmap<GonghuiModel>();
        MeirenTest::TearDown();
    }

    // The player at level 30 with 20,000 copper and `cash`, in guild `bid`
    // with these applications open, and the guild list of three.
    void enterGuild(std::int32_t bid, const char* applications, std::int32_t cash = 100) {
        Entry entry = standard();
        entry.level = 30;
        enter(entry);
        guild().onGameInitComplete();
        msg::VossaS2CProto r;
        msg::UserS2C& user = r.user.emplace();
        user.userLevel = 30;
        user.userMoney = 20000;
        user.userCash = cash;
        r.banghuiselfdata = self(bid, applications);
        // With the list already in the store, a window can show rows before any request has been
        // answered.
        r.banghuiliebiaos = guilds();
        merge(r);
    }
    static msg::BanghuiselfdataS2C self(std::int32_t bid, const char* applications) {
        msg::BanghuiselfdataS2C s;
        s.bid = bid;
        s.shengqingList = std::string(applications);
        return s;
    }
    static std::vector<msg::BanghuiliebiaoS2C> guilds() {
        std::vector<msg::BanghuiliebiaoS2C> rows;
        // The first two names share 逍遥 and the third does not, so a search can split the list into
        // 11 and 12 against 13.
        for (const auto& [id, name, level] : std::vector<std::tuple<int, std::string, int>>{
                 {11, "逍遥阁", 2}, {12, "逍遥派", 1}, {13, "桃花岛", 5}}) {
            msg::BanghuiliebiaoS2C& row = rows.emplace_back();
            row.bid = id;
            row.banghuiName = name;
            row.banghuiLevel = level;
            row.personNum = 12;
            // Guild 11 gets icon 1 and guild 13 gets icon 3, all of which have a row in
            // banghui_icon.
            row.banghuiIcon = id - 10;
            row.huizhangName = std::string("帮主") + name;
        }
        return rows;
    }
    static GonghuiModel& guild() { return *lightmvc::Context::getInjectInstance<GonghuiModel>(); }

    // Answers request i with its handler name, the code and these parts.
    void reply(std::size_t i, std::int32_t code, msg::VossaS2CProto parts = {}) {
        // Only the four parts copied below reach the exchange. Another field set in `parts`, such
        // as the user, is dropped, so a change of purse has to go through merge().
        msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code);
        r.banghuiliebiaos = parts.banghuiliebiaos;
        r.banghuiselfdata = parts.banghuiselfdata;
        r.banghuixiangqing = parts.banghuixiangqing;
        r.gonghui = parts.gonghui;
        exchanges->reply(i, r);
        frames(1);
    }
    template <class W>
    std::shared_ptr<W> open(ui::WindowParams params = {}) {
        auto window = WindowManager::getWindowByClass<W>(std::move(params));
        window->open();
        frames(1);
        return window;
    }
    template <class W>
    static std::shared_ptr<W> opened() {
        // Asks the manager for what is open now, so an empty pointer is how the tests see that a
        // window has closed.
        return WindowManager::getCurrentOpenedWindowByClass<W>();
    }
    std::shared_ptr<BanghuiShenqingWindow> openList() {
        // The entrance parameter matters: opened with it the list sends no request, while open()
        // without parameters sends GetBanghuiListHandler.
        return open<BanghuiShenqingWindow>(ui::WindowParams::whole(view::MDI_BanghuiShenqing::Rukou_Dongfu));
    }
    static std::vector<std::int32_t> shown(const BanghuiShenqingWindow& list) {
        std::vector<std::int32_t> ids;
        // Asks for the three ids in a fixed order, so the result tells which rows exist and not
        // how they are ordered on screen.
        for (std::int32_t id : {11, 12, 13})
            if (list.rowOf(id)) ids.push_back(id);
        return ids;
    }
    static std::string typed(const std::shared_ptr<ui::InputField>& input, const std::string& text) {
        // Sets the whole text at once instead of typing it. The test of the length limit needs
        // real input and uses the runtime's textInput() with the focus set.
        input->setText(text);
        return text;
    }
    std::vector<std::string> floated() {
        // Takes the texts and empties the store, so a call returns only what has floated since the
        // last one. A bare call throws away what earlier steps left behind.
        std::vector<std::string> texts = flowTexts();
        flows->texts.clear();
        return texts;
    }
};

TEST_F(GuildJoinTest, TheHomesListShowsTheStoreAndAMemberMayNotApplyOrFound) {
    enterGuild(0, "[12]");
    // Counted after the player has entered, so an equal size later proves that opening the window
    // sent nothing.
    const std::size_t before = exchanges->size();
    auto list = openList();
    EXPECT_EQ(exchanges->size(), before) << "the home's cell asked already";
    EXPECT_EQ(shown(*list), (std::vector<std::int32_t>{11, 12, 13}));
    const auto row = list->rowOf(13);
    EXPECT_EQ(row->_fnt_name->text(), "桃花岛");
    EXPECT_EQ(row->_fnt_lv->text(), "5级");
    EXPECT_EQ(row->_fnt_renshuText->text(), "") << "no member cap for level 5";
    EXPECT_EQ(list->rowOf(11)->_fnt_renshuText->text(), "12/30");
    EXPECT_TRUE(list->rowOf(11)->_pos_zhuangbei->child());
    // Guild 12 is in the applications "[12]", so its row offers withdrawing in place of applying.
    EXPECT_TRUE(list->rowOf(12)->_btn_quxiao->visible());
    EXPECT_FALSE(list->rowOf(12)->_btn_shenqing->visible());
    EXPECT_TRUE(list->rowOf(11)->_btn_shenqing->isEnabled());
    EXPECT_TRUE(list->_btn_chuangjianbanghui->visible());
    // Kept from the time the create button is visible, to show that the strip really moves once
    // the button is gone.
    const double stripX = list->_mc_liaotian->x();
    list->close();
    frames(1);

    // A member: no create button, the strip centred, applying disabled and refused.
    msg::VossaS2CProto member;
    // The player becomes a member of guild 11 while the window is closed, and the list reads this
    // when it is opened again.
    member.banghuiselfdata = self(11, "[]");
    merge(member);
    list = openList();
    EXPECT_FALSE(list->_btn_chuangjianbanghui->visible());
    // Centring leaves equal space on both sides: a strip 400 wide would sit at (640 - 400) / 2 =
    // 120.
    EXPECT_DOUBLE_EQ(list->_mc_liaotian->x(), (640 - list->_mc_liaotian->width()) / 2);
    EXPECT_NE(list->_mc_liaotian->x(), stripX);
    const auto apply = list->rowOf(12)->_btn_shenqing;
    EXPECT_FALSE(apply->isEnabled());
    floated();
    // Disabling the button does not swallow the tap. The handler still runs, and its check gives
    // the text and holds the request back.
    tap(*apply);
    EXPECT_EQ(floated(), std::vector<std::string>{"已经拥有工会了"});
    EXPECT_EQ(exchanges->size(), before);
}

TEST_F(GuildJoinTest, ApplyWithdrawAndSearchRedrawOnEveryReply) {
    enterGuild(0, "[12,13]");
    auto list = open<BanghuiShenqingWindow>();
    ASSERT_EQ(sent().back(), "GetBanghuiListHandler");
    // Code 1 with no parts leaves the guilds merged by enterGuild() as the rows to show.
    reply(exchanges->size() - 1, 1);

    // The search on its hint asks for a name; a name filters what is held.
    floated();
    tap(*list->_btn_fasong);
    EXPECT_EQ(floated(), std::vector<std::string>{"您还没有输入要搜索的工会名字"});
    typed(list->_fnt_shuru, "逍遥");
    tap(*list->_btn_fasong);
    EXPECT_EQ(shown(*list), (std::vector<std::int32_t>{11, 12}));
    // The index the next request will get; the counts below are offsets from it.
    const std::size_t asked = exchanges->size();

    // Applying to 11: sent, and its reply redraws the row with the filter kept.
    tap(*list->rowOf(11)->_btn_shenqing);
    ASSERT_EQ(exchanges->size(), asked + 1);
    EXPECT_EQ(exchanges->request(asked).req, "JoinBanghuiHandler");
    EXPECT_EQ(exchanges->request(asked).banghuiShenqing->banghuiId.value(), 11);
    msg::VossaS2CProto parts;
    // The reply brings the new applications but no guild list. The row of 11 must change its
    // button from these alone, without losing the search.
    parts.banghuiselfdata = self(0, "[11,12,13]");
    reply(asked, 1, parts);
    EXPECT_EQ(shown(*list), (std::vector<std::int32_t>{11, 12}));
    EXPECT_TRUE(list->rowOf(11)->_btn_quxiao->visible());

    // At the limit: refused on the device with the limit.
    list->_fnt_shuru->setText("桃");
    tap(*list->_btn_fasong);
    ASSERT_EQ(shown(*list), (std::vector<std::int32_t>{13}));
    list->_fnt_shuru->setText("");
    tap(*list->_btn_fasong);
    ASSERT_EQ(shown(*list), (std::vector<std::int32_t>{11, 12, 13}))
        << "an emptied field matches every guild";
    msg::VossaS2CProto fewer;
    // Guild 14 is not in the list. It fills the third place so that 13 is not applied to and yet
    // the limit is reached: three are held and a fourth is asked for.
    fewer.banghuiselfdata = self(0, "[11,12,14]");
    merge(fewer);
    // A merge alone does not redraw the rows, so the mediator is told to, or row 13 would keep its
    // withdraw button from before.
    lightmvc::Context::getInjectInstance<view::MDI_BanghuiShenqing>()->showList();
    floated();
    tap(*list->rowOf(13)->_btn_shenqing);
    EXPECT_EQ(floated(), std::vector<std::string>{"最多3个"});
    EXPECT_EQ(exchanges->size(), asked + 1);

    // Withdrawing one that is not applied to is refused; one that is, sent.
    tap(*list->rowOf(11)->_btn_quxiao);
    ASSERT_EQ(exchanges->size(), asked + 2);
    EXPECT_EQ(exchanges->request(asked + 1).req, "JoinCancelBanghuiHandler");
    // A refusal shows its guild text; a reply without guilds leaves the rows.
    reply(asked + 1, GonghuiModel::BANGHUI_NOT_EXIST);
    EXPECT_EQ(floated(), std::vector<std::string>{"指定帮会不存在"});
    EXPECT_EQ(shown(*list), (std::vector<std::int32_t>{11, 12, 13}));
    EXPECT_TRUE(list->rowOf(11)->_btn_quxiao->visible());
    // Withdrawn elsewhere before the row was redrawn.
    fewer.banghuiselfdata = self(0, "[12]");
    merge(fewer);
    tap(*list->rowOf(11)->_btn_quxiao);
    EXPECT_EQ(floated(), std::vector<std::string>{"没有申请过该工会，不必取消"});
    EXPECT_EQ(exchanges->size(), asked + 2);
    parts.banghuiselfdata = self(0, "[12]");
    tap(*list->_btn_close);
    EXPECT_FALSE(opened<BanghuiShenqingWindow>());
}

TEST_F(GuildJoinTest, FoundingChecksInOrderAndItsSuccessLeadsToTheHub) {
    // One cash short of the 50 asked for, with level and copper met, so the cash check is the only
    // one of the three to fail.
    enterGuild(0, "[]", 49);
    openList();
    auto list = opened<BanghuiShenqingWindow>();
    tap(*list->_btn_chuangjianbanghui);
    auto found = opened<BanghuiChuangjianWindow>();
    ASSERT_TRUE(found);
    for (std::size_t i = 0; i < found->_pos_banghui.size(); ++i)
        EXPECT_TRUE(found->_pos_banghui[i]->child()) << i;
    EXPECT_EQ(found->_fnt_xuqiu[0]->text(), "等级20");
    EXPECT_EQ(found->_fnt_xuqiu[2]->text(), "元宝50");
    // On the requirement marks frame 1 means met and frame 2 not met. The emblems use frame 2 for
    // the chosen one, and the first is chosen from the start.
    EXPECT_EQ(found->_mc_queren[0]->currentFrame(), 1);
    EXPECT_EQ(found->_mc_queren[1]->currentFrame(), 1);
    EXPECT_EQ(found->_mc_queren[2]->currentFrame(), 2) << "49 cash for 50";
    EXPECT_EQ(found->_mc_icon[0]->currentFrame(), 2);

    const std::size_t before = exchanges->size();
    floated();
    tap(*found->_btn_chuangjian);
    EXPECT_EQ(floated(), std::vector<std::string>{"请输入帮会名字"});
    // The word comes from the list itself and follows another character, so the check has to find
    // it inside a name and not only as the whole name.
    typed(found->_fnt_shuru_banghuiming, "好" + ui::CheckBanWords::words().front());
    tap(*found->_btn_chuangjian);
    EXPECT_EQ(floated(), std::vector<std::string>{"包含敏感词汇，请重新输入"});
    // Short of cash alone: the recharge prompt, no text.
    typed(found->_fnt_shuru_banghuiming, " 天下会");
    tap(*found->_btn_chuangjian);
    EXPECT_TRUE(floated().empty());
    // The cast gives null both when no alert is open and when it is another kind of window, and
    // the assertion below stops the test before the prompt is used.
    auto* prompt = dynamic_cast<ui::JinggaoWindow*>(WindowManager::currentAlert);
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->descField()->text(), "元宝数量不足，是否现在去充值");
    prompt->close();
    frames(1);
    EXPECT_EQ(exchanges->size(), before);

    // Emblem 3, enough cash: the name as typed; a refusal keeps the window.
    tap(*found->_mc_icon[2]);
    EXPECT_EQ(found->_mc_icon[2]->currentFrame(), 2);
    EXPECT_EQ(found->_mc_icon[0]->currentFrame(), 1);
    msg::VossaS2CProto purse;
    purse.user.emplace().userCash = 100;
    merge(purse);
    tap(*found->_btn_chuangjian);
    ASSERT_EQ(exchanges->size(), before + 1);
    const msg::VossaC2SProto request = exchanges->request(before);
    EXPECT_EQ(request.req, "BanghuiChuangjianHandler");
    // The leading space is still there: the name is sent without trimming.
    EXPECT_EQ(request.banghuiInfo->banghuiName.value(), " 天下会");
    EXPECT_EQ(request.banghuiInfo->iconId.value(), 3);
    reply(before, GonghuiModel::BanghuiChongming);
    EXPECT_EQ(floated(), std::vector<std::string>{"已经存在相同名字的帮会"});
    ASSERT_EQ(opened<BanghuiChuangjianWindow>(), found);

    // The name and emblem are still set after the refusal, so a second tap sends the request
    // again, at index before + 1.
    tap(*found->_btn_chuangjian);
    msg::VossaS2CProto parts;
    // Success brings both the player's own record and the guild's, with the same id, and leads
    // from the two open windows to the hub.
    parts.banghuiselfdata = self(21, "[]");
    parts.gonghui.emplace().bid = 21;
    reply(before + 1, 1, parts);
    EXPECT_EQ(floated(), std::vector<std::string>{"恭喜您成功创建工会"});
    EXPECT_FALSE(opened<BanghuiChuangjianWindow>());
    EXPECT_FALSE(opened<BanghuiShenqingWindow>());
    EXPECT_TRUE(view::WindowLinks::isOpen("BanghuiMainWindow"));
}

TEST_F(GuildJoinTest, TheGuildNameTakesSevenCharactersAndTellsOfTheLimitOnAnEighth) {
    enterGuild(0, "[]", 100);
    parseTable("language", {{{"id", "最多输入字符提示"}, {"value", "最多{0}个字"}}});
    openList();
    tap(*opened<BanghuiShenqingWindow>()->_btn_chuangjianbanghui);
    auto found = opened<BanghuiChuangjianWindow>();
    ASSERT_TRUE(found);
    // textInput() names no target. The field with the stage's focus takes the characters, so
    // without this line the name would stay empty.
    runtime->stage().setFocus(found->_fnt_shuru_banghuiming->textField());
    floated();
    // Seven characters but 21 bytes in UTF-8, so this passes only if the limit counts characters.
    runtime->textInput("天下第一大帮会");
    frames(1);
    EXPECT_EQ(found->_fnt_shuru_banghuiming->text(), "天下第一大帮会");
    EXPECT_TRUE(floated().empty());
    runtime->textInput("派");
    frames(1);
    EXPECT_EQ(found->_fnt_shuru_banghuiming->text(), "天下第一大帮会") << "the eighth is refused";
    EXPECT_EQ(floated(), std::vector<std::string>{"最多7个字"});
    // Gives up the focus, so the stage does not keep pointing at this window's field after the
    // test.
    runtime->stage().setFocus(nullptr);
}

TEST_F(GuildJoinTest, TheDetailsShowTheReplyAndApplyToTheGuildOpened) {
    enterGuild(0, "[13]");
    // The record still holds the guild viewed before.
    msg::VossaS2CProto before;
    // This older record serves twice: its guild must not appear in the window opened for 12, and
    // its declaration must remain when a later reply leaves that field out.
    msg::BanghuixiangqingS2C& old = before.banghuixiangqing.emplace();
    old.bid = 11;
    old.xuanyan = std::string("旧宣言");
    merge(before);
    BanghuiChakanWindow::openFor(12);
    frames(1);
    auto details = opened<BanghuiChakanWindow>();
    ASSERT_TRUE(details);
    std::size_t asked = exchanges->size() - 1;
    EXPECT_EQ(exchanges->request(asked).req, "GetBanghuiInfoHandler");
    EXPECT_EQ(exchanges->request(asked).banghuiInfo->banghuiId.value(), 12);
    // A refusal changes nothing and shows nothing; the apply goes to the guild opened.
    floated();
    reply(asked, GonghuiModel::BANGHUI_NOT_EXIST);
    EXPECT_EQ(details->_fnt_BanghuiName->text(), details->_fnt_BanghuiName->defaultText());
    EXPECT_TRUE(floated().empty());
    tap(*details->_btn_queding);
    ASSERT_EQ(exchanges->size(), asked + 2);
    EXPECT_EQ(exchanges->request(asked + 1).req, "JoinBanghuiHandler");
    // Guild 12 and not 11: the id comes from openFor() and not from the record in the store, which
    // the refusal left as it was.
    EXPECT_EQ(exchanges->request(asked + 1).banghuiShenqing->banghuiId.value(), 12);
    reply(asked + 1, 1);
    details->close();
    frames(1);

    // Code 1 fills the window; a declaration left out keeps the one before.
    msg::VossaS2CProto parts;
    msg::BanghuixiangqingS2C& d = parts.banghuixiangqing.emplace();
    d.bid = 12;
    d.banghuiName = std::string("逍遥派");
    d.banghuiLevel = 2;
    d.personNum = 7;
    d.banghuiIcon = 9;
    d.huizhangName = std::string("<b>逍遥子</b>");
    d.createTime = proto::UInt64::fromValue(1701388800000);
    BanghuiChakanWindow::openFor(12);
    frames(1);
    details = opened<BanghuiChakanWindow>();
    asked = exchanges->size() - 1;
    msg::VossaS2CProto unapplied;
    // Guild 12 has just been applied to, so the applications are set to 13 alone before the reply.
    // With 12 among them the button would have to be disabled.
    unapplied.banghuiselfdata = self(0, "[13]");
    merge(unapplied);
    reply(asked, 1, parts);
    EXPECT_EQ(details->_fnt_BanghuiName->text(), "逍遥派");
    EXPECT_EQ(details->_fnt_banghuidengji->text(), "2级");
    // The markup stays visible as text, so a player's name cannot style the field.
    EXPECT_EQ(details->_fnt_bangzhu->text(), "<b>逍遥子</b>");
    EXPECT_EQ(details->_fnt_bangpairenshuText->text(), "7/30");
    EXPECT_FALSE(details->_pos_banghui_icon->child()) << "type 9 has no emblem";
    EXPECT_EQ(details->_fnt_banghuixuanyan_value->text(), "旧宣言");
    // The expected text comes from the shared formatter, so the check holds whatever form the date
    // takes.
    EXPECT_EQ(details->_fnt_chuangjiantime->text(), ui::CommonControlFun::timeToYMR(1701388800000));
    EXPECT_TRUE(details->_btn_queding->isEnabled());
    details->close();
    frames(1);

    // Applied already: disabled, and its tap still checks.
    BanghuiChakanWindow::openFor(13);
    frames(1);
    details = opened<BanghuiChakanWindow>();
    asked = exchanges->size() - 1;
    // `d` refers into `parts`, so this changes the guild in the reply that is sent next.
    d.bid = 13;
    reply(asked, 1, parts);
    EXPECT_FALSE(details->_btn_queding->isEnabled());
    floated();
    tap(*details->_btn_queding);
    EXPECT_EQ(floated(), std::vector<std::string>{"已经申请过了"});
    EXPECT_EQ(exchanges->size(), asked + 1);
}

}  // namespace
