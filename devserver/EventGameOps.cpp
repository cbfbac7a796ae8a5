// The event games of the devserver's game server: the scratch card, the
// bet, the card flip (one slot or every remaining one) and the wheel. Each
// refuses outside its event's period, when used up and when short of cash,
// and answers with the progress record and the player's purse.
#include <algorithm>

#include "devserver/EventOps.h"
#include "devserver/GameServer.h"
#include "devserver/Grants.h"

namespace devserver {

namespace {

// Builds the bracketed list text that the detail record carries as a string: 1, 3 and 5 give
// "[1,3,5]", and an empty vector gives "[]", so a reader gets a list in either case.
std::string jsonInts(const std::vector<std::int32_t>& ids) {
    std::string text = "[";
    for (std::size_t i = 0; i < ids.size(); ++i) text += (i ? "," : "") + std::to_string(ids[i]);
    return text + "]";
}

// The cast drops the fraction. std::to_string on the double itself would write 101 as
// "101.000000".
std::string numberText(double value) {
    return std::to_string(static_cast<long long>(value));
}

bool running(const PlayerState& player, std::int32_t event) {
    const auto& ids = player.events.runningEvents;
    return std::find(ids.begin(), ids.end(), event) != ids.end();
}

// Returns false so that pay can set the code and report failure in one statement; the handlers
// discard the value and return.
bool refuse(msg::VossaS2CProto& reply, std::int32_t code) {
    reply.retCode = code;
    return false;
}

// Takes the cash, or refuses.
bool pay(PlayerState& player, std::int32_t price, msg::VossaS2CProto& reply) {
    // The check comes before any change, so a refused player keeps the whole purse. Holding
    // exactly the price is enough.
    if (player.user.userCash.value() < price) return refuse(reply, kEventGameCashCode);
    // With the price held at 0 or above, a negative one takes nothing instead of adding cash.
    player.user.userCash = player.user.userCash.value() - std::max(0, price);
    return true;
}

// A prize row into the purse, the bag, the cards, the skills, the stable or
// the equipment; kinds the stand-in keeps no count of are not given.
void grant(PlayerState& player, const EventPrizeRow& row, msg::VossaS2CProto& reply) {
    // The first match wins, cash before copper: a row with both amounts above 0 gives its cash
    // alone. Goods are reached when neither the amounts nor the type name a currency.
    if (row.cash > 0 || row.rewardType == "cash")
        grantCash(player, row.cash, reply);
    else if (row.money > 0 || row.rewardType == "money")
        grantMoney(player, row.money, reply);
    else
        grantGoods(player, row.rewardType, row.itemId, row.itemNum, reply);
}

// The pointer refers into the given vector, so it holds until that vector is changed. An id
// without a row gives nullptr, which callers test before granting.
const EventPrizeRow* rowOf(const std::vector<EventPrizeRow>& rows, std::int32_t id) {
    const auto it =
        std::find_if(rows.begin(), rows.end(), [id](const EventPrizeRow& r) { return r.id == id; });
    return it == rows.end() ? nullptr : &*it;
}

// The last step of a successful game. It rebuilds the derived fields before copying the record,
// and sends the purse as totals rather than differences, so the price and the prizes must already
// be applied.
void answer(PlayerState& player, msg::VossaS2CProto& reply) {
    syncEventGames(player.events);
    reply.huodongdetail = player.events.huodongdetail;
    msg::UserS2C& user = replyUser(reply);
    user.userCash = player.user.userCash;
    user.userMoney = player.user.userMoney;
    user.currentTili = player.user.currentTili;
    user.currentYongqi = player.user.currentYongqi;
}

// Prize rows drawn by their weights from the rows on offer.
std::vector<std::int32_t> drawScratch(EventState& events) {
    EventGameRules& games = events.games;
    // Scripted prizes are returned as they are, whatever is on offer, and the random source does
    // not advance.
    if (!games.fixedScratchPrizes.empty()) return games.fixedScratchPrizes;
    std::vector<std::int32_t> ids;
    std::vector<double> weights;
    for (const std::int32_t id : games.guagualeOffered)
        if (const EventPrizeRow* row = rowOf(games.guagualeRows, id); row && row->dropWeight > 0) {
            // Both lists grow together, so an index drawn from the weights also finds its id.
            // Offered ids without a row or without a positive weight are left out.
            ids.push_back(id);
            weights.push_back(row->dropWeight);
        }
    std::vector<std::int32_t> won;
    // An empty distribution would still yield index 0, which ids does not have.
    if (ids.empty()) return won;
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    // Each draw is made from the full list, so one id can win several times. Weights 1 and 3 give
    // their rows a quarter and three quarters of the draws.
    for (std::int32_t i = 0; i < games.guagualePrizes; ++i) won.push_back(ids[pick(games.random)]);
    return won;
}

void guaguale(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    EventState& events = player.events;
    EventGameRules& games = events.games;
    if (!running(player, kGuagualeEvent)) return void(refuse(reply, kEventGameInvalidCode));
    const std::int32_t used = events.huodongdetail.guagualeCount.value();
    if (used >= games.guagualeAllowed) return void(refuse(reply, kEventGameUsedUpCode));
    if (!pay(player, games.guagualeCostCash, reply)) return;
    // The draw follows the payment, so a refused request neither advances the random source nor
    // uses up a try. An id that won twice is granted twice.
    const std::vector<std::int32_t> won = drawScratch(events);
    for (const std::int32_t id : won)
        if (const EventPrizeRow* row = rowOf(games.guagualeRows, id)) grant(player, *row, reply);
    events.huodongdetail.guagualeCount = used + 1;
    events.huodongdetail.guagualeReward = jsonInts(won);
    answer(player, reply);
}

void caishen(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    EventState& events = player.events;
    EventGameRules& games = events.games;
    if (!running(player, kLabaEvent)) return void(refuse(reply, kEventGameInvalidCode));
    // The count of bets made is also the index of the next row: 0 plays the first row, and with
    // three rows a fourth bet is refused as used up.
    const std::int32_t made = events.huodongdetail.labaTimes.value();
    if (made < 0 || made >= static_cast<std::int32_t>(games.betRows.size()))
        return void(refuse(reply, kEventGameUsedUpCode));
    const BetRow& bet = games.betRows[static_cast<std::size_t>(made)];
    // The stake is taken before the win is added, so a player must hold it in full; the coming win
    // cannot pay for it.
    if (!pay(player, bet.costCash, reply)) return;
    // The lowest win stands when no win is scripted and the maximum is not above the minimum,
    // since the distribution needs an ordered range.
    std::int32_t win = bet.rewardMin;
    if (games.fixedBetWin)
        win = *games.fixedBetWin;
    else if (bet.rewardMax > bet.rewardMin)
        win = std::uniform_int_distribution<std::int32_t>(bet.rewardMin, bet.rewardMax)(games.random);
    grantCash(player, win, reply);
    events.huodongdetail.labaTimes = made + 1;
    events.huodongdetail.labaRewardsCash = win;
    answer(player, reply);
}

// The slot takes one of the undrawn cards (its own or another undrawn
// slot's, which then holds this slot's) and gives it.
void drawSlot(PlayerState& player, std::size_t slot, msg::VossaS2CProto& reply) {
    // The caller must pass an undrawn slot (cid 0 or below). That keeps the undrawn list from
    // being empty, where size() - 1 would wrap round.
    auto& slots = player.events.games.choukaSlots;
    std::vector<std::size_t> undrawn;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].cid <= 0) undrawn.push_back(i);
    const std::size_t other = undrawn[std::uniform_int_distribution<std::size_t>(
        0, undrawn.size() - 1)(player.events.games.random)];
    // Swapping keeps each remaining card in play exactly once. If slot 0 holds 101 and the pick is
    // slot 2 with 301, slot 0 gives 301 and slot 2 keeps 101 for later. Picking itself changes
    // nothing.
    std::swap(slots[slot].xid, slots[other].xid);
    grantCard(player, slots[slot].xid, reply);
    // Reads the id of the last card in the list, so it must directly follow the grant. Storing it
    // also marks the slot as drawn.
    slots[slot].cid = player.cards.back().id.value().toNumber();
}

void chouka(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    EventGameRules& games = player.events.games;
    if (!running(player, kChoukaEvent)) return void(refuse(reply, kEventGameInvalidCode));
    // The request counts slots from 1. A request without its yunying part becomes 0 and is refused
    // like any other number out of range.
    const std::int32_t order = request.yunying ? request.yunying->choukaHuodongOrder.value() : 0;
    if (order < 1 || order > static_cast<std::int32_t>(games.choukaSlots.size()) ||
        games.choukaSlots[static_cast<std::size_t>(order - 1)].cid > 0)
        return void(refuse(reply, kEventGameInvalidCode));
    if (!pay(player, games.choukaCost, reply)) return;
    drawSlot(player, static_cast<std::size_t>(order - 1), reply);
    answer(player, reply);
}

void choukaAll(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    EventGameRules& games = player.events.games;
    if (!running(player, kChoukaEvent)) return void(refuse(reply, kEventGameInvalidCode));
    const bool left = std::any_of(games.choukaSlots.begin(), games.choukaSlots.end(),
                                  [](const EventGameRules::ChoukaSlot& s) { return s.cid <= 0; });
    if (!left) return void(refuse(reply, kEventGameUsedUpCode));
    // One price covers all remaining slots, whether one or six are left.
    if (!pay(player, games.choukaAllCost, reply)) return;
    // A swap moves cards between undrawn slots without marking the other one drawn, so the loop
    // still reaches it and gives every remaining card once.
    for (std::size_t i = 0; i < games.choukaSlots.size(); ++i)
        if (games.choukaSlots[i].cid <= 0) drawSlot(player, i, reply);
    answer(player, reply);
}

void zhuanpan(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    EventState& events = player.events;
    EventGameRules& games = events.games;
    if (!running(player, kZhuanpanEvent)) return void(refuse(reply, kEventGameInvalidCode));
    // The price comes from the record, not the rules: it starts at 0, so the first spin is free,
    // and a finished spin sets it to zhuanpanPrice.
    if (!pay(player, events.huodongdetail.zhuanpanCost.value(), reply)) return;
    const std::int32_t won = games.fixedWheelPrize
                                 ? *games.fixedWheelPrize
                                 : std::uniform_int_distribution<std::int32_t>(1, 10)(games.random);
    // A number without a row grants nothing, yet it is still reported as the result and the spin
    // counts.
    if (const EventPrizeRow* row = rowOf(games.zhuanpanRows, won)) grant(player, *row, reply);
    events.huodongdetail.zhuanpanRewardid = won;
    events.huodongdetail.zhuanpanCost = games.zhuanpanPrice;
    answer(player, reply);
}

}  // namespace

// Copies the rules' state into the record the client receives. It must run after a change to the
// slots or prices and before the record is copied into a reply, as answer and eventList do.
void syncEventGames(EventState& events) {
    const EventGameRules& games = events.games;
    msg::HuodongdetailS2C& detail = events.huodongdetail;
    detail.guagualeJiangci = jsonInts(games.guagualeOffered);
    // Filled in only when absent, so the last scratch result survives later calls.
    if (!detail.guagualeReward) detail.guagualeReward = "[]";
    std::string slots = "[";
    // A slot becomes an object such as {"cid":0,"xid":101}, in slot order, so the place in the
    // list plus one is the number chouka expects.
    for (std::size_t i = 0; i < games.choukaSlots.size(); ++i)
        slots += std::string(i ? "," : "") + "{\"cid\":" + numberText(games.choukaSlots[i].cid) +
                 ",\"xid\":" + std::to_string(games.choukaSlots[i].xid) + "}";
    detail.choukaData = slots + "]";
    detail.choukaCost = games.choukaCost;
    detail.choukaAllCost = games.choukaAllCost;
}

void addEventGamesChapterState(PlayerState& player) {
    EventState& events = player.events;
    EventGameRules& games = events.games;
    // The four games alone: an earlier chapter's level race and recharge pages go off.
    events.runningEvents = {kLabaEvent, kZhuanpanEvent, kChoukaEvent, kGuagualeEvent};
    // Raises a smaller purse to 5000 and leaves a larger one alone.
    player.user.userCash = std::max(player.user.userCash.value(), 5000);
    events.huodongdetail.labaTimes = 0;
    events.huodongdetail.zhuanpanCost = 0;
    events.huodongdetail.guagualeCount = 0;
    games.choukaSlots = {{101, 0}, {201, 0}, {301, 0}, {401, 0}, {501, 0}, {601, 0}};
    // These fixed results bypass the random source for the bet, the wheel and the scratch card, so
    // they repeat from run to run. The card flip stays drawn from the source.
    games.fixedBetWin = 123;
    games.fixedWheelPrize = 5;
    games.fixedScratchPrizes = {1, 3, 5};
    syncEventGames(events);
}

void addEventGameOps(GameServer& server) {
    server.setOp("GuagualeRewardHandler", guaguale);
    server.setOp("CaishenRewardhandler", caishen);
    server.setOp("ChoukaHandler", chouka);
    server.setOp("ChoukaAllHandler", choukaAll);
    server.setOp("ZhuanpanHandler", zhuanpan);
}

}  // namespace devserver
