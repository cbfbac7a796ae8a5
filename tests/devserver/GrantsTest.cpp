// Every stand-in handler that gives the player something: the reply's own
// player and list parts carry what it announces (the figures the client
// shows from the dev data's rows), and they agree with the state the next
// init reply reports. Also the level-up gifts of experience and of a
// scripted level.
#include "devserver/Grants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "devserver/ArenaHandlers.h"
#include "devserver/ChongzhiOps.h"
#include "devserver/EventOps.h"
#include "devserver/EventTierOps.h"
#include "devserver/GameServer.h"
#include "devserver/GiftCodeOps.h"
#include "devserver/ItemOps.h"
#include "devserver/LianhuaOps.h"
#include "devserver/MailOps.h"
#include "devserver/PlayerState.h"
#include "devserver/RewardOps.h"
#include "proto/Codec.h"

namespace {

using devserver::GameServer;
using devserver::PlayerState;

msg::VossaS2CProto ask(const GameServer& game, const std::string& handler, msg::VossaC2SProto request = {}) {
    request.protoId = 1;
    request.req = handler;
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

// What a reply announces, as changes of the player record (costs included)
// and counts added to items and cards.
struct Grant {
    std::int64_t money = 0;
    std::int64_t cash = 0;
    std::int64_t tili = 0;
    std::int64_t yongqi = 0;
    std::int64_t shengwang = 0;
    std::int32_t levels = 0;
    std::map<std::int32_t, std::int32_t> items;
    std::map<std::int32_t, std::int32_t> cards;
};

Grant grant(std::int64_t money, std::int64_t cash = 0, std::map<std::int32_t, std::int32_t> items = {},
            std::map<std::int32_t, std::int32_t> cards = {}) {
    Grant g;
    g.money = money;
    g.cash = cash;
    g.items = std::move(items);
    g.cards = std::move(cards);
    return g;
}

Grant with(Grant g, std::int64_t tili, std::int64_t yongqi, std::int32_t levels = 0,
           std::int64_t shengwang = 0) {
    g.tili = tili;
    g.yongqi = yongqi;
    g.levels = levels;
    g.shengwang = shengwang;
    return g;
}

struct Case {
    const char* name;
    std::function<void(PlayerState&)> setup;
    std::string handler;
    msg::VossaC2SProto request;
    Grant grant;
    // A request sent first whose reply the case's request builds on (the arena's list).
    std::string before = {};
};

std::int32_t itemCount(const std::vector<msg::ItemS2C>& items, std::int32_t xid) {
    for (const auto& i : items)
        if (i.xid.value() == xid) return i.num.value();
    return 0;
}

std::int32_t cardCount(const std::vector<msg::CardS2C>& cards, std::int32_t kind) {
    return static_cast<std::int32_t>(std::count_if(cards.begin(), cards.end(), [kind](const msg::CardS2C& c) {
        return c.xid.value() == kind && c.modifyType.value() >= 0;
    }));
}

msg::VossaC2SProto withItem(std::int32_t xid, std::int32_t num) {
    msg::VossaC2SProto r;
    r.items = {msg::ItemC2S{.xid = xid, .num = num}};
    return r;
}

std::vector<Case> cases() {
    std::vector<Case> list;
    {
        // Stage 1010 (the furthest) with every drop flag: its row gives 200
        // copper and 40 experience, costs 6 stamina, drops 5 cash, item 4001 and card 301.
        msg::VossaC2SProto r;
        r.copy = msg::CopyC2S{.xid = 1010};
        list.push_back({"stage won with its drops",
                        [](PlayerState& p) {
                            p.stageDrops.dropCash = 1;
                            p.stageDrops.dropItem = 1;
                            p.stageDrops.dropCard = 1;
                            p.stageDrops.dropCollectItems = "[1]";
                        },
                        "ChallengeCopyHandler", r,
                        with(grant(200, 5, {{4001, 1}, {5001, 1}}, {{301, 1}}), -6, 0)});
    }
    {
        // Rank 500's opponents stand at 375 to 475: the rank row 500 gives
        // 1666 copper, 83 experience and item 1002; the challenge takes a war flag.
        msg::VossaC2SProto r;
        r.leitai = msg::LeitaiC2S{.userId = 0, .rank = 0, .useCash = 0};
        Case won{"arena won as asked",        [](PlayerState& p) { p.battleWon = true; },
                 "ChallengeLeitaiHanlder",    r,
                 grant(1666, 0, {{1002, 1}}), "GetLeitaiHandler"};
        list.push_back(won);
        Case lost{"arena lost: half the copper, no item",
                  [](PlayerState& p) { p.battleWon = false; },
                  "ChallengeLeitaiHanlder",
                  r,
                  grant(833),
                  "GetLeitaiHandler"};
        list.push_back(lost);
    }
    {
        // Middle stage 2 stands on stage 104: 200 copper and 20 experience for 4 courage.
        msg::VossaC2SProto r;
        r.maoxian = msg::MaoxianC2S{.xid = 104};
        list.push_back({"adventure stage", nullptr, "ChallengeMaoxianHandler", r, with(grant(200), 0, -4)});
        // Its boss, 106: the base reward and its chest's 10 cash, for the same 4 courage.
        msg::VossaC2SProto boss;
        boss.maoxian = msg::MaoxianC2S{.xid = 106};
        list.push_back({"adventure boss won",
                        [](PlayerState& p) {
                            for (auto& m : p.maoxians)
                                if (m.tag.value() == 2) m.currentGuanka = 106;
                        },
                        "ChallengeMaoxianHandlerBattle", boss, with(grant(200, 10), 0, -4)});
    }
    {
        // Floor 5 of the tower: 1000 copper and an experience pill.
        msg::VossaC2SProto r;
        r.monvta = msg::MonvtaC2S{.xid = 5};
        list.push_back({"tower floor won",
                        [](PlayerState& p) {
                            p.monv.curGuankaXid = 4;
                            p.monv.guankaState = 1;
                            p.monv.maxGuanka = 4;
                        },
                        "ChannlengeMonvtaHandler", r, grant(1000, 0, {{1001, 1}})});
        // A sweep of floors 3 to 5 claimed: 600 + 800 + 1000 copper and floor 5's pill.
        list.push_back({"tower sweep claimed",
                        [](PlayerState& p) {
                            p.monv.saodangStart = 3;
                            p.monv.saodangEnd = 5;
                            p.monv.hasLinquReward = 1;
                        },
                        "RewardSaodangHandler",
                        {},
                        grant(2400, 0, {{1001, 1}})});
    }
    {
        // The first boss's rank reward (row 2): 25000 copper, 500 prestige, three pills.
        msg::VossaC2SProto r;
        r.boss = msg::BossC2S{};
        r.boss->xid = 1;
        list.push_back({"boss rank reward", nullptr, "LingquYingxionBangHandler", r,
                        with(grant(25000, 0, {{1001, 3}}), 0, 0, 0, 500)});
    }
    {
        // Codex entry 1 (both forms of card 101): 5000 copper, 50 cash and card 301.
        msg::VossaC2SProto r;
        r.tujian = msg::TujianC2s{.tujianXid = 1};
        list.push_back({"codex entry", nullptr, "LingquTujianHandler", r, grant(5000, 50, {}, {{301, 1}})});
    }
    {
        msg::VossaC2SProto r;
        r.yunying = msg::YunYingC2S{};
        r.yunying->cdkey = std::string("vossa2026");
        list.push_back({"gift code", &devserver::addGiftCodeState, "CDKeyRewardHandler_V2", r,
                        grant(500, 0, {{1001, 2}})});
    }
    {
        // Three pills of 2000 at level 9 with 3000: 9000 passes level 9's 8100,
        // one level with its 10 stamina and 5 courage.
        list.push_back({"experience pills with a level-up", nullptr, "ItemUseHandelr", withItem(1001, 3),
                        with(grant(0, 0, {{1001, -3}}), 10, 5, 1)});
        // Level 9 to 10 from a won stage's scripted level.
        msg::VossaC2SProto r;
        r.copy = msg::CopyC2S{.xid = 1010};
        list.push_back({"stage won with a scripted level", [](PlayerState& p) { p.levelOnWin = 10; },
                        "ChallengeCopyHandler", r, with(grant(200), -6 + 10, 5, 1)});
    }
    {
        // Five courage for the first purchase's 20 cash.
        list.push_back({"courage bought",
                        [](PlayerState& p) { p.user.currentYongqi = 7; },
                        "BuYongqiHandler",
                        {},
                        with(grant(0, -20), 0, 5)});
        // Item 4003 sold at its 400 copper.
        list.push_back({"item sold",
                        [](PlayerState& p) {
                            p.items.push_back(msg::ItemS2C{});
                            p.items.back().xid = 4003;
                            p.items.back().num = 2;
                        },
                        "ItemSellHandler", withItem(4003, 1), grant(400, 0, {{4003, -1}})});
    }
    {
        // The reward mail: 5000 copper, 50 cash, two pills, a meteor iron and card 102.
        msg::VossaC2SProto r;
        r.mailHandle = msg::MailHandleC2S{};
        r.mailHandle->mailId = 10;
        list.push_back({"reward mail", &devserver::addMailChapterState, "HandleMailHandler", r,
                        grant(5000, 50, {{1001, 2}, {4003, 1}}, {{102, 1}})});
        // Login day 2: 2000 copper, 20 cash, two stamina potions.
        msg::VossaC2SProto day;
        day.libao = msg::LibaoC2S{};
        day.libao->dengluId = 2;
        list.push_back({"login bundle", &devserver::addRewardsChapterState, "DengluLibaoHandler", day,
                        grant(2000, 20, {{1002, 2}})});
        // The arena's chest of rank 120's band (up to 500): 8333 copper, 333 prestige, three pills.
        list.push_back({"arena chest",
                        &devserver::addArenaChapterState,
                        "GetBoxLeitaiHandler",
                        {},
                        with(grant(8333, 0, {{1001, 3}}), 0, 0, 0, 333)});
    }
    {
        // VIP 2's daily reward: 10000 copper and two stamina potions.
        list.push_back({"VIP reward",
                        &devserver::addChongzhiChapterState,
                        "GetVipRewardHandler",
                        {},
                        grant(10000, 0, {{1002, 2}})});
        // Gift pack 4 at 1000 recharged: 100000 copper, 100 cash and card 201.
        msg::VossaC2SProto r;
        r.libao.emplace().chongzhiId = 4;
        list.push_back({"recharge gift pack",
                        [](PlayerState& p) {
                            devserver::addChongzhiChapterState(p);
                            p.rechargedCash = 1000;
                        },
                        "ChongzhiLibaoHandler", r, grant(100000, 100, {}, {{201, 1}})});
    }
    {
        // The level race's tier 3 (level 30): 15 experience pills and three potions.
        msg::VossaC2SProto level;
        level.yunying.emplace().lvHuodongRewardId = 3;
        list.push_back({"level race tier", &devserver::addEventTiersChapterState, "OpenServerLvHandler",
                        level, grant(0, 0, {{1001, 15}, {1002, 3}})});
        // The recharge event's tier 3 (1000 recharged since it began): items and card 202.
        msg::VossaC2SProto pay;
        pay.yunying.emplace().payHuodongRewardId = 3;
        list.push_back({"recharge event tier",
                        [](PlayerState& p) {
                            devserver::addEventTiersChapterState(p);
                            p.events.huodongdetail.chongzhiCur = 1400;
                        },
                        "OpenServerPayHandler", pay,
                        grant(0, 0, {{1005, 2}, {1004, 5}, {1006, 2}}, {{202, 1}})});
        // The merchant in town with `num` of the item.
        const auto merchantHolding = [](std::int32_t item, std::int32_t num) {
            return [item, num](PlayerState& p) {
                devserver::addMerchantChapterState(p);
                devserver::itemRecord(p, item).num = num;
            };
        };
        // The merchant fills item 5001 up from 4 to 10 at 5 cash each.
        msg::VossaC2SProto supply;
        supply.yunying.emplace().collectId = 1;
        list.push_back({"merchant fill-up", merchantHolding(5001, 4), "CollectSupplyHandler", supply,
                        grant(0, -30, {{5001, 6}})});
        // Twenty of item 5002 exchanged for card 202.
        msg::VossaC2SProto exchange;
        exchange.yunying.emplace().collectId = 2;
        list.push_back({"merchant exchange", merchantHolding(5002, 20), "CollectExchangeHandler", exchange,
                        grant(0, 0, {{5002, -20}}, {{202, 1}})});
    }
    {
        // The scratch's fixed prizes 1, 3 and 5 for its 20 cash: 100 cash,
        // three experience pills and card 301.
        list.push_back({"scratch card",
                        &devserver::addEventGamesChapterState,
                        "GuagualeRewardHandler",
                        {},
                        grant(0, 80, {{1001, 3}}, {{301, 1}})});
        // The bet's first row: 50 cash staked, the fixed 123 won.
        list.push_back(
            {"bet", &devserver::addEventGamesChapterState, "CaishenRewardhandler", {}, grant(0, 73)});
        // The wheel's free first spin on its prestige row: 500 prestige.
        list.push_back({"wheel prestige",
                        [](PlayerState& p) {
                            devserver::addEventGamesChapterState(p);
                            p.events.games.fixedWheelPrize = 9;
                        },
                        "ZhuanpanHandler",
                        {},
                        with(grant(0), 0, 0, 0, 500)});
    }
    {
        // The comrade 20015's level milestone 4: 200 cash, 20000 copper and items.
        msg::VossaC2SProto r;
        msg::PromoterRewardC2S& claim = r.promoterReward.emplace();
        claim.rewardType = 1;
        claim.rewardXid = 4;
        claim.rewardPromoterUserid = 20015;
        list.push_back({"recruitment milestone", nullptr, "GetPromoterRewardHandler", r,
                        grant(20000, 200, {{1001, 3}, {1002, 6}, {1005, 1}})});
    }
    {
        // Prestige goods 3: card 201 for 20000 prestige.
        msg::VossaC2SProto r;
        r.shengwang.emplace().buyXid = 3;
        list.push_back({"prestige goods", [](PlayerState& p) { p.user.userShengwang = 25000; },
                        "ShengwangBuyHandler", r, with(grant(0, 0, {}, {{201, 1}}), 0, 0, 0, -20000)});
    }
    {
        // Ten fragments 3203 composed into card 301.
        list.push_back({"furnace compose", &devserver::addFurnaceChapterState, "CardComposeHandler",
                        withItem(3203, 1), grant(0, 0, {{3203, -10}}, {{301, 1}})});
    }
    return list;
}

// The opponent of the arena list's first row, challenged as the client does.
void aimAtFirstOpponent(const msg::VossaS2CProto& list, msg::VossaC2SProto& request) {
    ASSERT_TRUE(list.leitaipersions);
    ASSERT_FALSE(list.leitaipersions->empty());
    request.leitai->userId = list.leitaipersions->front().uid.value();
    request.leitai->rank = list.leitaipersions->front().userRank.value();
}

TEST(GrantsTest, EveryGrantingReplyCarriesWhatItAnnouncesInItsOwnParts) {
    for (Case c : cases()) {
        SCOPED_TRACE(c.name);
        PlayerState player = devserver::defaultPlayer();
        player.cardcounts.push_back(msg::CardcountS2C{});
        player.cardcounts.back().xid = 102;
        if (c.setup) c.setup(player);
        const GameServer game(player);
        const msg::VossaS2CProto start = ask(game, "GetUserInitHandler");
        if (!c.before.empty()) aimAtFirstOpponent(ask(game, c.before), c.request);
        const msg::VossaS2CProto reply = ask(game, c.handler, c.request);
        ASSERT_EQ(reply.retCode, 1);
        const msg::VossaS2CProto after = ask(game, "GetUserInitHandler");
        const msg::UserS2C& was = *start.user;
        const msg::UserS2C& now = *after.user;

        const auto expectField = [&](const char* field, auto member, std::int64_t change) {
            SCOPED_TRACE(field);
            EXPECT_EQ(std::int64_t{(now.*member).value()}, std::int64_t{(was.*member).value()} + change);
            if (change == 0) return;
            ASSERT_TRUE(reply.user);
            ASSERT_TRUE((*reply.user.*member).has()) << "the reply's player part lacks it";
            EXPECT_EQ((*reply.user.*member).value(), (now.*member).value());
        };
        expectField("copper", &msg::UserS2C::userMoney, c.grant.money);
        expectField("cash", &msg::UserS2C::userCash, c.grant.cash);
        expectField("stamina", &msg::UserS2C::currentTili, c.grant.tili);
        expectField("courage", &msg::UserS2C::currentYongqi, c.grant.yongqi);
        expectField("prestige", &msg::UserS2C::userShengwang, c.grant.shengwang);
        expectField("level", &msg::UserS2C::userLevel, c.grant.levels);
        if (now.userExp.value() != was.userExp.value() || c.grant.levels != 0) {
            ASSERT_TRUE(reply.user && reply.user->userExp.has()) << "experience changed without its field";
            EXPECT_EQ(reply.user->userExp.value(), now.userExp.value());
            EXPECT_EQ(reply.user->userLevel.value(), now.userLevel.value());
        }
        for (const auto& [xid, change] : c.grant.items) {
            SCOPED_TRACE("item " + std::to_string(xid));
            const std::int32_t held = itemCount(*after.items, xid);
            EXPECT_EQ(held, itemCount(*start.items, xid) + change);
            ASSERT_TRUE(reply.items) << "the reply lists no item";
            EXPECT_EQ(itemCount(*reply.items, xid), held);
        }
        for (const auto& [kind, change] : c.grant.cards) {
            SCOPED_TRACE("card " + std::to_string(kind));
            EXPECT_EQ(cardCount(*after.cards, kind), cardCount(*start.cards, kind) + change);
            ASSERT_TRUE(reply.cards) << "the reply lists no card";
            EXPECT_EQ(cardCount(*reply.cards, kind), change);
        }
    }
}

TEST(GrantsTest, ExperienceRaisesEveryLevelItCoversWithItsGifts) {
    PlayerState player = devserver::defaultPlayer();
    player.user.userLevel = 1;
    player.user.userExp = 50;
    player.user.currentTili = 80;
    player.user.currentYongqi = 3;
    msg::VossaS2CProto reply;
    // Level 1 leaves at 100, level 2 at 400: 50 + 460 reaches level 3 with 10 left.
    devserver::grantExp(player, 460, reply);
    EXPECT_EQ(player.user.userLevel.value(), 3);
    EXPECT_EQ(player.user.userExp.value(), 10);
    EXPECT_EQ(player.user.currentTili.value(), 80 + 2 * devserver::levelUpTili());
    EXPECT_EQ(player.user.currentYongqi.value(), 3 + 2 * devserver::levelUpYongqi());
    ASSERT_TRUE(reply.user);
    EXPECT_EQ(reply.user->currentTili.value(), player.user.currentTili.value());

    // A scripted level at or below the player's gives nothing.
    msg::VossaS2CProto same;
    devserver::raiseLevel(player, 2, same);
    EXPECT_EQ(player.user.userLevel.value(), 3);
    EXPECT_EQ(player.user.currentTili.value(), 80 + 2 * devserver::levelUpTili());
}

}  // namespace
