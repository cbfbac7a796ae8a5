/*
 * Sells goods from several counters: a rotating offer, a market of single items, a timed group
 * offer, a points shop, and chests opened with keys. Each handler looks up the requested row in
 * the rules held by the player, runs its refusals, and only then takes the price and grants the
 * goods, so a refused request costs nothing. The rotating offer and the group offer also keep
 * state in the player, renewed when a fetch finds their time has passed. Handlers that deal in
 * time read it from reply.timeStamp, which must be set before they run. The rules come from XML
 * tables parsed once and handed out as copies.
 */
#include "devserver/ShopOps.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/CardRules.h"
#include "devserver/DevData.h"
#include "devserver/DevServer.h"
#include "devserver/GameServer.h"
#include "devserver/Grants.h"
#include "devserver/ItemOps.h"
#include "devserver/LianhuaOps.h"

namespace devserver {

namespace {

// The pointer leads into rules.goods and is good only while that vector is left unchanged; null
// means no such id.
const ShopGoods* goodsOf(const ShopRules& rules, std::int32_t id) {
    for (const auto& g : rules.goods)
        if (g.id == id) return &g;
    return nullptr;
}

// Starts a new round: the offer is replaced and the bought list emptied together, so goods bought
// in the last round can be bought again if they are drawn anew. The next round is due one full
// period from now, not from the old due time.
void restock(PlayerState& player, std::uint64_t now) {
    msg::ShenmishangdianS2C& record = player.shenmishangdian;
    record.goumaiItems = listOfIds(nextOffer(player));
    record.buyItems = "[]";
    record.refreshTime = static_cast<double>(now + player.shopRules.periodMs);
}

void fetch(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::uint64_t now = reply.timeStamp.value();
    // The offer changes only once its time has come, so repeated fetches before that return the
    // same goods and the same bought marks.
    if (player.shenmishangdian.refreshTime.value() <= static_cast<double>(now)) restock(player, now);
    reply.shenmishangdian = player.shenmishangdian;
}

void refresh(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::int32_t cost = player.shopRules.refreshCash;
    if (player.user.userCash.value() < cost) {
        reply.retCode = kShopCashShortCode;
        return;
    }
    player.user.userCash = player.user.userCash.value() - cost;
    // A paid refresh also restarts the period, because restock sets the due time anew.
    restock(player, reply.timeStamp.value());
    reply.shenmishangdian = player.shenmishangdian;
    reply.user.emplace().userCash = player.user.userCash;
}

// The order of checks decides which refusal the player sees: not offered, already bought, too
// little currency, then no room for a card. All of them stand before the first deduction.
void buy(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::int32_t id = request.buySth && request.buySth->xid ? request.buySth->xid.value() : 0;
    const auto offered = idsOfList(player.shenmishangdian.goumaiItems.value_or("[]"));
    std::vector<std::int32_t> bought = idsOfList(player.shenmishangdian.buyItems.value_or("[]"));
    const ShopGoods* goods = goodsOf(player.shopRules, id);
    // Being in the table is not enough; the id must also be in the current offer, which holds only
    // a part of the goods.
    if (!goods || std::find(offered.begin(), offered.end(), id) == offered.end()) {
        reply.retCode = kShopNotOfferedCode;
        return;
    }
    if (std::find(bought.begin(), bought.end(), id) != bought.end()) {
        reply.retCode = kShopBoughtCode;
        return;
    }
    const bool cash = goods->priceType == "cash";
    const bool hun = goods->priceType == "hun";
    if (cash && player.user.userCash.value() < goods->price) {
        reply.retCode = kShopCashShortCode;
        return;
    }
    if (hun && player.user.userHun.value() < goods->price) {
        reply.retCode = kShopHunShortCode;
        return;
    }
    // Checked ahead of payment, since a full card store found later would leave the price already
    // taken.
    if (goods->itemType == "card" && liveCardCount(player) >= player.xuanxiuCardCapacity) {
        reply.retCode = kShopCapacityCode;
        return;
    }
    msg::UserS2C& user = replyUser(reply);
    if (cash) {
        player.user.userCash = player.user.userCash.value() - goods->price;
        user.userCash = player.user.userCash;
    }
    if (hun) {
        player.user.userHun = player.user.userHun.value() - goods->price;
        user.userHun = player.user.userHun;
    }
    grantGoods(player, goods->itemType, goods->itemId, goods->itemNum, reply);
    // The id stays in the offer and is added to the bought list, which is what refuses a second
    // purchase until the next restock.
    bought.push_back(id);
    player.shenmishangdian.buyItems = listOfIds(bought);
    reply.shenmishangdian = player.shenmishangdian;
}

// ---- the market

const msg::ItemS2C* heldRecordOf(const PlayerState& player, std::int32_t xid) {
    // Finds a record whatever its num is, so an item whose record stands at 0 still counts as held
    // here, unlike in a count test.
    for (const auto& i : player.items)
        if (i.xid.value() == xid) return &i;
    return nullptr;
}

// Takes the price in its currency ("cash" or "money"); false, with the
// refusal set, when it is short or the currency is another.
bool pay(PlayerState& player, const std::string& currency, std::int32_t price, msg::VossaS2CProto& reply,
         msg::UserS2C& user) {
    // The balance is changed in the player and the new total, not the difference, is copied to the
    // reply. Having exactly the price is enough.
    msg::UserS2C& held = player.user;
    if (currency == "cash") {
        if (held.userCash.value() < price) {
            reply.retCode = kShopCashShortCode;
            return false;
        }
        held.userCash = held.userCash.value() - price;
        user.userCash = held.userCash;
        return true;
    }
    if (currency == "money") {
        if (held.userMoney.value() < price) {
            reply.retCode = kMarketMoneyShortCode;
            return false;
        }
        held.userMoney = held.userMoney.value() - price;
        user.userMoney = held.userMoney;
        return true;
    }
    reply.retCode = kShopNotOfferedCode;
    return false;
}

bool isChestGood(const MarketRules& rules, std::int32_t xid) {
    // boxes and keys run in parallel, with the same index meaning the same grade in both.
    for (std::size_t g = 0; g < 3; ++g)
        if (rules.boxes[g] == xid || rules.keys[g] == xid) return true;
    return false;
}

void marketBuy(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const MarketRules& rules = player.marketRules;
    // Only one entry with a num of 1 is accepted, so the price below is never multiplied.
    if (request.items.size() != 1 || request.items.front().num != 1) {
        reply.retCode = kShopNotOfferedCode;
        return;
    }
    const std::int32_t xid = request.items.front().xid;
    const auto row = rules.items.find(xid);
    if (row == rules.items.end()) {
        reply.retCode = kShopNotOfferedCode;
        return;
    }
    const MarketItem& item = row->second;
    std::int32_t price = item.price;
    const auto chest = rules.chestPrices.find(xid);
    // Three ways lead to a sale: a chest price row, an ordinary buyable row of these types, or
    // being a chest or key. The chest price wins over the item's own: with 50 in the item row and
    // 80 in the chest row, 80 is charged, even if the item is not marked buyable.
    const bool shopRow =
        item.buyable == 1 && (item.type == "daoju" || item.type == "suipian" || item.type == "libao");
    if (chest != rules.chestPrices.end()) {
        price = chest->second;
    } else if (!shopRow && !isChestGood(rules, xid)) {
        reply.retCode = kShopNotOfferedCode;
        return;
    }
    // A price of 0 or less is refused instead of giving the item away.
    if (price <= 0) {
        reply.retCode = kShopNotOfferedCode;
        return;
    }
    // Only packs with a VIP limit above 0 are held to one per player, judged by whether a record
    // of the pack exists. Packs without a limit skip both tests.
    if (item.type == "libao" && item.vipLimit > 0) {
        if (player.user.vipLevel.value() < item.vipLimit) {
            reply.retCode = kMarketVipCode;
            return;
        }
        if (heldRecordOf(player, xid)) {
            reply.retCode = kShopBoughtCode;
            return;
        }
    }
    // Payment is the last step that can refuse; once it succeeds the item must be granted.
    if (!pay(player, item.priceType, price, reply, replyUser(reply))) return;
    grantItem(player, xid, 1, reply);
}

const MarketGoods* marketGoodsOf(const std::vector<MarketGoods>& goods, std::int32_t id) {
    for (const auto& g : goods)
        if (g.id == id) return &g;
    return nullptr;
}

// An index drawn by the weights (each below 0 not drawn; all 0: evenly).
std::int32_t drawIndex(const std::vector<std::int32_t>& weights, std::mt19937& source) {
    // Summed in 64 bits, since many 32-bit weights could exceed their own type.
    std::int64_t total = 0;
    std::int32_t held = 0;
    for (const std::int32_t w : weights) {
        if (w > 0) total += w;
        if (w >= 0) ++held;
    }
    // An empty list, or one with only negative weights, has nothing to draw; callers must deal
    // with the -1.
    if (held == 0) return -1;
    // With every usable weight at 0 the draw is even among them. For {0,-1,0} the pick is 0 or 1;
    // the negative entry is passed over without counting down, so 1 lands on index 2.
    if (total == 0) {
        std::uniform_int_distribution<std::int32_t> pick(0, held - 1);
        std::int32_t at = pick(source);
        for (std::size_t i = 0; i < weights.size(); ++i)
            if (weights[i] >= 0 && at-- == 0) return static_cast<std::int32_t>(i);
        return -1;
    }
    std::uniform_int_distribution<std::int64_t> pick(0, total - 1);
    // For {3,0,-1,2} the total is 5: picks 0 to 2 give index 0, and picks 3 and 4 give index 3.
    // Each step subtracts the weight it passes, and weights of 0 or less take no share.
    std::int64_t at = pick(source);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        if (at < weights[i]) return static_cast<std::int32_t>(i);
        at -= weights[i];
    }
    return -1;
}

void tuangouFetch(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::uint64_t now = reply.timeStamp.value();
    msg::TuangouS2C& offer = player.tuangou;
    const MarketRules& rules = player.marketRules;
    // With no rows in the table the old offer is sent back unchanged, which also keeps the index
    // below in range.
    if (offer.freshTime.value().value() <= now && !rules.tuangou.empty()) {
        std::vector<std::int32_t> weights;
        // Negative weights are raised to 0, so a non-empty table always yields an index; if all of
        // them were negative, the draw is even.
        for (const auto& g : rules.tuangou) weights.push_back(std::max(g.weight, 0));
        const std::int32_t at = drawIndex(weights, player.marketRandom);
        // The id numbers the round and grows with each draw, while xid names the goods, so the
        // same goods drawn twice still make two separate offers.
        offer.id = offer.id.value() + 1;
        offer.xid = rules.tuangou[static_cast<std::size_t>(std::max(at, 0))].id;
        offer.freshTime = proto::UInt64::fromValue(now + rules.tuangouPeriodMs);
        // Here 1 means the purchase is still open; tuangouBuy sets it to 0 once used.
        offer.hasBuy = 1;
    }
    reply.tuangou = offer;
}

void tuangouBuy(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::TuangouS2C& offer = player.tuangou;
    const std::int32_t id = request.tuangou && request.tuangou->id ? request.tuangou->id.value() : 0;
    // The goods come from the stored offer, not from the request, whose id only has to match the
    // current round. Round 0 means nothing has been drawn yet.
    const MarketGoods* goods = marketGoodsOf(player.marketRules.tuangou, offer.xid.value());
    if (!goods || id != offer.id.value() || offer.id.value() == 0) {
        reply.retCode = kShopNotOfferedCode;
        return;
    }
    if (offer.hasBuy.value() == 0) {
        reply.retCode = kShopBoughtCode;
        return;
    }
    if (!pay(player, goods->priceType, goods->price, reply, replyUser(reply))) return;
    // A recharge gift pack gives nothing of its own here.
    grantGoods(player, goods->itemType, goods->itemId, 1, reply);
    // Closes this round's purchase; the next draw opens it again.
    offer.hasBuy = 0;
    reply.tuangou = offer;
}

void jifenBuy(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::int32_t id = request.jifenShangChengInfo && request.jifenShangChengInfo->scId
                                ? request.jifenShangChengInfo->scId.value()
                                : 0;
    const MarketGoods* goods = marketGoodsOf(player.marketRules.jifen, id);
    if (!goods) {
        reply.retCode = kShopNotOfferedCode;
        return;
    }
    // Room for a card is checked before the points, so a player lacking both sees the capacity
    // refusal.
    if (goods->itemType == "card" && liveCardCount(player) >= player.xuanxiuCardCapacity) {
        reply.retCode = kShopCapacityCode;
        return;
    }
    const std::int32_t points = player.user.userJifen.value();
    if (points < goods->price) {
        reply.retCode = kMarketJifenShortCode;
        return;
    }
    player.user.userJifen = points - goods->price;
    replyUser(reply).userJifen = player.user.userJifen;
    // A table quantity below 1 still gives one piece, as the points have been paid.
    grantGoods(player, goods->itemType, goods->itemId, std::max(goods->itemNum, 1), reply);
}

void openBonus(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const MarketRules& rules = player.marketRules;
    const std::int32_t xid = request.bonus && request.bonus->bonusXid ? request.bonus->bonusXid.value() : 0;
    // 3 is one past the last grade and stands for "not a chest".
    std::size_t grade = 3;
    for (std::size_t g = 0; g < 3; ++g)
        if (rules.boxes[g] == xid) grade = g;
    if (grade == 3) {
        reply.retCode = kShopNotOfferedCode;
        return;
    }
    if (itemCount(player, xid) < 1) {
        reply.retCode = kMarketNoChestCode;
        return;
    }
    if (itemCount(player, rules.keys[grade]) < 1) {
        reply.retCode = kMarketNoKeyCode;
        return;
    }
    std::vector<std::int32_t> weights;
    for (const auto& row : rules.rewardBoxes) weights.push_back(row.grades[grade]);
    // Drawn before the chest and key are taken, so a grade with nothing to draw costs the player
    // neither.
    const std::int32_t at = drawIndex(weights, player.marketRandom);
    if (at < 0) {
        reply.retCode = kMarketNoChestCode;
        return;
    }
    takeItem(player, xid, 1, reply);
    takeItem(player, rules.keys[grade], 1, reply);
    const MarketGoods& drawn = rules.rewardBoxes[static_cast<std::size_t>(at)];
    grantGoods(player, drawn.itemType, drawn.itemId, 1, reply);
    // Names the drawn reward by type and id, beside the changes the grant itself makes to the
    // reply.
    msg::BonusS2C bonus;
    bonus.rewardType = drawn.itemType;
    bonus.rewardXid = drawn.itemId;
    reply.bonus = bonus;
}

}  // namespace

// Picks the ids of the next round. The first call takes goods in table order and ignores weights,
// so a new player's first offer is predictable; later calls draw by weight without repeats. It
// changes shopFetched and the random source, so each call counts.
std::vector<std::int32_t> nextOffer(ShopState& shop) {
    std::vector<std::int32_t> offer;
    const auto& goods = shop.shopRules.goods;
    if (!shop.shopFetched) {
        shop.shopFetched = true;
        for (const auto& g : goods)
            if (offer.size() < shop.shopRules.offered) offer.push_back(g.id);
        return offer;
    }
    // Goods with a weight of 0 or less can appear in the first offer but not in later ones.
    // Pointers are kept so that erasing a drawn entry leaves the rules untouched.
    std::vector<const ShopGoods*> left;
    for (const auto& g : goods)
        if (g.weight > 0) left.push_back(&g);
    // Stops early when the goods run out, so an offer can be shorter than the number asked for.
    while (offer.size() < shop.shopRules.offered && !left.empty()) {
        std::int64_t total = 0;
        for (const auto* g : left) total += g->weight;
        std::uniform_int_distribution<std::int64_t> pick(0, total - 1);
        // With weights 5, 3 and 2 the pick is 0 to 9. A pick of 6 passes the first, leaving 1, and
        // stops at the second; that one is then removed and the next draw uses a total of 7.
        std::int64_t at = pick(shop.shopRandom);
        auto it = left.begin();
        for (; it != left.end(); ++it) {
            if (at < (*it)->weight) break;
            at -= (*it)->weight;
        }
        // The iterator is never at the end here: all weights left are positive and the pick is
        // below their sum.
        offer.push_back((*it)->id);
        left.erase(it);
    }
    return offer;
}

// Returned by value, so changing one player's rules does not touch the shared copy or another
// player's.
ShopRules devShopRules() {
    static const ShopRules rules = [] {
        ShopRules r;
        const auto root = defaultDevdataSource();
        for (const DevRow& row : readDevRows(root / "shenmishangdian.xml")) {
            ShopGoods g;
            g.id = rowNumber(row, "id");
            g.itemType = row.count("item_type") ? row.at("item_type") : "";
            g.itemId = rowNumber(row, "item_id");
            g.itemNum = rowNumber(row, "item_num");
            g.weight = rowNumber(row, "weight");
            g.priceType = row.count("price_type") ? row.at("price_type") : "";
            g.price = rowNumber(row, "price");
            // Rows without a positive id are left out; 0 is what buy uses for a request that names
            // nothing. File order is kept, as the first offer depends on it.
            if (g.id > 0) r.goods.push_back(g);
        }
        for (const DevRow& row : readDevRows(root / "const.xml"))
            if (row.count("id") && row.at("id") == "shuaxin_shenmi")
                r.refreshCash = rowNumber(row, "value", 20);
        return r;
    }();
    return rules;
}

void addMarketChapterState(PlayerState& player) {
    player.user.vipLevel = 1;
    // Raises the balances to at least these amounts and leaves larger ones alone.
    player.user.userCash = std::max(player.user.userCash.value(), 3000);
    player.user.userMoney = std::max(player.user.userMoney.value(), 50000);
    player.user.userJifen = 1200;
    // The whole record is removed, not set to 0, because marketBuy's once-only test looks for a
    // record of any count.
    std::erase_if(player.items, [](const msg::ItemS2C& i) { return i.xid.value() == 1102; });
    const MarketRules& rules = player.marketRules;
    // Sets up both outcomes of opening: the first grade has its chest and key, while the second
    // has a chest but no key and is refused with the key code.
    itemRecord(player, rules.boxes[0]).num = 1;
    itemRecord(player, rules.keys[0]).num = 1;
    itemRecord(player, rules.boxes[1]).num = 1;
    itemRecord(player, rules.keys[1]).num = 0;
    // A due time of 0 has already passed, so the next fetch draws a new offer.
    player.tuangou.freshTime = proto::UInt64::fromValue(0);
}

MarketRules devMarketRules() {
    static const MarketRules rules = [] {
        MarketRules r;
        const auto root = defaultDevdataSource();
        const auto text = [](const DevRow& row, const char* name) {
            return row.count(name) ? row.at(name) : std::string();
        };
        for (const DevRow& row : readDevRows(root / "item.xml")) {
            MarketItem item;
            item.type = text(row, "type");
            item.buyable = rowNumber(row, "buyable");
            item.vipLimit = rowNumber(row, "vip_limit");
            item.priceType = text(row, "price_type");
            item.price = rowNumber(row, "price");
            r.items[rowNumber(row, "id")] = item;
        }
        // Only rows with kaifang above 0 set a chest price; any other chest named in the constants
        // falls back to its price in the item table.
        for (const DevRow& row : readDevRows(root / "huodong_shenmibaoxiang.xml"))
            if (rowNumber(row, "kaifang") > 0)
                r.chestPrices[rowNumber(row, "id")] = rowNumber(row, "baoxiang_price");
        // This order fixes the grade index, 0 to 2, and must match the order of the grades columns
        // read from reward_box.xml.
        const char* boxes[] = {"box_jin", "box_yin", "box_tong"};
        const char* keys[] = {"yaoshi_jin", "yaoshi_yin", "yaoshi_tong"};
        for (const DevRow& row : readDevRows(root / "const.xml"))
            for (std::size_t g = 0; g < 3; ++g) {
                if (text(row, "id") == boxes[g]) r.boxes[g] = rowNumber(row, "value");
                if (text(row, "id") == keys[g]) r.keys[g] = rowNumber(row, "value");
            }
        // No quantity is read for these rows, as tuangouBuy always grants one.
        for (const DevRow& row : readDevRows(root / "tuangou.xml")) {
            MarketGoods g;
            g.id = rowNumber(row, "id");
            g.itemType = text(row, "item_type");
            g.itemId = rowNumber(row, "item_id");
            g.weight = rowNumber(row, "weight");
            g.priceType = text(row, "price_type");
            g.price = rowNumber(row, "price");
            r.tuangou.push_back(g);
        }
        for (const DevRow& row : readDevRows(root / "huodong_jifenshangcheng.xml")) {
            MarketGoods g;
            g.id = rowNumber(row, "id");
            g.itemType = text(row, "item_type");
            g.itemId = rowNumber(row, "item_id");
            g.itemNum = rowNumber(row, "item_num", 1);
            g.priceType = text(row, "price_type");
            g.price = rowNumber(row, "price");
            r.jifen.push_back(g);
        }
        for (const DevRow& row : readDevRows(root / "reward_box.xml")) {
            MarketGoods g;
            g.id = rowNumber(row, "id");
            g.itemType = text(row, "type");
            g.itemId = rowNumber(row, "type_id");
            // A missing column becomes -1, which drawIndex leaves out even when it draws evenly,
            // so the reward cannot come from that grade of chest.
            g.grades = {rowNumber(row, "jin_box", -1), rowNumber(row, "yin_box", -1),
                        rowNumber(row, "tong_box", -1)};
            r.rewardBoxes.push_back(g);
        }
        // The contents by id, as the chest windows list them.
        std::stable_sort(r.rewardBoxes.begin(), r.rewardBoxes.end(),
                         [](const MarketGoods& a, const MarketGoods& b) { return a.id < b.id; });
        // The period is at least one hour, so a 0 in the table cannot make every fetch redraw. A
        // value of 2 gives 2 * 3600 * 1000 = 7200000 ms, multiplied in 64 bits because the cast
        // comes first.
        for (const DevRow& row : readDevRows(root / "const_backend.xml"))
            if (text(row, "id") == "tuangou_fresh_hours")
                r.tuangouPeriodMs =
                    static_cast<std::uint64_t>(std::max(rowNumber(row, "value", 2), 1)) * 3600 * 1000;
        return r;
    }();
    return rules;
}

// The handlers above are local to this source, so registering them by name here is what makes them
// reachable.
void addShopOps(GameServer& server) {
    server.setOp("GetShopHandler", fetch);
    server.setOp("RefreshShopHandler", refresh);
    server.setOp("ShopBuyHandler", buy);
    server.setOp("ItemBuyHandler", marketBuy);
    server.setOp("GetTuangouHandler", tuangouFetch);
    server.setOp("BuyTuangouHandler", tuangouBuy);
    server.setOp("JifenShangChengHandler", jifenBuy);
    server.setOp("OpenBonusHandler", openBonus);
}

}  // namespace devserver
