// The devserver's guild shop and red-packet handlers from the led guild: the
// treasure offer drawn and renewed at its refresh time, the purchases of
// treasures and everyday goods, the packet lists and the claims, each with
// their refusals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devserver/GameServer.h"
#include "devserver/GuildWorld.h"

namespace {

using namespace devserver;

// An xid of 0 means no purchase part at all, which is how the shop and packet list requests are
// built; a good with id 0 cannot be asked for through this helper.
msg::VossaC2SProto request(const std::string& handler, std::int32_t xid = 0) {
    msg::VossaC2SProto r;
    r.protoId = kEstablishedUserId;
    r.req = handler;
    r.authkey = "key";
    if (xid != 0) r.banghuiBuy.emplace().xid = xid;
    return r;
}

// A fixed start in milliseconds lets the tests state refresh times exactly instead of allowing a
// tolerance.
constexpr std::uint64_t kStart = 1700000000000;

// A game in the led guild's state with a clock the test moves by hand. The server and the test
// share one number through now, and last keeps the latest reply.
struct Shop {
    Shop() : now(std::make_shared<std::uint64_t>(kStart)), game(defaultPlayer()) {
        // The lambda holds its own copy of the shared pointer, so a write to *shop.now is what the
        // server reads next, and the number lives as long as either holder.
        game.setClock([now = now] { return *now; });
        game.editPlayerAndWorld(&ledGuildState);
    }
    // Each call replaces last, so a reply has to be examined before the next request is run.
    std::int32_t run(const msg::VossaC2SProto& r) { return (last = game.run(r)).retCode; }
    // Returns a snapshot: a copy taken before a request does not show what the request changed, so
    // the tests call this again after each step. The led guild must be in the world, since the
    // pointer is dereferenced unchecked.
    Guild guild() {
        Guild copy;
        game.editPlayerAndWorld([&copy](PlayerState&, World& world) { copy = *world.guild(kLedGuildId); });
        return copy;
    }
    std::shared_ptr<std::uint64_t> now;
    GameServer game;
    msg::VossaS2CProto last;
};

TEST(GuildShopOpsTest, TheOfferIsDrawnOnceAndAnewWhenItsTimeHasPassed) {
    Shop shop;
    ASSERT_EQ(shop.run(request("GetBanghuiShopHandler")), 1);
    const Guild first = shop.guild();
    EXPECT_EQ(first.zhenpinOffer.size(), kGuildShopOffer);
    EXPECT_TRUE(first.zhenpinOffer.count(4)) << "the chapter's treasure is in the first offer";
    EXPECT_EQ(first.zhenpinRefresh, kStart + kGuildShopPeriodMs);
    // The reply carries the guild's offer map as text, each treasure id with the number bought,
    // which is 0 after a draw.
    EXPECT_EQ(shop.last.gonghui->zhenpingList.value(), idCounts(first.zhenpinOffer));
    EXPECT_EQ(shop.last.gonghui->zhenpingRefreshTime.value().value(), kStart + kGuildShopPeriodMs);

    // Buying raises the count of treasure 4 to 1, which makes a renewal visible: a kept offer
    // still shows 1, a new one starts again from 0.
    ASSERT_EQ(shop.run(request("BuyBanghuiZhenpinHandler", 4)), 1);
    *shop.now = kStart + kGuildShopPeriodMs - 1;
    // One millisecond short of the refresh time, so the offer must still hold.
    shop.run(request("GetBanghuiShopHandler"));
    EXPECT_EQ(shop.guild().zhenpinOffer.at(4), 1) << "before the time: the same offer and counts";
    *shop.now = kStart + kGuildShopPeriodMs;
    // Exactly at the refresh time the offer is renewed, so the boundary belongs to the new period.
    shop.run(request("GetBanghuiShopHandler"));
    EXPECT_EQ(shop.guild().zhenpinRefresh, kStart + 2 * kGuildShopPeriodMs) << "a period on";
    // The loop runs over a member of the temporary copy, and binding to it keeps the whole copy
    // alive until the loop ends.
    for (const auto& [id, count] : shop.guild().zhenpinOffer) EXPECT_EQ(count, 0) << id;
    // Long after: a period from now.
    *shop.now = kStart + 10 * kGuildShopPeriodMs + 5;
    shop.run(request("GetBanghuiShopHandler"));
    // With the clock ten periods and 5 ms after the start, the next refresh is kStart + 11 periods
    // + 5 ms: it is counted from the visit and not from the old schedule.
    EXPECT_EQ(shop.guild().zhenpinRefresh, *shop.now + kGuildShopPeriodMs);
}

TEST(GuildShopOpsTest, PurchasesTakeThePriceGiveTheGoodAndCountOrAreRefused) {
    Shop shop;
    // The first visit draws the offer, so treasure 4 is there to be bought.
    shop.run(request("GetBanghuiShopHandler"));
    // 800 contribution, shop level 2.
    ASSERT_EQ(shop.run(request("BuyBanghuiZhenpinHandler", 4)), 1);
    // The treasure costs 300 of the 800 contribution, which leaves 500; the everyday good below
    // costs 50 and leaves 450.
    EXPECT_EQ(shop.last.banghuiselfdata->curGongxian.value(), 500);
    ASSERT_TRUE(shop.last.items);
    EXPECT_EQ(shop.last.items->back().xid.value(), 1005);
    EXPECT_EQ(shop.guild().zhenpinOffer.at(4), 1);
    ASSERT_EQ(shop.run(request("BuyBanghuiItemHandler", 1)), 1);
    EXPECT_EQ(shop.last.banghuiselfdata->curGongxian.value(), 450);
    // Everyday goods are counted on the player, as JSON text of id to number bought, whereas
    // treasures are counted in the guild's offer.
    EXPECT_EQ(shop.last.banghuiselfdata->banghuiDaoju.value(), R"({"1":1})");

    struct Case {
        const char* handler;
        std::int32_t xid;
        std::int32_t code;
    };
    // The rows share one shop and depend on their order. Good 2 can be bought twice, so its third
    // purchase meets the limit. Those two purchases also bring the 450 contribution below the 300
    // that treasure 4 costs, which is what the last row needs.
    for (const Case& c : {Case{"BuyBanghuiItemHandler", 99, refusal::kGuildGoodNotFound},
                          Case{"BuyBanghuiZhenpinHandler", 99, refusal::kGuildGoodNotFound},
                          Case{"BuyBanghuiItemHandler", 3, refusal::kGuildShopLevelLow},
                          Case{"BuyBanghuiItemHandler", 2, 1}, Case{"BuyBanghuiItemHandler", 2, 1},
                          Case{"BuyBanghuiItemHandler", 2, refusal::kGuildGoodLimitReached},
                          Case{"BuyBanghuiZhenpinHandler", 4, refusal::kGuildContributionLow}}) {
        EXPECT_EQ(shop.run(request(c.handler, c.xid)), c.code) << c.handler << " " << c.xid;
    }
    // A cash price above the purse.
    shop.game.editPlayerAndWorld([](PlayerState& p, World& world) {
        // The shop level goes from 2 to 4 along with the small purse, so that the level is not
        // what refuses the good.
        p.user.userCash = 5;
        world.guild(kLedGuildId)->shangchengLevel = 4;
    });
    EXPECT_EQ(shop.run(request("BuyBanghuiItemHandler", 4)), refusal::kUserCashLow);
}

// A claim names its packet in banghuiInfo, not in the purchase part, so the xid of request stays
// at its default.
msg::VossaC2SProto claim(std::int32_t packet) {
    msg::VossaC2SProto r = request("BanghuiRedPacketGetHandler");
    r.banghuiInfo.emplace().redPacketId = packet;
    return r;
}

// The window's figures add up: each packet's logged claims are its shares
// taken, a spent packet's claims paid its cash, and the last claims of a
// packet pay what is left of it.
TEST(GuildShopOpsTest, TheLogsAddUpToThePacketsAndASpentPacketPaidItsCash) {
    Shop shop;
    ASSERT_EQ(shop.run(request("BanghuiRedPacketListHandler")), 1);
    // Checks one reply against itself. Claims are matched to packets by the name of the member who
    // gave the packet, so it holds only while no member has two packets in the list.
    const auto check = [](const msg::VossaS2CProto& reply) {
        for (const auto& packet : *reply.hongbaos) {
            std::int32_t claims = 0, paid = 0;
            for (const auto& c : *reply.lingqujilus)
                if (c.chongzhiName.value() == packet.userName.value()) {
                    ++claims;
                    paid += c.lingquCount.value();
                }
            // Packet 1 starts with 3 of its 5 shares left, so two logged claims are expected for
            // it.
            EXPECT_EQ(claims, kGuildPacketShares - packet.leftCount.value()) << packet.userName.value();
            // The sum is compared only once a packet is spent; before that part of its cash is
            // still unpaid.
            if (packet.leftCount.value() == 0) {
                EXPECT_EQ(paid, packet.chongzhiCash.value()) << packet.userName.value();
            }
        }
    };
    check(shop.last);
    // Two more members take shares of packet 1 (100 cash, 27 paid before);
    // the player's claim is its last share and takes the rest.
    shop.game.editPlayerAndWorld([](PlayerState&, World& world) {
        // This edit goes around the claim handler, so the shares left, the claimers, the paid sum
        // and the log have to be moved together. Leaving one out would break the sums checked
        // below.
        Guild& g = *world.guild(kLedGuildId);
        Guild::RedPacket& packet = g.packets.front();
        packet.left = 1;
        packet.claimers.insert(packet.claimers.end(), {20015, 20016});
        packet.paid += 20 + 25;
        g.claims.push_back({8, "小师妹", "东方不败", 20});
        g.claims.push_back({9, "蓝凤凰", "东方不败", 25});
    });
    std::int32_t cash = 0;
    shop.game.editPlayer([&cash](PlayerState& p) { cash = p.user.userCash.value(); });
    ASSERT_EQ(shop.run(claim(1)), 1);
    // The last share is no draw but the remainder: 100 - 27 - 45 = 28, so the five claims add up
    // to 100 exactly.
    EXPECT_EQ(shop.last.user->userCash.value() - cash, 100 - 27 - 45);
    EXPECT_EQ(shop.last.hongbaos->front().leftCount.value(), 0);
    check(shop.last);
}

TEST(GuildShopOpsTest, PacketsListWithTheirLogsAndAClaimTakesAShareOnce) {
    Shop shop;
    ASSERT_EQ(shop.run(request("BanghuiRedPacketListHandler")), 1);
    ASSERT_TRUE(shop.last.hongbaos && shop.last.chongzhijilus && shop.last.lingqujilus);
    EXPECT_EQ(shop.last.hongbaos->size(), 2u);
    EXPECT_EQ(shop.last.hongbaos->at(1).leftCount.value(), 0) << "a spent packet stays listed";
    // Each packet is a logged recharge of the same cash by the same member.
    ASSERT_EQ(shop.last.chongzhijilus->size(), shop.last.hongbaos->size());
    for (std::size_t i = 0; i < shop.last.hongbaos->size(); ++i) {
        EXPECT_EQ(shop.last.chongzhijilus->at(i).userChongzhi.value(),
                  shop.last.hongbaos->at(i).userName.value());
        EXPECT_EQ(shop.last.chongzhijilus->at(i).chonghziCash.value(),
                  shop.last.hongbaos->at(i).chongzhiCash.value());
    }

    std::int32_t cash = 0;
    shop.game.editPlayer([&cash](PlayerState& p) { cash = p.user.userCash.value(); });
    ASSERT_EQ(shop.run(claim(1)), 1);
    // 100 cash in 5 shares: 20 a share, 10 to 30.
    const std::int32_t share = shop.last.user->userCash.value() - cash;
    EXPECT_GE(share, 10);
    EXPECT_LE(share, 30);
    // One share of the three left is taken. Two remain, so the repeated claim below is refused for
    // being a repeat and not because the packet is spent.
    EXPECT_EQ(shop.last.hongbaos->front().leftCount.value(), 2);
    EXPECT_EQ(shop.last.lingqujilus->back().lingquCount.value(), share);
    EXPECT_EQ(shop.last.lingqujilus->back().chongzhiName.value(), "东方不败");

    for (const auto& [packet, code] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{1, refusal::kGuildPacketClaimed},
                                                            {2, refusal::kGuildPacketSpent},
                                                            {99, refusal::kGuildPacketNotFound}})
        EXPECT_EQ(shop.run(claim(packet)), code) << packet;
    shop.game.editPlayerAndWorld([](PlayerState& p, World& world) {
        // The packet belongs to the player and nobody has claimed from it, so ownership is the
        // reason left for the refusal.
        world.guild(kLedGuildId)->packets.push_back({3, p.userId, p.name, 60, 5, {}});
    });
    EXPECT_EQ(shop.run(claim(3)), refusal::kGuildPacketOwn);

    // Empty lists go as their flags.
    shop.game.editPlayerAndWorld([](PlayerState&, World& world) {
        // The three lists are stored separately and each has its own flag in the reply, so all
        // three are cleared.
        Guild& g = *world.guild(kLedGuildId);
        g.packets.clear();
        g.recharges.clear();
        g.claims.clear();
    });
    ASSERT_EQ(shop.run(request("BanghuiRedPacketListHandler")), 1);
    EXPECT_FALSE(shop.last.hongbaos || shop.last.chongzhijilus || shop.last.lingqujilus);
    EXPECT_EQ(shop.last.extrdata->hongbaoNull.value(), 1);
    EXPECT_EQ(shop.last.extrdata->chongzhijiluNull.value(), 1);
    EXPECT_EQ(shop.last.extrdata->lingqujiluNull.value(), 1);
}

}  // namespace
