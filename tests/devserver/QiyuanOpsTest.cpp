// The devserver's wishes: the record of the slots, a fragment pinned only in
// an open slot and only once, wishes that spend their stones and give each
// hit slot's fragment to the bag, and each refusal with its client code.
#include "devserver/QiyuanOps.h"

#include "devserver/GameServer.h"
#include "devserver/PlayerState.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "proto/Codec.h"

namespace {

msg::VossaS2CProto send(const devserver::GameServer& game, const std::string& handler,
                        std::optional<msg::QiyuanC2S> part = std::nullopt) {
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = handler;
    request.authkey = "key";
    request.qiyuan = part;
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

msg::QiyuanC2S pin(std::int32_t slot, std::int32_t item) {
    msg::QiyuanC2S p;
    p.posXid = slot;
    p.sthXid = item;
    return p;
}

std::vector<std::int32_t> ints(const std::optional<std::string>& text) {
    return nlohmann::json::parse(text.value_or("[]")).get<std::vector<std::int32_t>>();
}

std::map<std::int32_t, std::int32_t> bag(const msg::VossaS2CProto& reply) {
    std::map<std::int32_t, std::int32_t> counts;
    if (reply.items)
        for (const auto& i : *reply.items) counts[i.xid.value()] = i.num.value();
    return counts;
}

// VIP 2, slot 1 holding 3201, slot 2 holding 3202, stones as given.
devserver::PlayerState wishPlayer(std::int32_t stones) {
    devserver::PlayerState player = devserver::defaultPlayer();
    player.user.vipLevel = 2;
    msg::ItemS2C stone;
    stone.xid = 1006;
    stone.num = stones;
    player.items = {stone};
    player.qiyuanStats = {3201, 3202, 0, 0, 0, 0, 0, 0, 0, 0};
    return player;
}

TEST(QiyuanOpsTest, TheRecordAndPinningAFragment) {
    const devserver::GameServer game(wishPlayer(0));
    const auto info = send(game, "GetQiyuanInfoHandler");
    ASSERT_TRUE(info.qiyuan);
    EXPECT_EQ(info.qiyuan->qiyuanStats.value_or(""), "[3201,3202,0,0,0,0,0,0,0,0]");
    EXPECT_FALSE(info.qiyuan->selectPosids);
    struct Case {
        const char* what;
        std::int32_t slot, item, code;
    };
    for (const Case& c :
         std::vector<Case>{{"a slot from VIP 4", 4, 3203, devserver::kQiyuanVipClosedCode},
                           {"a slot never open", 5, 3203, devserver::kQiyuanSlotCode},
                           {"no such slot", 11, 3203, devserver::kQiyuanSlotCode},
                           {"an item that is no fragment", 3, 1006, devserver::kQiyuanFragmentCode},
                           {"a fragment pinned already", 3, 3201, devserver::kQiyuanFragmentCode}})
        EXPECT_EQ(send(game, "SetQiyuanInfoHandler", pin(c.slot, c.item)).retCode, c.code) << c.what;
    // A filled open slot takes another fragment.
    const auto placed = send(game, "SetQiyuanInfoHandler", pin(2, 3203));
    ASSERT_EQ(placed.retCode, 1);
    EXPECT_EQ(placed.qiyuan->qiyuanStats.value_or(""), "[3201,3203,0,0,0,0,0,0,0,0]");
}

TEST(QiyuanOpsTest, WishesSpendStonesAndGiveTheHitSlotsFragments) {
    const devserver::GameServer game(wishPlayer(6));
    const auto once = send(game, "GoQiyuanHandler");
    ASSERT_EQ(once.retCode, 1);
    const auto hit = ints(once.qiyuan->selectPosids);
    ASSERT_EQ(hit.size(), 1u);
    const auto won = ints(once.qiyuan->selectSuipians);
    EXPECT_EQ(bag(once)[1006], 5);
    const std::map<std::int32_t, std::int32_t> pinned = {{1, 3201}, {2, 3202}};
    EXPECT_EQ(won, pinned.count(hit[0]) ? std::vector<std::int32_t>{pinned.at(hit[0])}
                                        : std::vector<std::int32_t>{});
    const auto five = send(game, "GoBatchQiyuanHandler");
    ASSERT_EQ(five.retCode, 1);
    const auto hits = ints(five.qiyuan->selectPosids);
    ASSERT_EQ(hits.size(), 5u);
    std::vector<std::int32_t> expected;
    for (std::int32_t slot : hits) {
        // VIP 2 opens slots 1, 2, 3, 6 and 7.
        EXPECT_TRUE((std::set<std::int32_t>{1, 2, 3, 6, 7}).count(slot)) << slot;
        if (pinned.count(slot)) expected.push_back(pinned.at(slot));
    }
    EXPECT_EQ(ints(five.qiyuan->selectSuipians), expected);
    EXPECT_EQ(bag(five)[1006], 0);
    EXPECT_EQ(send(game, "GoQiyuanHandler").retCode, devserver::kQiyuanStonesShortCode);
}

TEST(QiyuanOpsTest, TheInitReplyCarriesNoWishRecord) {
    const devserver::GameServer game(wishPlayer(1));
    EXPECT_FALSE(send(game, "GetUserInitHandler").qiyuan);
}

}  // namespace
