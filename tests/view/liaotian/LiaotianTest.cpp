// The chat: the model's records, first call and add-friend test; the window's
// tabs, count and help link; the panels' set-up, timed refresh, send checks,
// replies, soft keyboard and take-down; the rows.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "global/KWBaseData.h"
#include "lightmvc/Context.h"
#include "models/ChatModel.h"
#include "models/FriendModel.h"
#include "models/GonghuiModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/DeviceInfo.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/support/TempDataDir.h"
#include "ui/Button.h"
#include "ui/CheckBanWords.h"
#include "ui/CommonControlFun.h"
#include "ui/FontField.h"
#include "ui/InputField.h"
#include "ui/JinggaoWindow.h"
#include "ui/LabelSwitch.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "ui/Wnd_Gonglve.h"
#include "view/common/WindowLinks.h"
#include "view/liaotian/LiaotianItems.h"
#include "view/liaotian/LiaotianPanels.h"
#include "view/liaotian/LiaotianWindow.h"
#include "view/meiren/MeirenFixture.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/LanguageTables.h"

namespace {

using models::ChatModel;
using ui::WindowManager;
using view::LiaotianPanel;
using view::LiaotianWindow;

// The server time in milliseconds. The timer model starts from it, reply() stamps it on replies,
// and a ban is timed against it: an end of kNow + 60000 is a ban with one minute left, an end of 0
// is none.
constexpr double kNow = 1.7e12;
// Must stay the number given as liaotian_costItemId in SetUp, or holdItems would fill an item that
// the window neither counts nor charges.
constexpr std::int32_t kChatItem = 1007;

// Builds one chat record as JSON by plain joining, with no escaping, so name and info must hold no
// quote or backslash. The text goes into chatInfo of a world or a guild line.
std::string line(int uid, const std::string& name, const std::string& info, int pos = 0) {
    return R"({"level":30,"name":")" + name + R"(","time":1700000000000,"uid":)" + std::to_string(uid) +
           R"(,"vip":3,"info":")" + info + R"(","zoneId":1,"pos":)" + std::to_string(pos) + "}";
}

// Info is passed on as it stands, so a test can also send text that is no record. A modify of -1
// marks the line as deleted. The id must be whole and not negative, since it is cast to an
// unsigned number.
msg::ChatS2C worldLine(double id, const std::string& info, std::int32_t modify = 1) {
    msg::ChatS2C c;
    c.chatInfo = info;
    c.modifyType = modify;
    c.id = proto::UInt64::fromValue(static_cast<std::uint64_t>(id));
    return c;
}

// The guild's lines travel as a message type of their own, which is why worldLine cannot serve
// both channels.
msg::BanghuichatS2C guildLine(double id, const std::string& info) {
    msg::BanghuichatS2C c;
    c.chatInfo = info;
    c.modifyType = 1;
    c.id = proto::UInt64::fromValue(static_cast<std::uint64_t>(id));
    return c;
}

// A modify of -1 reports the friend as removed, which frees a place under the friend cap and makes
// the name one that can be added again.
msg::FriendS2C friendEntry(std::int32_t uid, const std::string& name, std::int32_t modify = 1) {
    msg::FriendS2C f;
    f.uid = uid;
    f.userName = name;
    f.userLevel = 20;
    f.modifyType = modify;
    return f;
}

// The player's state is set by merging server parts (items, guild, friends, ban), as a real reply
// would do. Requests stay unanswered in the fake exchange until a test calls reply() with their
// index, so a test decides when a wait ends.
class LiaotianTest : public MeirenTest {
protected:
    void SetUp() override {
        MeirenTest::SetUp();
        // One banned word is enough: the send test uses it both alone and inside a longer
        // sentence. The checker is reset after the write, so that no word list from an earlier
        // test is kept.
        std::ofstream(data.path / "assets" / "EmbedData_wc", std::ios::binary) << "外挂\n";
        ui::CheckBanWords::reset();
        // The shell's constants with the chat's; level 9 allows two friends.
        std::vector<Row> constants;
        // The present rows are copied back into text form before the table is parsed again under
        // the same name, so that the shell's constants remain beside the three that the chat adds.
        for (const auto& c : *xmldata::XMLDataManager::Node_constArray)
            constants.push_back({{"id", c->id}, {"value", std::to_string(c->value)}});
        constants.push_back({{"id", "liaotian_costItemId"}, {"value", "1007"}});
        constants.push_back({{"id", "liaotian_cost"}, {"value", "2"}});
        constants.push_back({{"id", "Banghui_liaotian_hongchun"}, {"value", "3"}});
        parseTable("const", std::move(constants));
        std::vector<Row> levels;
        for (int level = 1; level <= 12; ++level)
            levels.push_back({{"id", std::to_string(level)},
                              {"exp", std::to_string(level * 100)},
                              {"chikashu", "29"},
                              {"chuzhen", "3"},
                              {"friend", level == 9 ? "2" : "20"}});
        parseTable("level", std::move(levels));
        auto& context = lightmvc::Context::getInsance();
        // The models must be mapped before the timer is started and before a window opens, since
        // both are reached through them. TearDown unmaps them in the reverse order.
        context.modelMap().map<net::TimerModel>();
        context.modelMap().map<ChatModel>();
        context.modelMap().map<models::FriendModel>();
        context.modelMap().map<models::GonghuiModel>();
        context.mediatorMap().map<LiaotianWindow, view::MDI_Liaotian>();
        view::installLiaotianWindows();
        // The player's own uid. The tests use 10001 for the lines that the player wrote, which
        // must never offer the add-friend button.
        global::KWBaseData::userId = "10001";
        enter(standard());
        net::TimerModel::instance->init(kNow);
        exchanges->size();
        // Entering the game sends requests of its own. Counting them here lets a test look only at
        // what the chat sends, and makes base the index of the first chat request.
        base = exchanges->size();
    }
    // The windows are closed and a frame is run while the models are still mapped, so that the
    // take-down can still reach them. The user id and the system name are shared by the whole
    // process and would otherwise leak into the next test.
    void TearDown() override {
        WindowManager::closeAllWindow();
        frames(1);
        view::WindowLinks::reset();
        global::KWBaseData::userId.reset();
        rt::DeviceInfo::instance().setOs(std::nullopt);
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().unmap<models::GonghuiModel>();
        context.modelMap().unmap<models::FriendModel>();
        context.modelMap().unmap<ChatModel>();
        context.modelMap().unmap<net::TimerModel>();
        ui::CheckBanWords::reset();
        MeirenTest::TearDown();
    }

    static ChatModel& chat() { return *lightmvc::Context::getInjectInstance<ChatModel>(); }

    // Sets the number held and does not add to it: holdItems(5) followed by holdItems(4) leaves 4.
    void holdItems(std::int32_t n) {
        msg::VossaS2CProto r;
        r.items.emplace().push_back(msg::ItemS2C{.xid = kChatItem, .num = n});
        merge(r);
    }
    void joinGuild(std::int32_t bid) {
        msg::VossaS2CProto r;
        r.banghuiselfdata.emplace().bid = bid;
        merge(r);
    }
    void friends(std::vector<msg::FriendS2C> list) {
        msg::VossaS2CProto r;
        r.friends = std::move(list);
        merge(r);
    }

    // Without params the window opens on the world panel. The frame lets the opening finish before
    // the window is looked up by its class.
    std::shared_ptr<LiaotianWindow> open(ui::WindowParams params = {}) {
        view::WindowLinks::open("LiaotianWindow", std::move(params));
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<LiaotianWindow>();
    }
    // Casts to the base that both panels share, so the result is null if the window shows no chat
    // panel.
    static std::shared_ptr<LiaotianPanel> panelOf(const LiaotianWindow& window) {
        return std::dynamic_pointer_cast<LiaotianPanel>(window.shownPanel());
    }

    // The handler names sent since the window opened (or since SetUp).
    std::vector<std::string> sentSince(std::size_t from) const {
        // Relies on sent() listing one name for each exchange, in order, so that a count taken
        // from exchanges->size() can serve as the start. A start beyond the end would be an
        // invalid range.
        std::vector<std::string> names = sent();
        return {names.begin() + static_cast<std::ptrdiff_t>(from), names.end()};
    }
    // Answers request i under its own handler name. Only the four parts copied below reach the
    // reply, so any other field set in parts is lost; a test that needs one has to add it here.
    void reply(std::size_t i, std::int32_t code, msg::VossaS2CProto parts = {}) {
        msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code, kNow);
        r.chats = parts.chats;
        r.banghuichats = parts.banghuichats;
        r.friends = parts.friends;
        r.jinyan = parts.jinyan;
        exchanges->reply(i, r);
        frames(1);
    }
    // Fires the one-second signal by hand, so no real time passes and a test can stop exactly one
    // tick before a refresh is due.
    void seconds(int n) {
        for (int i = 0; i < n; ++i) net::TimerModel::instance->secondTimer_SN.dispatch();
    }
    // Typed text goes to the field that has the stage's focus, so the focus has to be set first.
    // This is also what makes the panel see the field as typed in.
    void type(LiaotianPanel& panel, const std::string& text) {
        runtime->stage().setFocus(panel.input()->textField());
        runtime->textInput(text);
        frames(1);
    }
    // Null when no alert is up, and also when the alert is of another class.
    static ui::JinggaoWindow* alert() {
        return dynamic_cast<ui::JinggaoWindow*>(WindowManager::currentAlert);
    }
    // Gives an empty text when nothing has floated, so that a comparison fails plainly instead of
    // reading the back of an empty list.
    std::string lastFlow() const { return flows->texts.empty() ? std::string() : flows->texts.back(); }
    // The index is the place in the sorted list from 0, not the record's id. Inside this template
    // Row means the item class and hides the table row type that SetUp uses. A row of another
    // class gives null.
    template <class Row = view::Item_Liaotian>
    static std::shared_ptr<Row> row(const LiaotianPanel& panel, int i) {
        return std::dynamic_pointer_cast<Row>(panel.scroller()->getRealyItemByIndex(i));
    }

    // Made with the fixture and so present before SetUp writes the word file into it; it outlives
    // TearDown.
    rt::test::TempDataDir data;
    std::size_t base = 0;
};

TEST_F(LiaotianTest, RecordsAreSortedByIdKeepDeletedLinesAndStayTheSameList) {
    int changes = 0;
    // Counts signals, not lines: the four lines merged at once below must raise it by one.
    chat().voArrayChange.add([&] { ++changes; });
    msg::VossaS2CProto r;
    r.chats = std::vector<msg::ChatS2C>{worldLine(12, line(20002, "令狐冲", "b")),
                                        worldLine(3, line(20003, "任盈盈", "a"), -1), worldLine(7, "[1,2]"),
                                        worldLine(40, R"({"level":"high","name":5,"uid":20004})")};
    merge(r);
    EXPECT_EQ(changes, 1);
    // Kept as a reference, because the address is compared after the next merge. Whoever holds the
    // list must see new lines without fetching it again.
    const ChatModel::ChatList& first = chat().chatDataArray();
    ASSERT_EQ(first.size(), 3u);  // the line that is no JSON object left out
    EXPECT_EQ(first[0]->id, 3);   // deleted, still listed
    EXPECT_EQ(first[1]->id, 12);
    EXPECT_EQ(first[1]->userName, "令狐冲");
    EXPECT_EQ(first[1]->vipLevel, 3);
    EXPECT_EQ(first[1]->time, 1700000000000);
    // Members of the wrong type read as 0 or empty.
    EXPECT_EQ(first[2]->userLevel, 0);
    EXPECT_EQ(first[2]->userName, "");
    // The valid uid is still read, so one bad member does not cost the whole record.
    EXPECT_EQ(first[2]->uid, 20004);

    // Id 5 has to go between 3 and 12, at index 1. Appending it would leave the list unsorted.
    r.chats = std::vector<msg::ChatS2C>{worldLine(5, line(20005, "林平之", "c"))};
    merge(r);
    const ChatModel::ChatList& second = chat().chatDataArray();
    EXPECT_EQ(&first, &second);
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second[1]->id, 5);
    EXPECT_EQ(changes, 2);

    // Guild lines go into a list of their own and do not raise voArrayChange, so the count stays
    // at 2.
    msg::VossaS2CProto g;
    g.banghuichats = std::vector<msg::BanghuichatS2C>{guildLine(2, line(20001, "风清扬", "x", 1))};
    merge(g);
    ASSERT_EQ(chat().banghuiChatDataArray().size(), 1u);
    EXPECT_EQ(chat().banghuiChatDataArray()[0]->pos, 1);
    EXPECT_EQ(changes, 2);
}

// The mark for the first call is shared by both channels and is used up by sending, not by the
// answer: no reply arrives here, yet the guild's call right after the world's is already a
// refresh.
TEST_F(LiaotianTest, OneFirstCallServesBothChannels) {
    chat().refreshChatInfo(true);
    chat().refreshBanghuiChatInfo(true);
    chat().refreshChatInfo();
    chat().refreshBanghuiChatInfo();
    EXPECT_EQ(sentSince(base), (std::vector<std::string>{"FirstChatHandler", "BanghuiRefreshChatHandler",
                                                         "RefreshChatHandler", "BanghuiRefreshChatHandler"}));
}

TEST_F(LiaotianTest, AddFriendIsOfferedNeitherForThePlayerNorForAFriendsExactName) {
    // The third entry arrives as removed, so 林平之 must count as a stranger again.
    friends({friendEntry(20002, "令狐冲"), friendEntry(20004, "Alice"), friendEntry(20005, "林平之", -1)});
    struct Case {
        std::int32_t uid;
        const char* name;
        bool offered;
    };
    // The friend test goes by name and minds the case: "alice" is offered although uid 20004
    // belongs to the friend "Alice". The player is refused by uid, under a name that no friend
    // has.
    for (const Case& c : {Case{10001, "dev", false}, Case{20002, "令狐冲", false}, Case{20004, "alice", true},
                          Case{20005, "林平之", true}, Case{20013, "东方不败", true}}) {
        models::ChatData record;
        record.uid = c.uid;
        record.userName = c.name;
        EXPECT_EQ(ChatModel::checkCouldAddFriend(record), c.offered) << c.name;
    }
}

TEST_F(LiaotianTest, TheWorldPanelOpensWithItsCountCostAndABusyFirstCall) {
    holdItems(5);
    // Set before the opening to show that neither opening the window nor a refused tab clears it.
    // Only a real switch of tabs does.
    chat().hasNewChat = true;
    const auto window = open();
    ASSERT_TRUE(window);
    const auto panel = panelOf(*window);
    ASSERT_TRUE(std::dynamic_pointer_cast<view::Panel_Shijie_LiaotianWindow>(panel));
    EXPECT_EQ(sentSince(base), std::vector<std::string>{"FirstChatHandler"});
    // The request made on opening is still unanswered, but it does not count as a waiting refresh
    // and so does not hold back the timed ones.
    EXPECT_FALSE(panel->isInRefresh());
    EXPECT_EQ(window->_fnt_num->text(), "x5");
    EXPECT_EQ(panel->costText()->text(), "x2");
    EXPECT_TRUE(window->_btn_shijie->isSelected());
    // The count follows the bag.
    holdItems(4);
    // The merge alone updates the number; the window is neither reopened nor given a frame.
    EXPECT_EQ(window->_fnt_num->text(), "x4");

    // The selected tab's tap does nothing; the guild tab without a guild is
    // refused and leaves the world panel as it was.
    tap(*window->_btn_shijie);
    tap(*window->_btn_banghui);
    EXPECT_EQ(lastFlow(), "需要加入帮会才能进行帮会聊天");
    EXPECT_EQ(panelOf(*window), panel);
    EXPECT_TRUE(window->_btn_shijie->isSelected());
    EXPECT_FALSE(window->_btn_banghui->isSelected());
    EXPECT_EQ(sentSince(base).size(), 1u);
    EXPECT_TRUE(chat().hasNewChat);

    // With a guild the tabs switch, one busy request and a cleared mark each time.
    joinGuild(11);
    // The same tap that was refused above now passes, since the membership is tested at each tap.
    tap(*window->_btn_banghui);
    const auto guild = panelOf(*window);
    ASSERT_TRUE(std::dynamic_pointer_cast<view::Panel_Gonghui_LiaotianWindow>(guild));
    // Each channel has its own price: 3 from Banghui_liaotian_hongchun here, 2 from liaotian_cost
    // on the world panel. Both pay with the same item, so the count held stays x4.
    EXPECT_EQ(guild->costText()->text(), "x3");
    EXPECT_EQ(window->_fnt_num->text(), "x4");
    EXPECT_FALSE(chat().hasNewChat);
    chat().hasNewChat = true;
    tap(*window->_btn_shijie);
    EXPECT_FALSE(chat().hasNewChat);
    EXPECT_EQ(sentSince(base), (std::vector<std::string>{"FirstChatHandler", "BanghuiRefreshChatHandler",
                                                         "RefreshChatHandler"}));
}

TEST_F(LiaotianTest, TheGuildHubOpensTheGuildPanelWithoutTheMembershipTest) {
    // No guild is joined in this test, yet the panel's name opens the guild panel. An unknown name
    // falls back to the world panel, just as no name does.
    for (const auto& [params, guild] :
         {std::pair{ui::WindowParams::whole(std::string("Panel_Gonghui_LiaotianWindow")), true},
          std::pair{ui::WindowParams::whole(std::string("Panel_Other")), false},
          std::pair{ui::WindowParams{}, false}}) {
        const auto window = open(params);
        ASSERT_TRUE(window);
        EXPECT_EQ(std::dynamic_pointer_cast<view::Panel_Gonghui_LiaotianWindow>(panelOf(*window)) != nullptr,
                  guild);
        EXPECT_EQ(window->_btn_banghui->isSelected(), guild);
        WindowManager::closeAllWindow();
        frames(1);
    }
    // The first-call mark lives in the model and outlasts the window: the guild's opening uses it
    // up, and both later windows only refresh.
    EXPECT_EQ(sentSince(base), (std::vector<std::string>{"BanghuiFirstChatHandler", "RefreshChatHandler",
                                                         "RefreshChatHandler"}));
}

TEST_F(LiaotianTest, TimedRefreshesKeepOneWaitingAndAnyReplyEndsTheWait) {
    const auto panel = panelOf(*open());
    // The index of the request sent on opening. It is never answered in this test, and the timed
    // refresh still goes out on the fifth tick.
    const std::size_t first = base;
    seconds(4);
    EXPECT_EQ(exchanges->size(), first + 1);  // the set-up request alone
    seconds(1);
    ASSERT_EQ(exchanges->size(), first + 2);
    EXPECT_EQ(exchanges->request(first + 1).req, "RefreshChatHandler");
    EXPECT_TRUE(panel->isInRefresh());
    // Five more ticks would be due for another request, but the one under way holds it back.
    seconds(5);
    EXPECT_EQ(exchanges->size(), first + 2);
    reply(first + 1, -17);  // an error still ends the wait
    EXPECT_FALSE(panel->isInRefresh());
    // The ticks spent waiting are not made up for: after the reply it again takes the fifth tick
    // to send.
    seconds(4);
    EXPECT_EQ(exchanges->size(), first + 2);
    seconds(1);
    EXPECT_EQ(exchanges->size(), first + 3);
}

// The order shows where two checks could refuse: with a banned word and no items, the word is
// reported and not the cost. Holding exactly the price is enough, so with a world cost of 2 one
// item refuses and two send; for the guild it is two and three.
TEST_F(LiaotianTest, SendChecksRefuseInOrderAndKeepTheText) {
    joinGuild(11);
    struct Case {
        const char* label;
        bool guild;
        bool muted;
        const char* typed;  // none: untyped
        std::int32_t items;
        // The muted case also leaves this empty though nothing is sent; its branch is tested first
        // below.
        const char* flow;  // empty: sent
    };
    const Case cases[] = {
        {"muted", false, true, "你好", 9, ""},
        {"untyped", false, false, nullptr, 9, "您还没有输入要说的话"},
        {"banned inside a word", false, false, "用外挂的人", 9, "包含敏感词汇，请重新输入"},
        {"banned before the cost", false, false, "外挂", 0, "包含敏感词汇，请重新输入"},
        {"one short", false, false, "你好", 1, "红唇数量不足"},
        {"equal passes", false, false, " 你好 ", 2, ""},
        {"guild cost short", true, false, "你好", 2, "红唇数量不足"},
        {"guild cost equal", true, false, "你好", 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        msg::VossaS2CProto r;
        msg::JinyanS2C ban;
        ban.startTime = proto::UInt64::fromValue(0);
        // Merged for every case, so that the end time 0 lifts the ban which the first case has
        // set.
        ban.endTime = proto::UInt64::fromValue(c.muted ? static_cast<std::uint64_t>(kNow) + 60000 : 0);
        ban.desc = std::string("刷屏");
        r.jinyan = ban;
        merge(r);
        holdItems(c.items);
        const auto window =
            open(c.guild ? ui::WindowParams::whole(std::string("Panel_Gonghui_LiaotianWindow"))
                         : ui::WindowParams{});
        const auto panel = panelOf(*window);
        if (c.typed) type(*panel, c.typed);
        // Read after the typing. In the untyped case it is whatever the field shows on opening,
        // which a refusal must leave alone as well.
        const std::string before = panel->input()->text();
        flows->texts.clear();
        // Taken after the opening, which sends a request of its own.
        const std::size_t at = exchanges->size();
        tap(*panel->sendButton());
        if (c.muted) {
            EXPECT_TRUE(alert());
            EXPECT_EQ(exchanges->size(), at);
        } else if (*c.flow) {
            EXPECT_EQ(lastFlow(), c.flow);
            EXPECT_EQ(exchanges->size(), at);
            EXPECT_EQ(panel->input()->text(), before);
        } else {
            ASSERT_EQ(exchanges->size(), at + 1);
            const auto request = exchanges->request(at);
            if (c.guild) {
                EXPECT_EQ(request.req, "BanghuiActionChatHandler");
                EXPECT_EQ(request.banghuiChat->info, c.typed);
            } else {
                EXPECT_EQ(request.req, "ActionChatHandler");
                EXPECT_EQ(request.chat->info, c.typed);  // untrimmed
            }
        }
        WindowManager::closeAllWindow();
        frames(1);
    }
}

TEST_F(LiaotianTest, RepliesEmptyTheFieldShowTheBanAndTheGuildCodes) {
    holdItems(9);
    joinGuild(11);
    auto panel = panelOf(*open());
    type(*panel, "你好");
    tap(*panel->sendButton());
    // Code 1 is the success: it floats a message and empties the field. The send is the newest
    // exchange, hence size() - 1.
    reply(exchanges->size() - 1, 1);
    EXPECT_EQ(lastFlow(), "发送聊天信息成功");
    EXPECT_EQ(panel->input()->text(), "");
    const std::size_t at = exchanges->size();
    tap(*panel->sendButton());  // emptied, still typed: the empty text
    EXPECT_EQ(lastFlow(), "您还没有输入要说的话");
    EXPECT_EQ(exchanges->size(), at);

    // World code 2: the ban notice.
    type(*panel, "再说一次");
    tap(*panel->sendButton());
    msg::VossaS2CProto banned;
    msg::JinyanS2C ban;
    ban.startTime = proto::UInt64::fromValue(0);
    ban.endTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(kNow) + 60000);
    ban.desc = std::string("刷屏");
    banned.jinyan = ban;
    reply(exchanges->size() - 1, models::GonghuiModel::CANNOT_CHAT, banned);
    EXPECT_TRUE(alert());
    // A refused line stays in the field, so the player need not type it again.
    EXPECT_EQ(panel->input()->text(), "再说一次");
    WindowManager::closeAllWindow();
    frames(1);

    // A guild refusal goes through the guild's codes; a friend added floats in either panel.
    ban.endTime = proto::UInt64::fromValue(0);
    banned.jinyan = ban;
    // The ban has to be lifted in the model first, or the next send would end in the ban notice
    // and no request would go out.
    merge(banned);
    panel = panelOf(*open(ui::WindowParams::whole(std::string("Panel_Gonghui_LiaotianWindow"))));
    type(*panel, "帮会好");
    tap(*panel->sendButton());
    flows->texts.clear();
    // Makes sure that the newest exchange is the chat line, since the reply below is addressed by
    // that index alone.
    ASSERT_EQ(exchanges->request(exchanges->size() - 1).req, "BanghuiActionChatHandler");
    reply(exchanges->size() - 1, 4012);
    EXPECT_EQ(lastFlow(), "没有帮会");
    // Sent through the emitter and not by tapping a row, so the panel has to react to the reply
    // itself and not to a request it made.
    net::C2SEmitter::addFriend("令狐冲");
    reply(exchanges->size() - 1, 1);
    EXPECT_EQ(lastFlow(), "添加好友成功");
}

TEST_F(LiaotianTest, RowsShowTheLineAndOfferToAddStrangersOnly) {
    friends({friendEntry(20002, "令狐冲")});
    msg::VossaS2CProto r;
    // Rows 0, 1 and 2 are a friend, a stranger and the player, so only row 1 may offer the button.
    r.chats = std::vector<msg::ChatS2C>{worldLine(1, line(20002, "令狐冲", "早")),
                                        worldLine(2, line(20013, "<b>东方不败</b>", "<i>你好</i>")),
                                        worldLine(3, line(10001, "dev", "我来了"))};
    r.banghuichats = std::vector<msg::BanghuichatS2C>{guildLine(1, line(20001, "风清扬", "a", 1)),
                                                      guildLine(2, line(20003, "任盈盈", "b", 2))};
    merge(r);
    auto panel = panelOf(*open());
    const auto stranger = row(*panel, 1);
    ASSERT_TRUE(stranger);
    // What players write is shown letter for letter: tags in a name or a line must not be read as
    // markup.
    EXPECT_EQ(stranger->nameText()->text(), "<b>东方不败</b>");
    EXPECT_EQ(stranger->lineText()->text(), "<i>你好</i>");
    EXPECT_EQ(stranger->levelText()->text(), "30");
    // Compared with the shared formatter and not with a fixed text, so the test does not depend on
    // how that writes a time.
    EXPECT_EQ(stranger->timeText()->text(), ui::CommonControlFun::timeToString(1700000000000));
    EXPECT_TRUE(stranger->vipBadge()->numChildren() > 0);
    EXPECT_FALSE(stranger->postText()->visible());
    EXPECT_TRUE(stranger->friendButton()->visible());
    EXPECT_FALSE(row(*panel, 0)->friendButton()->visible());
    EXPECT_FALSE(row(*panel, 2)->friendButton()->visible());

    // The add: the cap of level 9 (2 friends) refuses, below it the request goes.
    friends({friendEntry(20002, "令狐冲"), friendEntry(20004, "岳灵珊")});
    tap(*row(*panel, 1)->friendButton());
    EXPECT_EQ(lastFlow(), "好友已达上限");
    friends({friendEntry(20004, "岳灵珊", -1)});
    const std::size_t at = exchanges->size();
    tap(*row(*panel, 1)->friendButton());
    ASSERT_EQ(exchanges->size(), at + 1);
    EXPECT_EQ(exchanges->request(at).req, "AddFriendHandler");
    // The request names the player by the raw name, tags included, as the friend test compares
    // names exactly.
    EXPECT_EQ(exchanges->request(at).friend_->name, "<b>东方不败</b>");
    // A friend change refills the rows where the list stands.
    panel->scroller()->setContainerDirection(-10);
    friends({friendEntry(20013, "<b>东方不败</b>")});
    EXPECT_FALSE(row(*panel, 1)->friendButton()->visible());
    EXPECT_EQ(panel->scroller()->containerDirection(), -10);
    WindowManager::closeAllWindow();
    frames(1);

    joinGuild(11);
    panel = panelOf(*open(ui::WindowParams::whole(std::string("Panel_Gonghui_LiaotianWindow"))));
    // The post text shows for pos 1 and is hidden for pos 2; world rows keep it hidden.
    EXPECT_TRUE(row<view::Item_Liaotian_Banghui>(*panel, 0)->postText()->visible());
    EXPECT_FALSE(row<view::Item_Liaotian_Banghui>(*panel, 1)->postText()->visible());
}

TEST_F(LiaotianTest, TheInputCapsAt50AndTheBarRisesOverTheKeyboard) {
    // Set before the window opens, as the panel may ask for the system while it is set up.
    // TearDown takes it back.
    rt::DeviceInfo::instance().setOs("Android 14");
    const auto panel = panelOf(*open());
    type(*panel, std::string(50, 'a'));
    // Emptied so that the message checked below can only come from the 51st letter.
    flows->texts.clear();
    type(*panel, "b");
    EXPECT_EQ(panel->input()->text(), std::string(50, 'a'));
    EXPECT_FALSE(flows->texts.empty());
    const double drawn = panel->inputBar()->y();
    runtime->stage().raiseSoftKeyboard(300);
    // The bar rises by exactly the keyboard's height, measured from its drawn place.
    EXPECT_EQ(panel->inputBar()->y(), drawn - 300);
    runtime->stage().lowerSoftKeyboard();
    EXPECT_EQ(panel->inputBar()->y(), drawn);
    // The keyboard is not lowered this time: losing the focus alone must put the bar back.
    runtime->stage().raiseSoftKeyboard(250);
    runtime->stage().setFocus(nullptr);
    EXPECT_EQ(panel->inputBar()->y(), drawn);
}

TEST_F(LiaotianTest, TheHelpLinkAndTheCloseTakeThePanelDown) {
    auto window = open();
    const std::size_t at = exchanges->size();
    chat().hasNewChat = true;
    tap(*window->_mc_gonglve);
    EXPECT_FALSE(view::WindowLinks::isOpen("LiaotianWindow"));
    EXPECT_TRUE(WindowManager::getCurrentOpenedWindowByClass<ui::Wnd_Gonglve>());
    EXPECT_FALSE(chat().hasNewChat);
    // Nothing of the panel listens any more.
    seconds(10);
    msg::VossaS2CProto r;
    r.chats = std::vector<msg::ChatS2C>{worldLine(1, line(20002, "令狐冲", "早"))};
    merge(r);
    EXPECT_EQ(exchanges->size(), at);
}

}  // namespace
