// The friend model: the live friends sorted by level (store order within a
// level) and rebuilt after a merge of friends, the exact name test, the
// line-up's first four cards, the gift's courage by level, and the delete
// reply's floating text on any positive code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "global/FlowTextService.h"
#include "global/TableReader.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "models/FriendModel.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/support/FakeExchange.h"
#include "runtime/Runtime.h"
#include "xmldata/XMLDataTableReader.h"

namespace {

using models::test::ModelFixture;

constexpr double kNow = 1.75e12;

// Defaults to a live friend with an empty line-up. A modifyType of -1 marks a deleted friend,
// while 0 and 1 both count as live.
msg::FriendS2C friendEntry(std::int32_t uid, const std::string& name, std::int32_t level,
                           std::int32_t modifyType = 0, const std::string& kapais = "{}") {
    msg::FriendS2C f;
    f.uid = uid;
    f.userName = name;
    f.userLevel = level;
    f.modifyType = modifyType;
    f.userRank = 0;
    f.kapais = kapais;
    return f;
}

msg::VossaS2CProto friendsReply(std::vector<msg::FriendS2C> friends) {
    msg::VossaS2CProto r;
    r.friends = std::move(friends);
    return r;
}

// Owns one friend model for the whole test, beside the fake exchanges and a recorder of floating
// texts. Tests fill the store with initReply and read the model; deletion also needs a reply to
// the recorded request.
class FriendModelTest : public ModelFixture {
protected:
    void SetUp() override {
        runtime = std::make_unique<rt::Runtime>();
        lightmvc::Context::reset();
        net::Communication::reset();
        net::C2SEmitter::reset();
        global::UrlConfig::reset();
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        ModelFixture::SetUp();
        exchanges = std::make_unique<nettest::FakeExchanges>();
        clockAt(kNow);
        flows = std::make_shared<global::FlowTextRecorder>();
        global::FlowTextService::install(flows);
        // After the store and dispatcher are fresh: the model hooks the next init reply.
        friends = std::make_unique<models::FriendModel>();
    }
    // The model goes first, while the services and the store it works with still exist. The two
    // shared services are then uninstalled so that nothing carries over to the next test.
    void TearDown() override {
        friends.reset();
        global::FlowTextService::install(nullptr);
        global::TableReader::install(nullptr);
        net::Communication::reset();
        exchanges.reset();
        ModelFixture::TearDown();
        global::UrlConfig::reset();
        lightmvc::Context::reset();
        runtime.reset();
    }
    // Asks the model for its rows on every call, so it shows a rebuild as soon as one is due.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& row : friends->firendItemDataArray()) out.push_back(row->userName());
        return out;
    }

    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<nettest::FakeExchanges> exchanges;
    std::shared_ptr<global::FlowTextRecorder> flows;
    std::unique_ptr<models::FriendModel> friends;
};

TEST_F(FriendModelTest, LiveFriendsAreSortedByLevelAndRebuiltAfterAMerge) {
    // The deleted friend has the highest level, 50, and would lead the list if it were kept. Two
    // friends share level 9 and must stay in store order behind levels 35 and 10.
    initReply(friendsReply({friendEntry(1, "甲", 9), friendEntry(2, "乙", 35), friendEntry(3, "丙", 9),
                            friendEntry(4, "丁", 50, -1), friendEntry(5, "戊", 10, 1)}));
    int updates = 0;
    // Added after the init reply, so only the later merge is counted. That merge changes two
    // friends but fires the signal once.
    friends->modelUpdata_SN.add([&] { ++updates; });
    EXPECT_EQ(names(), (std::vector<std::string>{"乙", "戊", "甲", "丙"}));
    EXPECT_EQ(friends->CurrentHaoyouNum(), 4);

    // A delete and a new friend: the list follows at the next read.
    reply(friendsReply({friendEntry(2, "乙", 35, -1), friendEntry(6, "己", 12, 1)}));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"己", "戊", "甲", "丙"}));
    EXPECT_FALSE(friends->checkIfisFriend("乙"));
    EXPECT_TRUE(friends->checkIfisFriend("己"));
}

TEST_F(FriendModelTest, TheNameTestIsExact) {
    initReply(friendsReply({friendEntry(1, "Alice", 9), friendEntry(2, "Bob", 9, -1)}));
    struct Case {
        const char* name;
        bool known;
    };
    // A different case, a trailing space, a deleted friend's name and an empty name must all miss.
    // Trimming or ignoring case in the check would break this.
    for (const Case& c : {Case{"Alice", true}, Case{"alice", false}, Case{"Alice ", false},
                          Case{"Bob", false}, Case{"", false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(friends->checkIfisFriend(c.name), c.known);
    }
}

TEST_F(FriendModelTest, RowsShowTheLineupsFirstFourCards) {
    struct Case {
        const char* kapais;
        std::vector<std::int32_t> cards;
    };
    // Keys are line-up positions and sort as numbers: 2, 5, 6 and 9 come first and 12 is cut as
    // the fifth, though as text "12" would lead. In the last case positions 0 and 16, the text
    // value and the fraction are dropped, leaving 107.
    const Case cases[] = {
        {R"({"12":112,"9":109,"2":102,"6":106,"5":105})", {102, 105, 106, 109}},
        {R"({"3":103})", {103}},
        {"{}", {}},
        {"", {}},
        {"not json", {}},
        {"[1,2]", {}},
        {R"({"0":100,"16":116,"1":"x","4":104.5,"7":107})", {107}},
    };
    std::vector<msg::FriendS2C> entries;
    // All entries have level 10, so sorting keeps them in store order and row i still belongs to
    // case i.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        entries.push_back(
            friendEntry(static_cast<std::int32_t>(i + 1), "f" + std::to_string(i), 10, 0, cases[i].kapais));
    initReply(friendsReply(entries));
    const auto& rows = friends->firendItemDataArray();
    ASSERT_EQ(rows.size(), std::size(cases));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(cases[i].kapais);
        EXPECT_EQ(rows[i]->cardXidArray(), cases[i].cards);
    }
}

TEST_F(FriendModelTest, TheGiftsCourageGrowsEveryTenLevels) {
    // The gift is 3 plus one for each full ten levels: level 9 gives 3, level 10 gives 4, and
    // level 35 gives 3 + 3 = 6.
    for (const auto& [level, courage] : {std::pair{9, 3}, {10, 4}, {35, 6}, {1, 3}})
        EXPECT_EQ(models::UserModel::caclcSendYongqiByLevel(level), courage) << level;
}

TEST_F(FriendModelTest, AnyPositiveDeleteReplyFloatsTheCachedName) {
    xmldata::XMLDataTableReader::install();
    loadRows("language", {{{"id", "删除好友浮字"}, {"value", "已删除好友{0}"}}});
    initReply(friendsReply({friendEntry(1, "甲", 9)}));
    // Codes 1 and 7 must float the text, 0 and -36 must not, so the test is on the sign and not on
    // a single success code.
    for (const std::int32_t code : {1, 7, 0, -36}) {
        SCOPED_TRACE(code);
        flows->texts.clear();
        // The text takes its name from this cache, as the request carries just the id. It is set
        // again before every removal, so no round depends on what the last reply left in it.
        friends->cacheFriendName = "甲";
        // Requests pile up over the rounds, so the count before the call is the index of the new
        // one.
        const std::size_t at = exchanges->size();
        friends->removeFriend(1);
        ASSERT_EQ(exchanges->size(), at + 1);
        EXPECT_EQ(exchanges->request(at).req, "DeleteFriendHandler");
        EXPECT_EQ(exchanges->request(at).friend_->id.value(), 1);
        exchanges->reply(at, nettest::replyOf("DeleteFriendHandler", code, kNow));
        EXPECT_EQ(flows->texts,
                  code > 0 ? std::vector<std::string>{"已删除好友甲"} : std::vector<std::string>{});
    }
}

}  // namespace
