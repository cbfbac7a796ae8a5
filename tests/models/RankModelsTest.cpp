// The ranking model and the prestige exchange's model: the boards' rows by
// place, today's worships and despises from the record against the cap, the
// signals and the requests; the purchase counts, the goods' order rebuilt
// once per record change, and the purchase check's order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "ModelFixture.h"
#include "gamevo/DengjirankVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/RankoptVO.h"
#include "gamevo/TuhaorankVO.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "models/CardModel.h"
#include "models/RankModel.h"
#include "models/RankRowData.h"
#include "models/ShengwangModel.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/support/FakeExchange.h"
#include "runtime/Runtime.h"
#include "xmldata/XMLDataManager.h"

namespace {

using models::JudgeResult;
using models::RankModel;
using models::ShengwangModel;

// Ids, places and card slots vary, while the other fields are fixed filler. kapais is passed as
// JSON text, so a test can also hand over text that does not parse.
msg::DengjirankS2C level(std::int32_t uid, std::int32_t rank, std::string kapais = "{}") {
    msg::DengjirankS2C e;
    e.uid = uid;
    e.userName = "玩家" + std::to_string(uid);
    e.userLevel = 30;
    e.kapais = std::move(kapais);
    e.rank = rank;
    e.chongbaiCount = 3;
    return e;
}

// The id lists are raw JSON text so that a test can pass broken input such as "[7". The leitai and
// lianshen lists stay "[]", which makes the day's count the sum of the three lists given here.
msg::RankoptS2C opts(std::string levelIds, std::string tuhaoIds = "[]", std::string bishiIds = "[]",
                     std::int32_t hide = 0) {
    msg::RankoptS2C o;
    o.levelChongbai = std::move(levelIds);
    o.leitaiChongbai = "[]";
    o.tuhaoChongbai = std::move(tuhaoIds);
    o.lianshenChongbai = "[]";
    o.tuhaoBishi = std::move(bishiIds);
    o.isHide = hide;
    return o;
}

class RankModelsTest : public models::test::ModelFixture {
protected:
    void SetUp() override {
        // The runtime is made before the models and exchanges and released last in TearDown, so it
        // outlives both.
        runtime = std::make_unique<rt::Runtime>();
        net::Communication::reset();
        net::C2SEmitter::reset();
        global::UrlConfig::reset();
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        ModelFixture::SetUp();
        exchanges = std::make_unique<nettest::FakeExchanges>();
        auto& models = lightmvc::Context::getInsance().modelMap();
        // The user and card models are mapped ahead of the two models under test, and TearDown
        // unmaps all four in the reverse order.
        models.map<models::UserModel>();
        models.map<models::CardModel>();
        models.map<RankModel>();
        models.map<ShengwangModel>();
        cap(10);
    }
    void TearDown() override {
        auto& models = lightmvc::Context::getInsance().modelMap();
        models.unmap<ShengwangModel>();
        models.unmap<RankModel>();
        models.unmap<models::CardModel>();
        models.unmap<models::UserModel>();
        net::Communication::reset();
        exchanges.reset();
        ModelFixture::TearDown();
        global::UrlConfig::reset();
        runtime.reset();
    }
    // Replaces the const table, so a test can change the cap halfway. The money value has a
    // fraction on purpose: 1000.7 has to come out as 1000.
    static void cap(int n) {
        loadRows("const", {{{"id", "paihangbang_cishu"}, {"value", std::to_string(n)}},
                           {{"id", "paihangbang_money"}, {"value", "1000.7"}}});
    }
    static RankModel& rank() { return *lightmvc::Context::getInjectInstance<RankModel>(); }
    static ShengwangModel& shop() { return *lightmvc::Context::getInjectInstance<ShengwangModel>(); }
    // The init reply with the record and the counts (each filled silently).
    static void enter(std::optional<msg::RankoptS2C> record, std::string bought = "{}",
                      std::int32_t shengwang = 0, std::int32_t userLevel = 1) {
        msg::VossaS2CProto r;
        msg::UserS2C& user = r.user.emplace();
        user.userLevel = userLevel;
        user.vipLevel = userLevel > 10 ? 9 : 0;
        user.userShengwang = shengwang;
        if (record) r.rankopt = *record;
        r.limitbuy.emplace().shengwangBuyItems = std::move(bought);
        initReply(r);
    }
    // Sends an ordinary reply, not the init one, carrying nothing but the record. The first of
    // these after an init without a record is still a silent fill; later ones raise rankOpt_SN.
    static void record(msg::RankoptS2C o) {
        msg::VossaS2CProto r;
        r.rankopt = std::move(o);
        reply(r);
    }
    // The counts are a JSON object from goods id to number bought, for example {"3":2}.
    static void bought(std::string counts) {
        msg::VossaS2CProto r;
        r.limitbuy.emplace().shengwangBuyItems = std::move(counts);
        reply(r);
    }
    // Tuple order is id, item type, price, limit. Each row sells one piece of item 1001, and a
    // limit of 0 means the goods are not limited.
    static void goods(std::vector<std::tuple<int, std::string, int, int>> rows) {
        std::vector<TableRow> table;
        for (const auto& [id, type, price, limit] : rows)
            table.push_back({{"id", std::to_string(id)},
                             {"name", "货物" + std::to_string(id)},
                             {"item_type", type},
                             {"item_id", "1001"},
                             {"item_num", "1"},
                             {"price", std::to_string(price)},
                             {"limit", std::to_string(limit)}});
        loadRows("shengwang", std::move(table));
    }
    // Handler names in the order sent, so an index in this list is also the index for
    // exchanges->request(i).
    std::vector<std::string> sent() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < exchanges->size(); ++i) names.push_back(exchanges->request(i).req);
        return names;
    }

    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<nettest::FakeExchanges> exchanges;
};

TEST_F(RankModelsTest, RowsGoByPlaceWithTheFirstFiveHeadsOfSlotsOneToFifteen) {
    enter(opts("[]"));
    msg::VossaS2CProto r;
    // Places arrive as 3, 1, 2 to show the sorting. The slots of player 8 are out of order too:
    // null slot 3 is skipped, leaving 1, 2, 4, 6, 9, 14, and the first five are kept. Slots
    // compare as numbers; as text, "14" would come before "2".
    r.dengjiranks = {level(7, 3), level(8, 1, R"({"9":9,"2":2,"14":14,"3":null,"1":1,"6":6,"4":4})"),
                     level(9, 2, "not json")};
    reply(r);
    const auto rows = rank().dengjiDataArray();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->userId(), 8);
    EXPECT_EQ(rows[1]->userId(), 9);
    EXPECT_EQ(rows[2]->rank(), 3);
    EXPECT_EQ(rows[0]->cardXidArray(), (std::vector<std::int32_t>{1, 2, 4, 6, 9}));
    // Unreadable card text costs the row its heads but not its place on the board.
    EXPECT_TRUE(rows[1]->cardXidArray().empty());
    // Do not compare rows by pointer across reads: the second call builds new row objects from the
    // same data.
    EXPECT_NE(rank().dengjiDataArray()[0], rows[0]) << "a new array per read";
    EXPECT_TRUE(rank().tuhaoDataArray().empty());
}

TEST_F(RankModelsTest, TodaysOperationsFollowTheRecordOnceParsed) {
    // Before the record's first fill nothing was done.
    enter(std::nullopt);
    EXPECT_FALSE(rank().checkIfAreadyChongbai(5, RankModel::Label_Level));
    EXPECT_FALSE(rank().checkIfAreadyBishi(5));
    EXPECT_EQ(rank().getRankOptCount(), 0);

    int parsed = 0;
    // Added after the init reply, which had no record, so the record sent next is the first fill.
    rank().rankOpt_SN.add([&] { ++parsed; });
    record(opts("[5, 6]", "[5]", "[7]"));
    EXPECT_EQ(parsed, 0) << "the first fill is silent";
    EXPECT_FALSE(rank().checkIfAreadyChongbai(5, RankModel::Label_Level)) << "not parsed yet";
    // Reading the count is what parses the record after a silent first fill: 2 level ids, 1 tuhao
    // id and 1 despise make 4. The same check for player 5 gives false before this line and true
    // after it.
    EXPECT_EQ(rank().getRankOptCount(), 4);
    EXPECT_TRUE(rank().checkIfAreadyChongbai(5, RankModel::Label_Level));
    EXPECT_TRUE(rank().checkIfAreadyChongbai(5, RankModel::Label_Tuhao));
    EXPECT_FALSE(rank().checkIfAreadyChongbai(5, RankModel::Label_Xiongba));
    // The board key must match exactly; an unknown key gives false even though 5 is in the level
    // list.
    EXPECT_FALSE(rank().checkIfAreadyChongbai(5, "dengjiRank"));
    // Worship and despise of one player are apart.
    EXPECT_FALSE(rank().checkIfAreadyBishi(5));
    EXPECT_TRUE(rank().checkIfAreadyBishi(7));
    EXPECT_FALSE(rank().checkIfAreadyChongbai(7, RankModel::Label_Tuhao));

    // A later fill parses again and says so; what is not an array is empty,
    // and elements that are no numbers count but match nobody.
    record(opts(R"([8, "8", null])", "{}", "[7"));
    // This fill is parsed without the count being read first, so the checks below already see the
    // new lists. The count of 3 comes from the three elements of the level list, since "{}" and
    // "[7" add none.
    EXPECT_EQ(parsed, 1);
    EXPECT_TRUE(rank().checkIfAreadyChongbai(8, RankModel::Label_Level));
    EXPECT_FALSE(rank().checkIfAreadyChongbai(5, RankModel::Label_Tuhao));
    EXPECT_FALSE(rank().checkIfAreadyBishi(7));
    EXPECT_EQ(rank().getRankOptCount(), 3);
    // isHide absent from a reply keeps its value.
    msg::VossaS2CProto r;
    r.rankopt.emplace().isHide = 1;
    reply(r);
    reply(msg::VossaS2CProto{});
    EXPECT_EQ(rank().rankOptVo->isHide(), 1);
}

TEST_F(RankModelsTest, TheCapIsReachedAtACountOfAtLeastIt) {
    enter(opts("[1,2,3,4,5,6,7,8,9]"));
    EXPECT_FALSE(rank().checkIfReachMaxRankOptNum());
    // The cap covers all boards together: 9 level worships and 1 tuhao worship reach 10.
    record(opts("[1,2,3,4,5,6,7,8,9]", "[10]"));
    EXPECT_TRUE(rank().checkIfReachMaxRankOptNum()) << "ten done: the eleventh is refused";
    // A cap of 0 does not mean unlimited. The test is count >= cap, so 0 >= 0 refuses the first
    // operation already.
    cap(0);
    record(opts("[]"));
    EXPECT_EQ(rank().getMaxRankOptCount(), 0);
    EXPECT_TRUE(rank().checkIfReachMaxRankOptNum());
    EXPECT_EQ(RankModel::getRankOptRewardMoney(), 1000);
}

TEST_F(RankModelsTest, BoardSignalsNameTheirClassOnlyForTheFourBoards) {
    enter(opts("[]"));
    std::vector<std::type_index> merged;
    // Collects the types in signal order. The leitai list is filled in the same reply but names no
    // class, and the empty reply after it adds nothing.
    rank().VoArrayChane.add([&](std::type_index t) { merged.push_back(t); });
    msg::VossaS2CProto r;
    r.dengjiranks = {level(1, 1)};
    r.tuhaoranks.emplace().emplace_back().uid = 2;
    r.leitaipersions.emplace().emplace_back().uid = 3;
    reply(r);
    reply(msg::VossaS2CProto{});
    EXPECT_EQ(merged,
              (std::vector<std::type_index>{typeid(gamevo::DengjirankVO), typeid(gamevo::TuhaorankVO)}));
}

TEST_F(RankModelsTest, RequestsByBoardKey) {
    enter(opts("[]"));
    rank().chongbai(11, RankModel::Label_Level);
    rank().chongbai(12, RankModel::Label_Xiongba);
    rank().chongbai(13, RankModel::Label_Liansheng);
    rank().chongbai(14, RankModel::Label_Tuhao);
    // An unknown board key sends no request, so eight calls leave seven requests and the despise
    // of player 16 sits at index 4.
    rank().chongbai(15, "other");
    rank().bishi(16, RankModel::Label_Tuhao);
    rank().rank_yincang(17, RankModel::Label_Tuhao);
    rank().rank_xianshi(17, RankModel::Label_Tuhao);
    EXPECT_EQ(sent(), (std::vector<std::string>{"ChongbaiLevelHonorHandler", "ChongbaiLeitaiHonorHandler",
                                                "ChongbaiLianshengHonorHandler",
                                                "ChongbaiChongzhiHonorHandler", "BishiChongzhiHonorHandler",
                                                "HideChongzhiHonorHandler", "HideChongzhiHonorHandler"}));
    EXPECT_EQ(exchanges->request(0).cb->userId.value(), 11);
    EXPECT_EQ(exchanges->request(4).cb->userId.value(), 16);
    // Hiding and showing share one handler, and the hide request carries no cb part, so the id 17
    // is not sent there.
    EXPECT_FALSE(exchanges->request(5).cb);
}

TEST_F(RankModelsTest, CountsAreSetFromTheRecordAndKeptForIdsItLaterLacks) {
    goods({{1, "item", 10, 0}, {2, "item", 10, 3}, {3, "item", 10, 2}, {4, "item", 10, 1}});
    // Usable entries are 2 and 3. "x" is no id, 1.5 is no integer and 5000000000 does not fit 32
    // bits; each is skipped without spoiling the others.
    enter(opts("[]"), R"({"2":3,"3":1,"x":4,"4":1.5,"5":5000000000})");
    EXPECT_EQ(shop().getAreadyBuyNum(2), 3);
    EXPECT_EQ(shop().getAreadyBuyNum(4), 0) << "a count that is no 32-bit integer is ignored";
    EXPECT_EQ(shop().getAreadyBuyNum(9), 0);
    const auto* row = [](int id) { return xmldata::XMLDataManager::getShengwangById(id).get(); }(2);
    // Three bought of a limit of 3: equality already counts as reached.
    EXPECT_TRUE(shop().checkIfReachLimit(*row));
    // For sale first, then at the limit, each by id; a limit of 0 never sinks.
    std::vector<int> ids;
    for (const auto& g : shop().shengwangItemList()) ids.push_back(g->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 4, 2}));

    int changes = 0;
    shop().LimitChange_SN.add([&] { ++changes; });
    // The address of the list's storage stands for its identity, so equal addresses show that the
    // sorted list was reused and not built again.
    const auto* before = shop().shengwangItemList().data();
    EXPECT_EQ(shop().shengwangItemList().data(), before) << "no change, no rebuild";
    // Goods 3 reaches its limit with 2 of 2 and sinks. Goods 1 has 99 bought but no limit, so it
    // stays in front. Goods 2 is missing here, keeps its 3 and stays at the bottom.
    bought(R"({"3":2,"1":99})");
    EXPECT_EQ(changes, 1);
    ids.clear();
    for (const auto& g : shop().shengwangItemList()) ids.push_back(g->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 4, 2, 3}));
    EXPECT_EQ(shop().getAreadyBuyNum(2), 3) << "kept though the record lacks it";
}

TEST_F(RankModelsTest, APurchaseCheckGoesCardBagThenPrestige) {
    // Both goods cost 500 and differ in type alone, so a different answer comes from the card bag
    // check.
    goods({{1, "card", 500, 0}, {2, "item", 500, 0}});
    const auto card = xmldata::XMLDataManager::getShengwangById(1);
    const auto item = xmldata::XMLDataManager::getShengwangById(2);
    // No capacity at a level and VIP without rows: the bag is full; prestige short too.
    enter(opts("[]"), "{}", 100, 99);
    JudgeResult check = ShengwangModel::couldGoumai(*card);
    EXPECT_FALSE(check.success);
    // Prestige is short as well (100 of 500), yet the bag's code is returned, which proves the
    // order. This refusal is told by its code and has no text.
    EXPECT_EQ(check.code, JudgeResult::CD_HasCardsToMuch);
    EXPECT_FALSE(check.desc);
    check = ShengwangModel::couldGoumai(*item);
    EXPECT_FALSE(check.success);
    EXPECT_EQ(check.desc, "声望不足");
    msg::VossaS2CProto r;
    // Just the prestige changes; level 99 stays, so the bag is still full. The item passes because
    // its type skips the bag check, and 500 against a price of 500 is enough.
    r.user.emplace().userShengwang = 500;
    reply(r);
    EXPECT_TRUE(ShengwangModel::couldGoumai(*item).success);
    // r still holds the 500 prestige from above. Level 1 with VIP 0 has capacity, so the card
    // passes both checks.
    r.user->userLevel = 1;
    r.user->vipLevel = 0;
    reply(r);
    EXPECT_TRUE(ShengwangModel::couldGoumai(*card).success);
}

}  // namespace
