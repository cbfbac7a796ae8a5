// The friend windows: the list (rows in level order, rank texts, portraits,
// the count against the cap and its red, the empty hint), the row's three
// actions (the gift with its disabled tap and day check, the message window
// with its receiver, the delete behind its confirm) and the rebuild on the
// replies; the add window's checks in their order, its random name and its
// reply codes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DongfuFixture.h"
#include "gamevo/GameVOManager.h"
#include "global/KWBaseData.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "models/FriendItemData.h"
#include "models/FriendModel.h"
#include "models/MailViewData.h"
#include "models/ModelFixture.h"
#include "models/UserModel.h"
#include "runtime/MovieClip.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/InputField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/common/TouxiangButton.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/HaoyouWindow.h"
#include "view/dongfu/Item_Haoyou_DongfuScene.h"
#include "view/dongfu/MDI_HaoyouWindow.h"

namespace {

using ui::WindowManager;
using view::HaoyouWindow;
using view::Item_Haoyou_DongfuScene;
using view::TianjiaHaoyouWindow;

// Makes the table loader and its row type reachable by name from the test class below.
struct Rows : models::test::ModelFixture {
    using ModelFixture::loadRows;
    using ModelFixture::TableRow;
};

// The defaults describe a plain friend: no rank, an empty line-up and no modification. A
// modifyType of -1 marks a deleted entry, which the delete test uses.
msg::FriendS2C friendEntry(std::int32_t uid, const std::string& name, std::int32_t level,
                           std::int32_t rank = 0, const std::string& kapais = "{}",
                           std::int32_t modifyType = 0) {
    msg::FriendS2C f;
    f.uid = uid;
    f.userName = name;
    f.userLevel = level;
    f.modifyType = modifyType;
    f.userRank = rank;
    f.kapais = kapais;
    return f;
}

class HaoyouWindowTest : public DongfuTest {
protected:
    // The tables, the friend model, the mediators and the links must all be in place before
    // enterHome, which stores the first reply and opens the home.
    void SetUp() override {
        DongfuTest::SetUp();
        // {0} and {1} are filled in by the code under test: rank 7 becomes 第7名 and the gift text
        // takes the friend's name and the courage gained.
        Rows::loadRows("language", {{{"id", "排名"}, {"value", "第{0}名"}},
                                    {{"id", "好友收取福利成功"}, {"value", "收取{0}的福利，勇气+{1}"}}});
        std::vector<Rows::TableRow> cards;
        // These are the four card ids that the line-ups in fourFriends use, so each of their
        // portraits can find its table row.
        for (const int id : {101, 102, 202, 301})
            cards.push_back({{"id", std::to_string(id)},
                             {"name", "卡" + std::to_string(id)},
                             {"kapai_touxiang", "kapai_tx_" + std::to_string(id)},
                             {"kapai_touxiangkuang", "touxiangkuang_1"}});
        Rows::loadRows("kapai", std::move(cards));
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::FriendModel>();
        context.mediatorMap().map<HaoyouWindow, view::MDI_HaoyouWindow>();
        context.mediatorMap().map<TianjiaHaoyouWindow, view::MDI_TianjiaHaoyouWindow>();
        view::installHaoyouWindows();
        // A stand-in of the message window: what it was opened with.
        view::WindowLinks::add("HaoyouLiuyanWindow", {[this](ui::WindowParams p) {
                                                          const auto* to = p.as<models::MailReceiverInfo>();
                                                          messaged =
                                                              to ? to->name + "/" + std::to_string(to->uid)
                                                                 : std::string("?");
                                                      },
                                                      [] { return false; }, [] {}});
        // The player's own name, which the add window compares with the typed one. It is global,
        // so TearDown has to reset it for the tests that follow.
        global::KWBaseData::userName = "dev";
        enterHome();
    }
    // What SetUp added to shared state is taken back before the base class clears the rest, while
    // the context can still be used.
    void TearDown() override {
        global::KWBaseData::userName.reset();
        lightmvc::Context::getInsance().modelMap().unmap<models::FriendModel>();
        DongfuTest::TearDown();
    }

    static models::FriendModel& friends() {
        return *lightmvc::Context::getInjectInstance<models::FriendModel>();
    }
    // Delivered as an ordinary reply, so an open window goes through its normal rebuild. The frame
    // gives the list time to lay out its rows.
    void friendList(std::vector<msg::FriendS2C> list) {
        msg::VossaS2CProto r;
        r.friends = std::move(list);
        storeReply(r);
        frames(1);
    }
    std::shared_ptr<HaoyouWindow> openList() {
        view::WindowLinks::open("HaoyouWindow");
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<HaoyouWindow>();
    }
    // Goes through the window manager by class, where the list is opened by its link name. Either
    // way the result is null if the window did not open.
    std::shared_ptr<TianjiaHaoyouWindow> openAdd() {
        WindowManager::getWindowByClass<TianjiaHaoyouWindow>()->open();
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<TianjiaHaoyouWindow>();
    }
    // Returns the row object that shows index i at this moment. A reply can rebuild the rows, so
    // tests fetch a row again afterwards instead of keeping the old one.
    static std::shared_ptr<Item_Haoyou_DongfuScene> row(const HaoyouWindow& window, int i) {
        return std::dynamic_pointer_cast<Item_Haoyou_DongfuScene>(window._scroll->getRealyItemByIndex(i));
    }
    // Before any list has been set the data array may be null, which counts as no rows.
    static std::size_t rowCount(const HaoyouWindow& window) {
        const auto* rows = window._scroll->getDataArray();
        return rows ? rows->size() : 0;
    }
    // The four roster friends: levels 9, 35 (cards at 2, 5, 6, 9 and 12), 10
    // (a line-up that is no JSON) and 35 again after it in the store.
    void fourFriends() {
        // The entries are deliberately not in level order, and the two of level 35 are kept apart,
        // so both the sorting and the order of equals can be seen.
        friendList({friendEntry(20020, "阿绣", 9),
                    friendEntry(20002, "令狐冲", 35, 7, R"({"12":301,"9":202,"6":101,"5":102,"2":301})"),
                    friendEntry(20019, "石破天", 10, 0, "石破天的阵容"),
                    friendEntry(20016, "<b>蓝凤凰</b>", 35, -3, R"({"1":101})")});
    }
    void sendGiftOf(const Item_Haoyou_DongfuScene& item) { tap(*item.fuliButton()->container()); }
    // Gives 0 when the request has no friend part or no id, so a wrong request fails the
    // comparison instead of reading an empty value.
    std::int32_t sentId(std::size_t i) const {
        const auto request = exchanges->request(i);
        return request.friend_ && request.friend_->id ? request.friend_->id.value() : 0;
    }

    std::string messaged;
};

// Levels 35, 35, 10 and 9 give the order. The two equals stay as they are in the store, 20002
// before 20016, and the name with tags is shown literally.
TEST_F(HaoyouWindowTest, TheListShowsTheFriendsByLevelWithRankAndPortraits) {
    fourFriends();
    const auto window = openList();
    ASSERT_TRUE(window);
    ASSERT_EQ(rowCount(*window), 4u);
    const std::vector<std::string> order = {"令狐冲", "<b>蓝凤凰</b>", "石破天", "阿绣"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(row(*window, i)->nameText()->text(), order[static_cast<std::size_t>(i)]);
    const auto top = row(*window, 0);
    EXPECT_EQ(top->levelText()->text(), "35");
    EXPECT_EQ(top->rankText()->text(), "第7名");
    // A rank of -3 gets the same kind of text as having no rank: only a positive rank is put into
    // the template.
    EXPECT_EQ(row(*window, 1)->rankText()->text(), "擂台无名次");
    // Positions 2, 5, 6 and 9 of 2, 5, 6, 9 and 12; one card and three empty places; none.
    for (std::size_t i = 0; i < 4; ++i) {
        // The friend whose line-up is no JSON has four empty places, so a line-up that cannot be
        // read must not stop the list from being built.
        EXPECT_TRUE(std::dynamic_pointer_cast<view::TouxiangButton>(top->portrait(i)->child())) << i;
        EXPECT_EQ(row(*window, 1)->portrait(i)->child() != nullptr, i == 0) << i;
        EXPECT_FALSE(row(*window, 2)->portrait(i)->child()) << i;
    }
    // The cards follow their positions as numbers: 2, 5, 6 and 9 give 301, 102, 101 and 202.
    // Sorted as text, "12" would come first. Position 12 is left out because there are only four
    // places.
    EXPECT_EQ(top->itemData()->cardXidArray(), (std::vector<std::int32_t>{301, 102, 101, 202}));
    const std::int32_t cap = lightmvc::Context::getInjectInstance<models::UserModel>()->MaxFriendsNum();
    EXPECT_EQ(window->_fnt_haoyou->text(), "4/" + std::to_string(cap));
    EXPECT_FALSE(window->_mc_haoyou->visible());
}

// The window is opened before any friend exists and stays open, so the later counts also check
// that replies refresh the hint, the number and its colour.
TEST_F(HaoyouWindowTest, NoFriendsShowsTheHintAndACountAboveTheCapIsRed) {
    const auto window = openList();
    ASSERT_TRUE(window);
    const std::int32_t cap = lightmvc::Context::getInjectInstance<models::UserModel>()->MaxFriendsNum();
    ASSERT_GT(cap, 0);
    EXPECT_TRUE(window->_mc_haoyou->visible());
    EXPECT_EQ(rowCount(*window), 0u);
    EXPECT_EQ(window->_fnt_haoyou->text(), "0/" + std::to_string(cap));
    // The normal colour is remembered before any list arrives, to compare with the count that is
    // exactly at the cap.
    const std::uint32_t plain = window->_fnt_haoyou->textColor();

    // A count equal to the cap keeps the plain colour; one more turns it to the warning colour.
    // The second list repeats the ids of the first and adds one, so the total is cap + 1 even when
    // replies are merged.
    for (const std::int32_t count : {cap, cap + 1}) {
        SCOPED_TRACE(count);
        std::vector<msg::FriendS2C> list;
        for (std::int32_t i = 0; i < count; ++i)
            list.push_back(friendEntry(30000 + i, "f" + std::to_string(i), 5));
        friendList(list);
        EXPECT_FALSE(window->_mc_haoyou->visible());
        EXPECT_EQ(window->_fnt_haoyou->textColor(), count > cap ? ui::ProgressManager::kWarningColor : plain);
    }
}

// The friend is remembered in the model when the request goes out, because the success text needs
// the name and the answer prepared here does not carry it.
TEST_F(HaoyouWindowTest, TheGiftIsSentOnceAndItsReplyDisablesTheRow) {
    fourFriends();
    const auto window = openList();
    const auto top = row(*window, 0);
    ASSERT_TRUE(top->fuliButton()->isEnabled());
    sendGiftOf(*top);
    ASSERT_EQ(sent().back(), "AttachFriendHandler");
    EXPECT_EQ(sentId(exchanges->size() - 1), 20002);
    EXPECT_EQ(friends().cacheFriendData->uid(), 20002);

    // A positive code other than 1 counts; the row is rebuilt from the player's record.
    answer(exchanges->size() - 1, 3, [](msg::VossaS2CProto& r) {
        msg::UserS2C user;
        // The row's state comes from this list of friends already served today. Once 20002 is in
        // it, the rebuilt row's button is disabled.
        user.yongqiSendFriends = "[20002]";
        r.user = user;
    });
    EXPECT_EQ(lastFlow(), "收取令狐冲的福利，勇气+6");
    // The reply rebuilt the list, so the row is fetched anew. Its disabled button still takes the
    // tap, floats the collected text and sends nothing.
    const auto again = row(*window, 0);
    EXPECT_FALSE(again->fuliButton()->isEnabled());
    const std::size_t before = exchanges->size();
    sendGiftOf(*again);
    EXPECT_EQ(exchanges->size(), before);
    EXPECT_EQ(lastFlow(), Item_Haoyou_DongfuScene::CollectedKey);

    // A refusal changes nothing and floats no success.
    flows->texts.clear();
    sendGiftOf(*row(*window, 3));
    // Only the success text is ruled out here, since a refusal may float a text of its own. The
    // button stays enabled, so the gift can be tried again.
    answer(exchanges->size() - 1, -39);
    EXPECT_EQ(std::count(flows->texts.begin(), flows->texts.end(), "收取阿绣的福利，勇气+3"), 0);
    EXPECT_TRUE(row(*window, 3)->fuliButton()->isEnabled());
}

TEST_F(HaoyouWindowTest, TheDaysCapRefusesTheGiftBeforeItIsSent) {
    msg::VossaS2CProto r;
    msg::UserS2C user;
    // Ten ids, none of them in the roster, so the refusal can only come from the number of gifts
    // and not from this friend having been served already.
    user.yongqiSendFriends = "[1,2,3,4,5,6,7,8,9,10]";
    r.user = user;
    storeReply(r);
    fourFriends();
    const auto window = openList();
    const std::size_t before = exchanges->size();
    sendGiftOf(*row(*window, 0));
    EXPECT_EQ(exchanges->size(), before);
    EXPECT_EQ(lastFlow(), "今日勇气赠送达到上限");
    // The check comes before the friend is remembered in the model, so a refused gift leaves no
    // pending friend behind.
    EXPECT_FALSE(friends().cacheFriendData);
}

// The name with tags has to reach the message window unchanged, together with the matching uid.
TEST_F(HaoyouWindowTest, MessageOpensTheMessageWindowAndDeleteWaitsForItsConfirm) {
    fourFriends();
    const auto window = openList();
    tap(*row(*window, 1)->liuyanButton()->container());
    EXPECT_EQ(messaged, "<b>蓝凤凰</b>/20016");

    // Cancel sends nothing; OK names the friend and sends the delete.
    const std::size_t before = exchanges->size();
    tap(*row(*window, 2)->shanchuButton()->container());
    auto dialog = WindowManager::getCurrentOpenedWindowByClass<ui::JinggaoWindow>();
    ASSERT_TRUE(dialog);
    tap(*dialog->cancelButton()->container());
    frames(1);
    EXPECT_EQ(exchanges->size(), before);
    // The name is stored only on OK. Storing it when the dialog opens would leave it behind after
    // a cancel.
    EXPECT_TRUE(friends().cacheFriendName.empty());

    tap(*row(*window, 2)->shanchuButton()->container());
    dialog = WindowManager::getCurrentOpenedWindowByClass<ui::JinggaoWindow>();
    ASSERT_TRUE(dialog);
    // OK is the only path that sends, and it sends exactly one request, with the id of the row
    // whose button was tapped.
    tap(*dialog->_btn_queding->container());
    frames(1);
    ASSERT_EQ(exchanges->size(), before + 1);
    EXPECT_EQ(sent().back(), "DeleteFriendHandler");
    EXPECT_EQ(sentId(before), 20019);
    EXPECT_EQ(friends().cacheFriendName, "石破天");

    // The reply's deleted entry takes the row away.
    answer(before, 1, [](msg::VossaS2CProto& r) {
        // A deletion arrives as an ordinary friend entry with modifyType -1. It has to remove the
        // stored friend with that uid instead of updating it, which takes the list from four rows
        // to three.
        r.friends = std::vector<msg::FriendS2C>{friendEntry(20019, "石破天", 10, 0, "", -1)};
    });
    EXPECT_EQ(rowCount(*window), 3u);
    // Only the part up to the slash is compared, so the check does not depend on the cap.
    EXPECT_EQ(window->_fnt_haoyou->text().substr(0, 2), "3/");
}

TEST_F(HaoyouWindowTest, TheAddWindowChecksInOrderThenSendsTheNameAsTyped) {
    fourFriends();
    auto window = openAdd();
    ASSERT_TRUE(window);
    // Taps OK and returns the name in the request it caused. An empty string means nothing was
    // sent, and "?" means a request without a name, so the two cannot be confused.
    const auto confirm = [&] {
        const std::size_t before = exchanges->size();
        tap(*window->_btn_queding->container());
        return exchanges->size() > before ? exchanges->request(before).friend_->name.value_or("?")
                                          : std::string();
    };
    // The placeholder shows: nothing typed.
    EXPECT_EQ(confirm(), "");
    EXPECT_EQ(lastFlow(), view::MDI_TianjiaHaoyouWindow::EmptyKey);

    struct Case {
        const char* name;
        const char* refusal;  // nullptr: sent
    };
    // The comparison with known names is exact. A trailing blank or a capital B in the tag makes a
    // different name, which is sent as typed and left to the server to judge.
    const Case cases[] = {
        {"dev", view::MDI_TianjiaHaoyouWindow::SelfKey},
        {"令狐冲", view::MDI_TianjiaHaoyouWindow::AlreadyKey},
        {"令狐冲 ", nullptr},  // sent unchanged, blanks and all
        {"<B>蓝凤凰</B>", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->_fnt_shuru_name->setText(c.name);
        // Cleared for each case, so a text left over from the case before cannot pass for this
        // one's refusal.
        flows->texts.clear();
        const std::string sentName = confirm();
        if (c.refusal) {
            EXPECT_EQ(sentName, "");
            EXPECT_EQ(lastFlow(), c.refusal);
        } else {
            EXPECT_EQ(sentName, c.name);
            EXPECT_EQ(sent().back(), "AddFriendHandler");
        }
    }

    // At the cap the cap refuses first, even for the own name.
    std::vector<msg::FriendS2C> list;
    const std::int32_t cap = lightmvc::Context::getInjectInstance<models::UserModel>()->MaxFriendsNum();
    // As many friends as the cap allows, with ids outside the roster, so the total reaches the cap
    // whether or not the first four are still stored.
    for (std::int32_t i = 0; i < cap; ++i) list.push_back(friendEntry(30000 + i, "f" + std::to_string(i), 5));
    friendList(list);
    // The own name would be refused with the self text. Getting the cap text instead shows which
    // check runs first.
    window->_fnt_shuru_name->setText("dev");
    EXPECT_EQ(confirm(), "");
    EXPECT_EQ(lastFlow(), view::MDI_TianjiaHaoyouWindow::CapKey);
}

// Both refusals leave the window open with the name still in the field, so the same window can
// send again. The success closes it and therefore has to be the last row.
TEST_F(HaoyouWindowTest, TheAddRepliesFloatTheirTextsAndSuccessCloses) {
    auto window = openAdd();
    window->_fnt_shuru_name->setText("东方不败");
    struct Case {
        std::int32_t code;
        const char* text;
        bool stays;
    };
    for (const Case& c : {Case{-36, view::MDI_TianjiaHaoyouWindow::NotExistKey, true},
                          Case{-44, view::MDI_TianjiaHaoyouWindow::OtherServerKey, true},
                          Case{2, view::MDI_TianjiaHaoyouWindow::AddedKey, false}}) {
        SCOPED_TRACE(c.code);
        tap(*window->_btn_queding->container());
        // Cleared between the tap and the answer, so the first text found afterwards is the one
        // the reply caused.
        flows->texts.clear();
        answer(exchanges->size() - 1, c.code);
        ASSERT_FALSE(flows->texts.empty());
        EXPECT_EQ(flows->texts.front(), c.text);
        EXPECT_EQ(WindowManager::getCurrentOpenedWindowByClass<TianjiaHaoyouWindow>() != nullptr, c.stays);
    }
}

// An absent name and the literal text "null" are both treated as no offer: a text floats and the
// field keeps its placeholder. Only a real name is written into the field.
TEST_F(HaoyouWindowTest, ARandomNameFillsTheFieldAndCanBeSentAtOnce) {
    auto window = openAdd();
    struct Case {
        const char* offered;  // nullptr: absent
        const char* field;
    };
    const std::string placeholder = window->_fnt_shuru_name->text();
    for (const Case& c : {Case{nullptr, nullptr}, Case{"null", nullptr}, Case{"东方不败", "东方不败"}}) {
        SCOPED_TRACE(c.offered ? c.offered : "absent");
        tap(*window->_btn_suiji->container());
        ASSERT_EQ(sent().back(), "GetFriendNameHandler");
        flows->texts.clear();
        answer(exchanges->size() - 1, 1, [&](msg::VossaS2CProto& r) {
            msg::ExtrdataS2C extras;
            // With no name offered the extras part is still sent, just without this field, so the
            // code has to check the field and not only the part.
            if (c.offered) extras.rndFriend = c.offered;
            r.extrdata = extras;
        });
        if (c.field) {
            EXPECT_EQ(window->_fnt_shuru_name->text(), c.field);
            // The field must count as filled in by the user. Otherwise the OK below would take the
            // name for a placeholder and refuse it as empty.
            EXPECT_TRUE(window->_fnt_shuru_name->isInputed());
        } else {
            EXPECT_EQ(lastFlow(), view::MDI_TianjiaHaoyouWindow::NoRandomKey);
            EXPECT_EQ(window->_fnt_shuru_name->text(), placeholder);
        }
    }
    // Nothing is typed after the random name arrived, so this request shows that the offered name
    // goes out as it is.
    tap(*window->_btn_queding->container());
    EXPECT_EQ(exchanges->request(exchanges->size() - 1).friend_->name.value_or(""), "东方不败");
}

}  // namespace
