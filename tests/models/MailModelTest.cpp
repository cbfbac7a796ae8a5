// The mailbox model and a mail's view record: which records are listed and in
// what order, when the list is rebuilt, and the title, date, preview and
// attachments of each kind of mail.
#include "models/MailModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelFixture.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/MailVO.h"
#include "models/MailViewData.h"
#include "models/RewardsPackDataNew.h"
#include "runtime/LocalTime.h"
#include "xmldata/XMLDataTableReader.h"

namespace {

using models::MailViewData;

// modifyType decides whether the model lists the mail: 1 lists it, 0 and -1 do not. The defaults
// make a plain mail, so a test names only what matters to it.
msg::MailS2C mail(std::int64_t id, std::int32_t modifyType, std::int32_t type = 1001,
                  std::string body = "正文") {
    msg::MailS2C m;
    m.id = proto::Int64::fromValue(id);
    m.modifyType = modifyType;
    m.type = type;
    m.title = "标题";
    m.cotent = std::move(body);
    m.sendTime = proto::UInt64::fromValue(0);
    return m;
}

msg::VossaS2CProto mails(std::vector<msg::MailS2C> list) {
    msg::VossaS2CProto r;
    r.mails = std::move(list);
    return r;
}

class MailModelTest : public models::test::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        rt::LocalTime::setTimeZone("Asia/Shanghai");
        xmldata::XMLDataTableReader::install();
        loadRows("language", {{{"id", "某月某日"}, {"value", "{0}月{1}日"}},
                              {{"id", "来自玩家名字的邮件"}, {"value", "来自{0}的邮件"}}});
    }

    // Ids are compared as doubles, which hold whole numbers exactly up to 2^53, well above those
    // used here.
    std::vector<double> listedIds() {
        std::vector<double> ids;
        for (const auto& m : model.mailList()) ids.push_back(m->id());
        return ids;
    }

    // The record goes through a reply into the store and is read back by its id, so the view rests
    // on the stored mail and not on the message. The record must have its id set.
    std::shared_ptr<MailViewData> viewOf(msg::MailS2C record) {
        reply(mails({record}));
        return std::make_shared<MailViewData>(gamevo::GameVOManager::getInstance().getMailVOByid(
            static_cast<double>(record.id.value().value())));
    }

    models::MailModel model;
};

TEST_F(MailModelTest, OnlyMarkedMailIsListedNewestIdFirstAsText) {
    EXPECT_TRUE(model.mailList().empty());
    model.onGameInitComplete();
    int updates = 0;
    model.MailUpdate_SN.add([&updates] { ++updates; });
    // Four of the six mails are marked 1, and the whole reply raises one update, not one for each
    // mail. The largest id lies above the signed 32-bit range.
    reply(mails({mail(10, 1), mail(9, 1), mail(11, 1), mail(12, 0), mail(13, -1), mail(2147483653ll, 1)}));
    EXPECT_EQ(updates, 1);
    // Compared as decimal texts: "9" > "2147483653" > "11" > "10".
    EXPECT_EQ(listedIds(), (std::vector<double>{9, 2147483653.0, 11, 10}));
    auto* same = &model.mailList();
    EXPECT_EQ(same, &model.mailList());

    // A reply without mail fires nothing; one that marks a mail 0 or -1 takes
    // it off at the next read.
    reply(msg::VossaS2CProto{});
    EXPECT_EQ(updates, 1);
    reply(mails({mail(11, 0), mail(9, -1)}));
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(listedIds(), (std::vector<double>{2147483653.0, 10}));
    // The list is refilled in place: its address is the same after a change, so a reference taken
    // earlier shows the new content.
    EXPECT_EQ(same, &model.mailList());
}

TEST_F(MailModelTest, APlayersMailIsTitledBySenderAndItsTextsEscaped) {
    msg::MailS2C fromPlayer = mail(20, 1, MailViewData::Type_User, "<b>来战</b>");
    fromPlayer.sender = "<i>红衣</i>";
    // 2026-12-29 09:05 in Shanghai.
    fromPlayer.sendTime = proto::UInt64::fromValue(1798506300000ull);
    const auto view = viewOf(fromPlayer);
    EXPECT_TRUE(view->checkIfSenderIsUser());
    EXPECT_EQ(view->mailTitle(), "来自&lt;i&gt;红衣&lt;/i&gt;的邮件");
    EXPECT_EQ(view->mailChakanShowDesc(), "&lt;b&gt;来战&lt;/b&gt;");
    // The same moment is 01:05 in UTC, so the expected hour depends on the zone set in SetUp.
    EXPECT_EQ(view->mailDate(), "12月29日 09:05");

    // A system mail keeps its own title and its markup; escaping applies to the texts a player
    // wrote.
    const auto system = viewOf(mail(21, 1, MailViewData::Type_System, "<font color='#ff0000'>维护</font>"));
    EXPECT_EQ(system->mailTitle(), "标题");
    EXPECT_EQ(system->mailChakanShowDesc(), "<font color='#ff0000'>维护</font>");
}

TEST_F(MailModelTest, ThePreviewKeepsThirtySixUnitsAndNeverSplitsAPair) {
    struct Case {
        std::string body;
        std::string preview;
    };
    const std::string a35(35, 'a');
    const std::string a36(36, 'a');
    const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
    // The limit counts UTF-16 units. 36 fit whole and a 37th brings the dots. 35 letters and an
    // emoji make 37 units, and a cut at 36 would halve the pair, so only the 35 letters stay; with
    // 34 letters the emoji just fits. Leading spaces count and are not trimmed.
    for (const Case& c : {Case{a36, a36}, Case{a36 + "b", a36 + "..."}, Case{a35 + emoji, a35 + "..."},
                          Case{std::string(34, 'a') + emoji, std::string(34, 'a') + emoji},
                          Case{std::string(36, ' ') + "汉", std::string(36, ' ') + "..."}}) {
        // The id is the same in each round, so every reply has to replace the body stored by the
        // one before.
        const auto view = viewOf(mail(30, 1, MailViewData::Type_System, c.body));
        EXPECT_EQ(view->mailItemShowDesc(), c.preview) << c.body;
    }
}

TEST_F(MailModelTest, OnlyARewardMailHasAttachmentsFromObjectsOrTheirTexts) {
    msg::MailS2C reward = mail(40, 1, MailViewData::Type_System_HasReward);
    // Four entries survive: money, cash although its number is text, item 1001 from an object
    // given as text, and card 102 from a real object. The negative tili, the item key x, the zero
    // count of 1002 and the pet value that is no object are dropped.
    reward.rewards = R"({"money":500,"cash":"20","tili":-3,"item":"{\"1001\":2,\"x\":3,\"1002\":0}",)"
                     R"("kapai":{"102":1},"pet":7})";
    const auto rows = viewOf(reward)->createRewardpackData()->createItemDatas();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].key, "money");
    EXPECT_EQ(rows[0].num, 500);
    EXPECT_EQ(rows[1].key, "cash");
    EXPECT_EQ(rows[2].key, "item");
    EXPECT_EQ(rows[2].xid, 1001);
    EXPECT_EQ(rows[3].key, "card");
    EXPECT_EQ(rows[3].xid, 102);

    msg::MailS2C notObject = mail(41, 1, MailViewData::Type_System_HasReward);
    // Valid JSON that is an array and not an object gives no attachments rather than an error.
    notObject.rewards = "[1,2]";
    EXPECT_TRUE(viewOf(notObject)->createRewardpackData()->createItemDatas().empty());
    // The mail's type decides here: the same money text that counts in a reward mail is ignored in
    // a plain system mail.
    msg::MailS2C system = mail(42, 1, MailViewData::Type_System);
    system.rewards = R"({"money":500})";
    EXPECT_TRUE(viewOf(system)->createRewardpackData()->createItemDatas().empty());
}

}  // namespace
