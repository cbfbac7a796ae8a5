/*
 * Deals cards from two pools and answers the six draw requests. The open audition shows a batch of
 * six to pick one card from, while the premium draw deals its card at once and counts towards a
 * guaranteed one. A handler that refuses sets retCode and returns before it charges or grants
 * anything; otherwise it changes the player's draw record and copies it into the reply through
 * answer. Handlers that depend on time read it from the reply's time stamp, so that must be set
 * before they run.
 */
#include "devserver/XuanxiuOps.h"

#include <algorithm>
#include <string>

#include "devserver/GameServer.h"
#include "devserver/Grants.h"

namespace devserver {

namespace {

std::uint64_t nowOf(const msg::VossaS2CProto& reply) {
    return reply.timeStamp.value();
}

// The record keeps card lists as JSON text: the ids 102 and 403 become "[102,403]", and no ids
// become "[]". The choose handler reads a batch back from this form.
std::string jsonList(const std::vector<std::int32_t>& ids) {
    std::string text = "[";
    for (std::size_t i = 0; i < ids.size(); ++i) text += (i ? "," : "") + std::to_string(ids[i]);
    return text + "]";
}

// Draws with replacement, so one id can come up several times in a batch. The pool must not be
// empty, since the highest index is its size less one: 8 cards give indexes 0 to 7. Each draw
// advances the player's own seeded source, so adding or dropping a draw changes the cards that
// follow.
std::vector<std::int32_t> dealt(XuanxiuState& draw, const std::vector<std::int32_t>& pool, std::size_t n) {
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    std::vector<std::int32_t> cards;
    for (std::size_t i = 0; i < n; ++i) cards.push_back(pool[pick(draw.xuanxiuRandom)]);
    return cards;
}

// Cards with a negative modifyType do not count towards the capacity.
std::int32_t liveCards(const PlayerState& player) {
    return static_cast<std::int32_t>(std::count_if(player.cards.begin(), player.cards.end(),
                                                   [](const auto& c) { return c.modifyType.value() >= 0; }));
}

// The pick is cleared together with the cards: a chosen index left from the old batch would make
// the new one count as picked already.
void newBatch(XuanxiuState& draw) {
    draw.newxuanxiu.haixuanCards = jsonList(dealt(draw, draw.haixuanPool, 6));
    draw.newxuanxiu.haixuanChosenid = -1;
}

// A picked batch whose free time has come is replaced before any answer.
void renew(XuanxiuState& draw, std::uint64_t now) {
    // The pick is tested first, so a batch without one stays however old its fresh time is. The
    // default record relies on this, as its fresh time is 0.
    if (draw.newxuanxiu.haixuanChosenid.value() >= 0 &&
        draw.newxuanxiu.haixuanFreshTime.value().value() <= now)
        newBatch(draw);
}

// With money set, the reply also carries the balances after the charge. It must run after the
// handler's last change, because the record is copied.
void answer(PlayerState& player, msg::VossaS2CProto& reply, bool money) {
    reply.newxuanxiu = player.newxuanxiu;
    if (!money) return;
    msg::UserS2C& user = reply.user.emplace();
    user.userMoney = player.user.userMoney;
    user.userCash = player.user.userCash;
}

// Returns false so that a check can end in it, as roomFor does; handlers that return nothing
// discard the value.
bool refuse(msg::VossaS2CProto& reply, std::int32_t code) {
    reply.retCode = code;
    return false;
}

bool roomFor(const PlayerState& player, msg::VossaS2CProto& reply) {
    return liveCards(player) < player.xuanxiuCardCapacity || refuse(reply, kXuanxiuCapacityCode);
}

void init(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    renew(player, nowOf(reply));
    answer(player, reply, false);
}

void choose(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    XuanxiuState& draw = player;
    // Runs before the checks so that a due batch can be picked from in the same request. With the
    // period of 600000 ms, a pick at 1000000 lets a request at 1600000 choose from a new batch.
    renew(draw, nowOf(reply));
    // A request without its draw part gets -1, which the range check below refuses.
    const std::int32_t index = request.xuanxiu ? request.xuanxiu->choosenId.value() : -1;
    if (index < 0 || index > 5) return void(refuse(reply, kXuanxiuIndexCode));
    if (draw.newxuanxiu.haixuanChosenid.value() >= 0) return void(refuse(reply, kXuanxiuRepeatedCode));
    if (!roomFor(player, reply)) return;
    // The card of the batch shown at that place: the batch stays until it is changed.
    const std::vector<std::int32_t> batch = idsOfList(draw.newxuanxiu.haixuanCards.value_or("[]"));
    // Guards the indexing below: the index was checked against 0 to 5, so the list must hold
    // exactly six cards.
    if (batch.size() != 6) return void(refuse(reply, kXuanxiuIndexCode));
    draw.newxuanxiu.haixuanChosenid = index;
    draw.newxuanxiu.haixuanFreshTime = proto::UInt64::fromValue(nowOf(reply) + draw.haixuanPeriodMs);
    grantCard(player, batch[static_cast<std::size_t>(index)], reply);
    answer(player, reply, false);
}

void refresh(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    XuanxiuState& draw = player;
    // Worked out in 64 bits so that a large fee per level cannot overflow. At 100 per level, a
    // level 9 player pays 900.
    const std::int64_t fee =
        static_cast<std::int64_t>(draw.haixuanFeePerLevel) * player.user.userLevel.value();
    if (player.user.userMoney.value() < fee) return void(refuse(reply, kXuanxiuCopperShortCode));
    // The fee is no more than the balance here, so the balance cannot fall below zero.
    player.user.userMoney = static_cast<std::int32_t>(player.user.userMoney.value() - fee);
    newBatch(draw);
    answer(player, reply, true);
}

void premium(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    XuanxiuState& draw = player;
    if (!roomFor(player, reply)) return;
    const std::uint64_t now = nowOf(reply);
    const std::uint64_t freshTime = draw.newxuanxiu.jingxuanFreshTime.value().value();
    // A fresh time of 0 means no free draw was taken yet. When the draw is free, useCash is not
    // looked at and nothing is charged.
    const bool free = freshTime == 0 || freshTime <= now;
    const std::int32_t useCash = request.xuanxiu ? request.xuanxiu->useCash.value() : 0;
    if (!free) {
        if (useCash == 0) return void(refuse(reply, kXuanxiuNotDueCode));
        const std::int32_t price = draw.newxuanxiu.jingxuanCost.value();
        if (player.user.userCash.value() < price) return void(refuse(reply, kXuanxiuCashShortCode));
        player.user.userCash = player.user.userCash.value() - price;
    } else {
        // The next free draw is counted from this one, not from when it fell due. A paid draw
        // leaves the time alone, so buying does not put off the free draw.
        draw.newxuanxiu.jingxuanFreshTime = proto::UInt64::fromValue(now + draw.jingxuanPeriodMs);
    }
    const std::int32_t count = draw.newxuanxiu.jingxuanCount.value();
    // Free and paid draws both count. With a pity count of 10, nine draws from the pool take the
    // count from 0 to 9, and the tenth gives the guaranteed card and starts again at 0.
    if (count + 1 >= draw.jingxuanPityCount) {
        draw.newxuanxiu.jingxuanCount = 0;
        grantCard(player, draw.jingxuanPityCard, reply);
    } else {
        draw.newxuanxiu.jingxuanCount = count + 1;
        grantCard(player, dealt(draw, draw.jingxuanPool, 1).front(), reply);
    }
    // Must follow the grant, as it reads the card last added to the reply.
    draw.newxuanxiu.jingxuanXid = reply.cards->back().xid;
    answer(player, reply, !free);
}

void haixuanTen(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    XuanxiuState& draw = player;
    const std::int32_t price = draw.newxuanxiu.haixuanLianxuanCost.value();
    if (player.user.userMoney.value() < price) return void(refuse(reply, kXuanxiuCopperShortCode));
    if (!roomFor(player, reply)) return;
    // Charged only after both checks, so a refusal leaves the balance as it was.
    player.user.userMoney = player.user.userMoney.value() - price;
    const auto cards = dealt(draw, draw.haixuanPool, 10);
    for (const auto kind : cards) grantCard(player, kind, reply);
    draw.newxuanxiu.haixuanShilian = jsonList(cards);
    answer(player, reply, true);
}

void jingxuanTen(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    XuanxiuState& draw = player;
    const std::int32_t price = draw.newxuanxiu.jingxuanShilianCost.value();
    if (player.user.userCash.value() < price) return void(refuse(reply, kXuanxiuCashShortCode));
    if (!roomFor(player, reply)) return;
    player.user.userCash = player.user.userCash.value() - price;
    auto cards = dealt(draw, draw.jingxuanPool, 10);
    // The guaranteed card takes the place of the tenth dealt one, so a set of ten holds it at
    // least once. The single draw's count is not touched here.
    cards.back() = draw.jingxuanPityCard;
    for (const auto kind : cards) grantCard(player, kind, reply);
    draw.newxuanxiu.jingxuanShilian = jsonList(cards);
    draw.newxuanxiu.jingxuanShilianCount = draw.newxuanxiu.jingxuanShilianCount.value() + 1;
    answer(player, reply, true);
}

}  // namespace

msg::NewxuanxiuS2C defaultXuanxiuRecord() {
    msg::NewxuanxiuS2C r;
    r.haixuanFreshTime = proto::UInt64::fromValue(0);
    r.jingxuanFreshTime = proto::UInt64::fromValue(0);
    r.haixuanCards = "[101,201,301,401,501,601]";
    // -1 marks the batch as not picked; 0 would already mean its first card.
    r.haixuanChosenid = -1;
    r.haixuanLianxuanCost = 9000;
    r.haixuanShilian = "[]";
    r.jingxuanShilian = "[]";
    r.jingxuanShilianCount = 0;
    r.jingxuanShilianCost = 2800;
    r.jingxuanCost = 280;
    r.jingxuanXid = 0;
    r.jingxuanCount = 0;
    return r;
}

void addXuanxiuOps(GameServer& server) {
    server.setOp("XuanxiuInitHandler_V2", init);
    server.setOp("HaixuanChooseHandler_V2", choose);
    server.setOp("HaixuanRefreshHandler_V2", refresh);
    server.setOp("JingxuanChooseHandler_V2", premium);
    server.setOp("HaixuanBatchChooseHandler_V2", haixuanTen);
    server.setOp("JingxuanBatchChooseHandler_V2", jingxuanTen);
}

}  // namespace devserver
