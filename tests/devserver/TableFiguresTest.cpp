// The stand-in's figures are the dev data's, the rows the client reads too:
// the bosses' rank rewards and the VIP level that doubles a rank reward's
// prestige, the share of a won fight's rewards a lost one gives, the
// level-up gifts, the stages' rows and the tower's floors.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "devserver/ArenaHandlers.h"
#include "devserver/DevData.h"
#include "devserver/DevServer.h"
#include "devserver/GameServer.h"
#include "devserver/Grants.h"
#include "devserver/ItemOps.h"
#include "devserver/PlayerState.h"
#include "devserver/StageHandlers.h"
#include "proto/Codec.h"

namespace {

using namespace devserver;

// Holds the server to its own data tables: the tests read the rows, send the matching request and
// compare what the player gained with what the row says. Gains are differences between the
// PlayerState a test built and the copy stateOf takes after the request, so the starting amounts
// do not matter. Two tests skip the request and call the rule directly, for the level-up and for
// the stage rules. Rewards and limits come from the tables instead of being written here, so a
// changed row moves both sides together.
std::vector<DevRow> tableRows(const char* table) {
    return readDevRows(defaultDevdataSource() / table);
}

// Constants arrive as double. Whole numbers such as a VIP level are cast by the caller, while a
// share has to keep its fraction.
double constant(const char* id) {
    return devConstant(defaultDevdataSource(), id);
}

// Sets protoId and the handler and leaves authkey empty; a status of 200 is expected all the same.
msg::VossaS2CProto ask(const GameServer& game, const std::string& handler, msg::VossaC2SProto request = {}) {
    request.protoId = 1;
    request.req = handler;
    const proto::Bytes bytes = proto::encode(request);
    const BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

// The copy shows the player at this moment; take it after the request whose effect is measured.
PlayerState stateOf(GameServer& game) {
    PlayerState copy;
    game.editPlayer([&copy](PlayerState& p) { copy = p; });
    return copy;
}

// Counts the live cards of one kind. Cards with a negative modifyType are deleted and left out, so
// a gain of one really means a new card.
std::int32_t cardsOf(const PlayerState& player, std::int32_t kind) {
    return static_cast<std::int32_t>(
        std::count_if(player.cards.begin(), player.cards.end(),
                      [kind](const auto& c) { return c.xid.value() == kind && c.modifyType.value() >= 0; }));
}

msg::VossaC2SProto bossClaim() {
    msg::VossaC2SProto r;
    r.boss = msg::BossC2S{};
    r.boss->xid = 1;
    return r;
}

TEST(TableFiguresTest, EveryBossRankRewardRowIsWhatItsClaimGives) {
    const auto rows = tableRows("yingxiongbang.xml");
    // Without this, an empty table would let the loop pass without checking anything.
    ASSERT_FALSE(rows.empty());
    for (const DevRow& row : rows) {
        SCOPED_TRACE("row " + row.at("id"));
        PlayerState player = defaultPlayer();
        // Keeps the prestige at the row's own figure, since a high enough VIP level doubles it.
        player.user.vipLevel = 0;
        // The claim pays the row noted in the boss's record, so pointing the record at each row in
        // turn covers the whole table.
        player.bosstiaozhans.front().rankJiangliId = rowNumber(row, "id");
        GameServer game(player);
        ASSERT_EQ(ask(game, "LingquYingxionBangHandler", bossClaim()).retCode, 1);
        const PlayerState after = stateOf(game);
        EXPECT_EQ(after.user.userMoney.value() - player.user.userMoney.value(),
                  rowNumber(row, "reward_money"));
        EXPECT_EQ(after.user.userShengwang.value() - player.user.userShengwang.value(),
                  rowNumber(row, "reward_shengwang"));
        // A 0 in the row means there is no item to check; the same goes for the card below.
        if (const std::int32_t item = rowNumber(row, "reward_item")) {
            EXPECT_EQ(itemCount(after, item) - itemCount(player, item), rowNumber(row, "reward_item_num"));
        }
        if (const std::int32_t card = rowNumber(row, "reward_card")) {
            // The row names a card but no amount: a claim gives one.
            EXPECT_EQ(cardsOf(after, card) - cardsOf(player, card), 1);
        }
    }
}

TEST(TableFiguresTest, ARankRewardsPrestigeComesTwiceFromTheConstantsVipLevel) {
    const std::int32_t doubling = static_cast<std::int32_t>(constant("vip_shengwang"));
    struct Case {
        const char* name;
        // A function that readies the player for this handler, or null where the default player
        // will do.
        void (*setup)(PlayerState&);
        const char* handler;
        msg::VossaC2SProto request;
        std::int32_t prestige;
    };
    // The established player's boss reward row and the arena chapter's chest band.
    PlayerState arena = defaultPlayer();
    addArenaChapterState(arena);
    // The band of the last rank holds the prestige that the arena chest should pay.
    const ArenaBand* band = arenaBand(arena, arena.leitai.lastRank.value());
    ASSERT_NE(band, nullptr);
    const auto rewards = tableRows("yingxiongbang.xml");
    // Row values are text, so the record's number is turned into text before the ids are compared.
    const std::string rewardRow = std::to_string(defaultPlayer().bosstiaozhans.front().rankJiangliId.value());
    const auto reward = std::find_if(rewards.begin(), rewards.end(),
                                     [&rewardRow](const DevRow& r) { return r.at("id") == rewardRow; });
    // The iterator is dereferenced in the table of cases right below.
    ASSERT_NE(reward, rewards.end());
    const Case cases[] = {
        {"boss rank reward", nullptr, "LingquYingxionBangHandler", bossClaim(),
         rowNumber(*reward, "reward_shengwang")},
        {"arena chest", &addArenaChapterState, "GetBoxLeitaiHandler", {}, band->shengwang},
    };
    for (const Case& c : cases) {
        // The last level below the constant and the constant itself, the two sides of the
        // boundary.
        for (const std::int32_t vip : {doubling - 1, doubling}) {
            SCOPED_TRACE(std::string(c.name) + " at VIP " + std::to_string(vip));
            PlayerState player = defaultPlayer();
            if (c.setup) c.setup(player);
            player.user.vipLevel = vip;
            GameServer game(player);
            const msg::VossaS2CProto reply = ask(game, c.handler, c.request);
            ASSERT_EQ(reply.retCode, 1);
            const std::int32_t gained =
                stateOf(game).user.userShengwang.value() - player.user.userShengwang.value();
            // The doubling starts at the constant's level, not one above it.
            EXPECT_EQ(gained, vip >= doubling ? 2 * c.prestige : c.prestige);
            ASSERT_TRUE(reply.user);
            // The reply must carry the new total, not the gain, and agree with the stored player.
            EXPECT_EQ(reply.user->userShengwang.value(), player.user.userShengwang.value() + gained);
        }
    }
}

TEST(TableFiguresTest, ALostFightGivesTheConstantsShareOfTheRowsCopperAndExperience) {
    const double share = constant("Fight_Shibai_Modulus");
    // With a share of 0 or 1, a lost fight would look like no reward or like a win, and the checks
    // below would prove little.
    ASSERT_GT(share, 0);
    ASSERT_LT(share, 1);
    {
        SCOPED_TRACE("stage 1001");
        const auto rows = tableRows("copy.xml");
        const auto row =
            std::find_if(rows.begin(), rows.end(), [](const DevRow& r) { return r.at("id") == "1001"; });
        ASSERT_NE(row, rows.end());
        PlayerState player = defaultPlayer();
        player.battleWon = false;
        // Starting from 0, the experience after the fight is the gain itself.
        player.user.userExp = 0;
        GameServer game(player);
        msg::VossaC2SProto r;
        r.copy = msg::CopyC2S{.xid = 1001};
        ASSERT_EQ(ask(game, "ChallengeCopyHandler", r).retCode, 1);
        const PlayerState after = stateOf(game);
        // The cast cuts off the fraction, so the server has to round down as well: half of 210 is
        // 105, but half of 105 would be 52.
        EXPECT_EQ(after.user.userMoney.value() - player.user.userMoney.value(),
                  static_cast<std::int32_t>(rowNumber(*row, "reward_money") * share));
        EXPECT_EQ(after.user.userExp.value(),
                  static_cast<std::int32_t>(rowNumber(*row, "reward_exp") * share));
    }
    {
        SCOPED_TRACE("arena");
        PlayerState player = defaultPlayer();
        player.battleWon = false;
        GameServer game(player);
        // The list comes first because a challenge has to name an opponent the player was offered,
        // with the rank shown for them.
        const msg::VossaS2CProto list = ask(game, "GetLeitaiHandler");
        ASSERT_TRUE(list.leitaipersions && !list.leitaipersions->empty());
        msg::VossaC2SProto r;
        r.leitai = msg::LeitaiC2S{.userId = list.leitaipersions->front().uid.value(),
                                  .rank = list.leitaipersions->front().userRank.value(),
                                  .useCash = 0};
        // Taken after the list and before the challenge, so the difference holds the fight's
        // reward and nothing from the listing.
        const PlayerState before = stateOf(game);
        ASSERT_EQ(ask(game, "ChallengeLeitaiHanlder", r).retCode, 1);
        // The reward follows the opponent's rank, not the player's own.
        const ArenaBand* band = arenaBand(before, r.leitai->rank);
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(stateOf(game).user.userMoney.value() - before.user.userMoney.value(),
                  static_cast<std::int32_t>(band->rewardMoney * share));
    }
}

TEST(TableFiguresTest, ALevelUpGivesTheConstantsStaminaAndCourage) {
    PlayerState player = defaultPlayer();
    // With no experience to begin with, exactly the amount the current level needs gives one level
    // and no more.
    player.user.userExp = 0;
    // grantExp changes the player in place, so the old figures are copied first.
    const PlayerState before = player;
    msg::VossaS2CProto reply;
    grantExp(player, playerLevelExp(player.user.userLevel.value()), reply);
    EXPECT_EQ(player.user.userLevel.value(), before.user.userLevel.value() + 1);
    EXPECT_EQ(player.user.currentTili.value() - before.user.currentTili.value(),
              static_cast<std::int32_t>(constant("lvup_tili")));
    EXPECT_EQ(player.user.currentYongqi.value() - before.user.currentYongqi.value(),
              static_cast<std::int32_t>(constant("lvup_yongqi")));
}

TEST(TableFiguresTest, EveryStageRowIsTheStagesRule) {
    const auto rows = tableRows("copy.xml");
    ASSERT_FALSE(rows.empty());
    for (const DevRow& row : rows) {
        SCOPED_TRACE("stage " + row.at("id"));
        // The rule is looked up by the row's id and compared column by column, so a stage whose
        // costs, limits or drops differ from the table fails under its own trace.
        const StageRule rule = stageRule(rowNumber(row, "id"));
        EXPECT_EQ(rule.cost, rowNumber(row, "cost_tili"));
        EXPECT_EQ(rule.limit, rowNumber(row, "limit_num"));
        EXPECT_EQ(rule.money, rowNumber(row, "reward_money"));
        EXPECT_EQ(rule.exp, rowNumber(row, "reward_exp"));
        EXPECT_EQ(rule.dropCash, rowNumber(row, "drop_cash"));
        EXPECT_EQ(rule.dropItem, rowNumber(row, "drop_item"));
        EXPECT_EQ(rule.dropCard, rowNumber(row, "drop_card"));
    }
}

TEST(TableFiguresTest, EveryTowerFloorWonGivesItsRowsCopperAndDrops) {
    const auto rows = tableRows("monvta.xml");
    // Ties the constant to the table: adding or removing a floor means changing both.
    ASSERT_EQ(static_cast<std::int32_t>(rows.size()), kTowerTopFloor);
    for (const DevRow& row : rows) {
        const std::int32_t floor = rowNumber(row, "id");
        SCOPED_TRACE("floor " + std::to_string(floor));
        PlayerState player = defaultPlayer();
        // Puts the player on the floor that is asked for, with its state at 0, so that each floor
        // can be tried without climbing to it.
        player.monv.curGuankaXid = floor;
        player.monv.guankaState = 0;
        // Won whatever the floor's monsters: the reward is what is pinned here.
        player.battleWon = true;
        GameServer game(player);
        msg::VossaC2SProto r;
        r.monvta = msg::MonvtaC2S{.xid = floor};
        ASSERT_EQ(ask(game, "ChannlengeMonvtaHandler", r).retCode, 1);
        const PlayerState after = stateOf(game);
        EXPECT_EQ(after.user.userMoney.value() - player.user.userMoney.value(),
                  rowNumber(row, "reward_money"));
        // The amount stands in a column named after the drop with _num added, for example
        // drop_item1_num.
        for (const char* drop : {"drop_item1", "drop_item2"}) {
            // A floor may leave a drop column at 0, and then there is nothing to compare.
            if (const std::int32_t item = rowNumber(row, drop)) {
                EXPECT_EQ(itemCount(after, item) - itemCount(player, item),
                          rowNumber(row, std::string(drop) + "_num"))
                    << drop;
            }
        }
    }
}

}  // namespace
