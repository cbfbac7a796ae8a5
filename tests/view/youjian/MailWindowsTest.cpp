// The mailbox, a mail's view and the message to a player: what each shows,
// what its buttons send or refuse, and what each does on its own reply.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "gamevo/GameVOManager.h"
#include "gamevo/MailVO.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "messages/VossaC2SProto.h"
#include "models/MailModel.h"
#include "models/MailViewData.h"
#include "net/TimerModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "runtime/support/TempDataDir.h"
#include "ui/Button.h"
#include "ui/CheckBanWords.h"
#include "ui/FontField.h"
#include "ui/InputField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/MDI_CommonReward.h"
#include "view/common/WindowLinks.h"
#include "view/meiren/MeirenFixture.h"
#include "view/youjian/Item_YoujianWindow.h"
#include "view/youjian/MailMediators.h"
#include "view/youjian/YoujianWindows.h"

namespace {

using models::MailViewData;
using ui::WindowManager;
using view::HaoyouLiuyanWindow;
using view::YoujianChakanWindow;
using view::YoujianWindow;

// Every mail built here carries the same sendTime, so time alone cannot decide the order of rows
// in a test. modifyType 1 makes the record one that a merge puts into the mailbox; a test that
// wants a mail taken off overwrites it with 0 or -1.
msg::MailS2C mail(std::int64_t id, std::int32_t type, std::string body = "正文") {
    msg::MailS2C m;
    m.id = proto::Int64::fromValue(id);
    m.type = type;
    m.title = "公告";
    m.cotent = std::move(body);
    m.sendTime = proto::UInt64::fromValue(1798506300000ull);
    m.modifyType = 1;
    return m;
}

msg::VossaS2CProto mails(std::vector<msg::MailS2C> list) {
    msg::VossaS2CProto r;
    r.mails = std::move(list);
    return r;
}

// Runs the three mail windows and the reward window with their real mediators against a fake
// exchange. Mails reach the client either through merge(), as an unasked push, or through
// answerMails(), as the reply to a numbered request.
class MailWindowsTest : public MeirenTest {
protected:
    // The base comes first because the context, tables and player below build on it. Windows and
    // mediators are mapped before any test opens one, and the player enters last, when the tables
    // and the model are in place.
    void SetUp() override {
        MeirenTest::SetUp();
        data.emplace();
        // The file starts with the three bytes of the UTF-8 byte order mark. A reader that kept
        // them would take them as part of the first word, and a text with the bare word would pass
        // the check. Binary mode writes the bytes and the line end unchanged.
        std::ofstream(data->path / "assets" / "EmbedData_wc", std::ios::binary) << "\xEF\xBB\xBF外挂\n";
        ui::CheckBanWords::reset();
        // {0} is the place where the windows put the player's name, so 红衣 gives 给红衣留言. The third
        // row is the notice that a muted player sees.
        parseTable("language", {{{"id", "来自玩家名字的邮件"}, {"value", "来自{0}的邮件"}},
                                {{"id", "给玩家留言"}, {"value", "给{0}留言"}},
                                {{"id", "禁言提示"}, {"value", "禁言中"}}});
        // Only the system kind has a row. A player's mail finds none, which is what the check for
        // a missing icon depends on.
        parseTable("mail", {{{"id", "1001"}, {"type_desc", "系统邮件"}, {"image", "icon_mail_system"}}});
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::MailModel>();
        auto& mediators = context.mediatorMap();
        mediators.map<YoujianWindow, view::MDI_Youjian>();
        mediators.map<YoujianChakanWindow, view::MDI_YoujianChakan>();
        mediators.map<HaoyouLiuyanWindow, view::MDI_HaoyouLiuyan>();
        mediators.map<view::CommonRewardWindow, view::MDI_CommonReward>();
        view::installYoujianWindows();
        enter(standard());
        // The fixture itself tells the model that the game start is complete, and does so after
        // enter(), when the player's data is there.
        model()->onGameInitComplete();
    }
    // Undoes SetUp from the inside out: the words and the model go before the temporary directory,
    // and the base is torn down last because the context work above it still needs it.
    void TearDown() override {
        ui::CheckBanWords::reset();
        lightmvc::Context::getInsance().modelMap().unmap<models::MailModel>();
        data.reset();
        MeirenTest::TearDown();
    }

    static models::MailModel* model() { return lightmvc::Context::getInjectInstance<models::MailModel>(); }

    // Opens by name, which works only because SetUp has installed the mail windows. The frame lets
    // the opening finish before the window is looked up.
    std::shared_ptr<YoujianWindow> openBox() {
        view::WindowLinks::open("YoujianWindow");
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<YoujianWindow>();
    }
    // The mail view of a merged mail, over the mailbox.
    std::shared_ptr<YoujianChakanWindow> openMail(std::int64_t id) {
        // The mail must have been merged before this call. The lookup takes a double, which holds
        // whole numbers exactly up to 2^53, so an id such as 2147483653 is still found unrounded.
        auto vo = gamevo::GameVOManager::getInstance().getMailVOByid(static_cast<double>(id));
        WindowManager::getWindowByClass<YoujianChakanWindow>(
            ui::WindowParams::whole(std::make_shared<MailViewData>(vo)))
            ->open();
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<YoujianChakanWindow>();
    }
    std::shared_ptr<HaoyouLiuyanWindow> openMessage(models::MailReceiverInfo to) {
        WindowManager::getWindowByClass<HaoyouLiuyanWindow>(ui::WindowParams::whole(to))->open();
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<HaoyouLiuyanWindow>();
    }
    // Answers request i with its own handler name, the code and the mails of `extra`.
    void answerMails(std::size_t i, std::int32_t code, msg::VossaS2CProto extra = {}) {
        // Only the mails of extra are taken over; its other fields are dropped. The handler name
        // comes from the recorded request, so the reply reaches whoever sent request i.
        msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code);
        r.mails = extra.mails;
        exchanges->reply(i, r);
        frames(1);
    }
    std::int32_t sentMailId(std::size_t i) const {
        const auto request = exchanges->request(i);
        // -1 stands for a request without a mail handle, so a comparison with a real id fails as a
        // plain mismatch instead of reading an empty optional.
        return request.mailHandle ? request.mailHandle->mailId.value() : -1;
    }

    // Optional so that SetUp and TearDown decide when the directory appears and goes, rather than
    // the construction of the fixture.
    std::optional<rt::test::TempDataDir> data;
};

TEST_F(MailWindowsTest, TheMailboxAsksOnOpeningAndShowsTheListOrItsHint) {
    auto box = openBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(sent(), (std::vector<std::string>{"GetMailHandler"}));
    EXPECT_TRUE(box->_mc_youjian_tishi->visible());

    // The markup in the body and the sender is there to show that the row prints text as it is and
    // does not interpret tags.
    msg::MailS2C fromPlayer = mail(11, MailViewData::Type_User, "<b>来战</b>");
    fromPlayer.sender = "<i>红衣</i>";
    answerMails(0, 1,
                mails({mail(9, MailViewData::Type_System), mail(10, MailViewData::Type_System), fromPlayer}));
    EXPECT_FALSE(box->_mc_youjian_tishi->visible());
    const auto* rows = box->_scroll->getDataArray();
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    auto first = std::dynamic_pointer_cast<view::Item_YoujianWindow>(box->_scroll->getRealyItemByIndex(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->mail()->id(), 9);
    EXPECT_EQ(first->_fnt_name->text(), "公告");
    EXPECT_TRUE(first->_pos_item->child()) << "the kind's icon";
    // The player's mail came third in the reply but stands in the second row, so the list is
    // sorted and does not keep the order of arrival.
    auto player = std::dynamic_pointer_cast<view::Item_YoujianWindow>(box->_scroll->getRealyItemByIndex(1));
    EXPECT_EQ(player->_fnt_name->text(), "来自<i>红衣</i>的邮件") << "the sender's markup shows as typed";
    EXPECT_EQ(player->_fnt_desc->text(), "<b>来战</b>");
    EXPECT_FALSE(player->_pos_item->child()) << "no row for the kind: no icon";

    // A merge that takes every mail off brings the hint back.
    msg::MailS2C gone = mail(9, MailViewData::Type_System);
    // Both 0 and -1 have to take a mail off, so the three removals use a mixture of the two. No
    // request is answered here: the open mailbox must follow a plain merge.
    gone.modifyType = 0;
    msg::MailS2C gone10 = mail(10, MailViewData::Type_System);
    gone10.modifyType = -1;
    msg::MailS2C gone11 = fromPlayer;
    gone11.modifyType = 0;
    merge(mails({gone, gone10, gone11}));
    EXPECT_TRUE(box->_mc_youjian_tishi->visible());

    // A row's view button opens the mail over the mailbox.
    merge(mails({mail(12, MailViewData::Type_System)}));
    first = std::dynamic_pointer_cast<view::Item_YoujianWindow>(box->_scroll->getRealyItemByIndex(0));
    tap(*first->Btn_chakan->container());
    EXPECT_TRUE(WindowManager::getCurrentOpenedWindowByClass<YoujianChakanWindow>());
    EXPECT_TRUE(WindowManager::getCurrentOpenedWindowByClass<YoujianWindow>());
}

TEST_F(MailWindowsTest, ASystemMailIsConfirmedAloneAndClosesOnItsOwnReply) {
    merge(mails({mail(9, MailViewData::Type_System)}));
    auto view = openMail(9);
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->Btn_liuyan_huifu->container()->visible());
    const auto& confirm = *view->Btn_queding->container();
    EXPECT_DOUBLE_EQ(view->Btn_queding->x(), 320) << "a button stands at its centre";
    EXPECT_TRUE(view->_fnt_wu->visible());

    // Two taps give two requests, so the button is not held back while a reply is outstanding. The
    // two replies then let one view go through a refusal and a success.
    tap(confirm);
    tap(confirm);
    ASSERT_EQ(sent(), (std::vector<std::string>{"HandleMailHandler", "HandleMailHandler"}));
    EXPECT_EQ(sentMailId(0), 9);
    answer(0, -12);
    EXPECT_TRUE(WindowManager::getCurrentOpenedWindowByClass<YoujianChakanWindow>()) << "an error keeps it";
    // The second request is answered with 1, and that success closes the view. The mail has no
    // attachments, so no reward window may follow.
    answer(1, 1);
    frames(1);
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<YoujianChakanWindow>());
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<view::CommonRewardWindow>());
}

TEST_F(MailWindowsTest, ARewardMailShowsItsAttachmentsAndTheRewardWindowOnSuccess) {
    msg::MailS2C reward = mail(10, MailViewData::Type_System_HasReward);
    // The item value is a string that itself holds JSON, so it has to be parsed a second time.
    // Money and item 1001 make two entries, which fill rows 0 and 1 of the attachment list.
    reward.rewards = R"({"money":500,"item":"{\"1001\":2}"})";
    merge(mails({reward}));
    auto view = openMail(10);
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->_fnt_wu->visible());
    EXPECT_TRUE(view->_scroll->getRealyItemByIndex(0));
    EXPECT_TRUE(view->_scroll->getRealyItemByIndex(1));
    tap(*view->Btn_queding->container());
    answer(0, 1);
    frames(1);
    EXPECT_TRUE(WindowManager::getCurrentOpenedWindowByClass<view::CommonRewardWindow>());
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<YoujianChakanWindow>());
}

TEST_F(MailWindowsTest, APlayersMailIsAnsweredToItsSenderAndAnIdPast32BitsIsNotSent) {
    msg::MailS2C fromPlayer = mail(11, MailViewData::Type_User);
    fromPlayer.sender = "红衣";
    fromPlayer.senderUid = 20002;
    // 2147483653 is 2^31 + 5, just past the largest signed 32-bit value. Cut down to 32 bits it
    // would become -2147483643 and name another mail, so the confirm has to be refused.
    merge(mails({fromPlayer, mail(2147483653ll, MailViewData::Type_System)}));
    auto view = openMail(11);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->Btn_liuyan_huifu->container()->visible());
    tap(*view->Btn_liuyan_huifu->container());
    auto message = WindowManager::getCurrentOpenedWindowByClass<HaoyouLiuyanWindow>();
    ASSERT_TRUE(message);
    const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_HaoyouLiuyan>();
    ASSERT_TRUE(mediator);
    EXPECT_EQ(mediator->receiver().uid, 20002);
    EXPECT_EQ(mediator->receiver().name, "红衣");
    EXPECT_EQ(message->_fnt_to_player->text(), "给红衣留言");
    // Message and first view are closed before the second mail opens, so the lookup by class in
    // openMail() has only the new view to find.
    message->close();
    view->close();
    frames(1);

    auto far = openMail(2147483653ll);
    tap(*far->Btn_queding->container());
    // Covers the whole test: opening the message window sent nothing, and neither did the refused
    // confirm.
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(flowTexts().back(), "邮件暂时无法处理");
}

TEST_F(MailWindowsTest, AMessageIsCheckedInOrderBeforeItIsSent) {
    auto window = openMessage({20002, "红衣"});
    ASSERT_TRUE(window);
    auto& send = *window->_btn_queding->container();
    tap(send);
    EXPECT_EQ(flowTexts().back(), "您还没有输入邮件内容") << "the placeholder is no text";
    // Contains the one word SetUp wrote to the ban list, so this text gets past the empty check
    // and stops at the second one.
    window->_fnt_mail->setText("外挂来吗");
    tap(send);
    EXPECT_EQ(flowTexts().back(), "包含敏感词汇，请重新输入");
    window->_fnt_mail->setText("明日见");
    tap(send);
    ASSERT_EQ(sent(), (std::vector<std::string>{"SendMailHandler"}));
    const auto request = exchanges->request(0);
    ASSERT_TRUE(request.mailSend);
    EXPECT_EQ(request.mailSend->vars.value(), "明日见");
    EXPECT_EQ(request.mailSend->receiveUserName.value(), "红衣");
    EXPECT_EQ(request.mailSend->receiveUserId.value(), 20002);
    // A refusal leaves both the window and the typed text, so the player can press again without
    // retyping; the next tap is request 1.
    answer(0, -2);
    EXPECT_TRUE(WindowManager::getCurrentOpenedWindowByClass<HaoyouLiuyanWindow>());
    EXPECT_EQ(window->_fnt_mail->text(), "明日见");
    tap(send);
    answer(1, 1);
    frames(1);
    EXPECT_EQ(flowTexts().back(), "邮件发送成功");
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<HaoyouLiuyanWindow>());

    // Muted: only the ban notice, even with nothing typed.
    net::TimerModel clock;
    // The ban runs from 0 to 4102444800000 and the clock is set to 1798506300000, so the tap below
    // falls within it.
    clock.init(1798506300000.0);
    msg::JinyanS2C ban;
    ban.startTime = proto::UInt64::fromValue(0);
    ban.endTime = proto::UInt64::fromValue(4102444800000ull);
    msg::VossaS2CProto banned;
    banned.jinyan = ban;
    merge(banned);
    window = openMessage({20002, "红衣"});
    // Earlier texts stay in the list, so the test compares its length. With the field empty, a
    // mute check that came after the empty check would add a text here.
    const auto flowsBefore = flowTexts().size();
    tap(*window->_btn_queding->container());
    const auto* alert = dynamic_cast<ui::JinggaoWindow*>(WindowManager::currentAlert);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->descField()->text(), "禁言中");
    EXPECT_EQ(flowTexts().size(), flowsBefore);
    // The two requests are those sent before the ban; the muted tap adds none.
    EXPECT_EQ(sent().size(), 2u);
}

}  // namespace
