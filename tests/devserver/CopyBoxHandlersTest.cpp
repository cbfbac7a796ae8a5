// The devserver's chapter chest handler: a free chest's rewards, a chest for
// sale paid in its currency or refused when short, the chest then removed,
// a chest not held, the claim that keeps failing; and the stage fights that
// add one chest, two in one reply, or none.
#include "devserver/CopyBoxHandlers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "proto/Codec.h"

namespace {

using devserver::GameServer;
using devserver::PlayerState;

// Chest and stage each fill their own block of the request only when given. A fight therefore
// passes nullopt for the chest to reach the stage argument.
msg::VossaS2CProto ask(const GameServer& game, const std::string& handler, std::optional<int> chest = {},
                       std::optional<int> stage = {}) {
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = handler;
    request.authkey = "key";
    if (chest) request.copyBox.emplace().boxId = *chest;
    if (stage) request.copy.emplace().xid = *stage;
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

PlayerState holding(std::vector<int> chests, int money, int cash) {
    PlayerState player = devserver::defaultPlayer();
    for (const int id : chests) {
        msg::CopyboxS2C chest;
        chest.id = id;
        // 0 is the state of a chest simply held, as against 1 for one just added and -1 for one
        // removed.
        chest.modifyType = 0;
        player.copyboxs.push_back(chest);
    }
    player.user.userMoney = money;
    player.user.userCash = cash;
    return player;
}

// Gives 0 both when the reply has no item list and when the item is not in it, so gains can be
// counted for items the player never had.
std::int32_t itemCount(const msg::VossaS2CProto& init, int xid) {
    for (const auto& item : init.items.value_or(std::vector<msg::ItemS2C>{}))
        if (item.xid.value() == xid) return item.num.value();
    return 0;
}

TEST(CopyBoxHandlersTest, AClaimGivesTheRewardsOrTakesThePriceThenRemovesTheChest) {
    struct Case {
        std::string name;
        int chest, money, cash;
        std::int32_t code, moneyAfter, cashAfter, item, itemGain;
    };
    // Chest 1 is free and gives 1000 money, 10 cash and two of item 1001, so 100 and 5 become 1100
    // and 15. Chest 2 costs 5000 money and chest 3 costs 20 cash. Having exactly the price is
    // enough, and one less is refused with nothing taken.
    const std::vector<Case> cases = {
        {"free chest", 1, 100, 5, 1, 1100, 15, 1001, 2},
        {"for sale in money", 2, 5000, 0, 1, 0, 0, 1005, 1},
        {"money short by one", 2, 4999, 0, devserver::kChestMoneyShortCode, 4999, 0, 1005, 0},
        {"for sale in cash", 3, 0, 20, 1, 0, 0, 4003, 1},
        {"cash short", 3, 100000, 19, devserver::kChestCashShortCode, 100000, 19, 4003, 0},
        {"not held", 7, 0, 0, devserver::kChestNotHeldCode, 0, 0, 1001, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh server for each row keeps claims apart. All three chests are held each time, so
        // chest 7 is refused for its id and not because the list is empty.
        GameServer game(holding({1, 2, 3}, c.money, c.cash));
        // The default player may already own the item, so the gain is measured against this count.
        const std::int32_t before = itemCount(ask(game, "GetUserInitHandler"), c.item);
        const msg::VossaS2CProto reply = ask(game, "DrawCopyBoxHandler", c.chest);
        EXPECT_EQ(reply.retCode, c.code);
        // The balances are read back through a new request, which checks what the server stored
        // and not merely what the claim's reply said.
        const msg::VossaS2CProto init = ask(game, "GetUserInitHandler");
        EXPECT_EQ(init.user->userMoney.value(), c.moneyAfter);
        EXPECT_EQ(init.user->userCash.value(), c.cashAfter);
        EXPECT_EQ(itemCount(init, c.item), before + c.itemGain);
        if (c.code != 1) continue;
        ASSERT_TRUE(reply.copyboxs);
        // Only the claimed chest is reported, as a removal; the two still held are not sent again.
        ASSERT_EQ(reply.copyboxs->size(), 1u);
        EXPECT_EQ(reply.copyboxs->at(0).modifyType.value(), -1);
        // Claimed once: a second claim finds no chest.
        EXPECT_EQ(ask(game, "DrawCopyBoxHandler", c.chest).retCode, devserver::kChestNotHeldCode);
    }
}

TEST(CopyBoxHandlersTest, TheFailingScriptRefusesEveryClaimAndKeepsTheChest) {
    // Chest 1 is free, so having no money or cash cannot be what refuses the claim.
    PlayerState player = holding({1}, 0, 0);
    player.failChestClaims = true;
    GameServer game(player);
    // Asked twice, to show that the failure is lasting and not spent by the first claim.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(ask(game, "DrawCopyBoxHandler", 1).retCode, devserver::kChestFailCode);
    const msg::VossaS2CProto init = ask(game, "GetUserInitHandler");
    ASSERT_TRUE(init.copyboxs);
    EXPECT_EQ(init.copyboxs->at(0).modifyType.value(), 0);
}

TEST(CopyBoxHandlersTest, AWonStageFightAddsNoneOneOrTwoChests) {
    struct Case {
        // A chest id of 0 means that the win adds none in that place.
        int first, second;
        std::vector<int> added;
    };
    for (const Case& c : std::vector<Case>{{0, 0, {}}, {2, 0, {2}}, {2, 1, {2, 1}}}) {
        // Labels a failure with both ids as one number: 20 for chest 2 alone, 21 for chest 2 and
        // then 1.
        SCOPED_TRACE(c.first * 10 + c.second);
        PlayerState player = devserver::defaultPlayer();
        player.chestOnWin = c.first;
        player.secondChestOnWin = c.second;
        GameServer game(player);
        const msg::VossaS2CProto reply = ask(game, "ChallengeCopyHandler", std::nullopt, 1001);
        ASSERT_EQ(reply.retCode, 1);
        std::vector<int> added;
        // A reply without a chest list counts as an empty one, which is what the row with no
        // chests expects.
        for (const auto& chest : reply.copyboxs.value_or(std::vector<msg::CopyboxS2C>{})) {
            EXPECT_EQ(chest.modifyType.value(), 1);
            added.push_back(chest.id.value());
        }
        // Vectors compare in order, so the first chest must also come first in the reply.
        EXPECT_EQ(added, c.added);
    }
}

}  // namespace
