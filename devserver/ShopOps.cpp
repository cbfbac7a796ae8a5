#include "devserver/ShopOps.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/CardRules.h"
#include "devserver/DevData.h"
#include "devserver/DevServer.h"
#include "devserver/GameServer.h"
#include "devserver/LianhuaOps.h"

namespace devserver {

namespace {

std::vector<std::int32_t> idsOf(const std::string& text) {
    std::vector<std::int32_t> ids;
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) return ids;
    for (const auto& v : list)
        if (v.is_number_integer()) ids.push_back(v.get<std::int32_t>());
    return ids;
}

std::string textOf(const std::vector<std::int32_t>& ids) {
    return nlohmann::json(ids).dump();
}

const ShopGoods* goodsOf(const ShopRules& rules, std::int32_t id) {
    for (const auto& g : rules.goods)
        if (g.id == id) return &g;
    return nullptr;
}

void restock(PlayerState& player, std::uint64_t now) {
    msg::ShenmishangdianS2C& record = player.shenmishangdian;
    record.goumaiItems = textOf(nextOffer(player));
    record.buyItems = "[]";
    record.refreshTime = static_cast<double>(now + player.shopRules.periodMs);
}

void fetch(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::uint64_t now = reply.timeStamp.value();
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
    restock(player, reply.timeStamp.value());
    reply.shenmishangdian = player.shenmishangdian;
    reply.user.emplace().userCash = player.user.userCash;
}

template <class Record>
std::int32_t nextId(const std::vector<Record>& records) {
    std::int32_t id = 0;
    for (const auto& r : records) id = std::max(id, r.id.value());
    return id + 1;
}

// What the goods give, added to the state and the reply.
void give(PlayerState& player, const ShopGoods& goods, msg::VossaS2CProto& reply, msg::UserS2C& user) {
    const std::int32_t n = std::max(goods.itemNum, 1);
    if (goods.itemType == "item") {
        msg::ItemS2C* held = nullptr;
        for (auto& i : player.items)
            if (i.xid.value() == goods.itemId) held = &i;
        if (!held) {
            held = &player.items.emplace_back();
            held->xid = goods.itemId;
            held->num = 0;
        }
        held->num = held->num.value() + goods.itemNum;
        reply.items.emplace().push_back(*held);
    } else if (goods.itemType == "card") {
        for (std::int32_t i = 0; i < n; ++i) addNewCard(player, goods.itemId, reply);
    } else if (goods.itemType == "pet") {
        player.pets.push_back(petRecord(nextId(player.pets), goods.itemId, 1, 0, 0.1));
        reply.pets.emplace().push_back(player.pets.back());
    } else if (goods.itemType == "skill") {
        player.skills.push_back(skillRecord(nextId(player.skills), goods.itemId, 1, 0, 0));
        reply.skills.emplace().push_back(player.skills.back());
    } else if (goods.itemType == "equip") {
        player.equips.push_back(equipRecord(nextId(player.equips), goods.itemId, 1, 0));
        reply.equips.emplace().push_back(player.equips.back());
    } else if (goods.itemType == "cash") {
        player.user.userCash = player.user.userCash.value() + goods.itemNum;
        user.userCash = player.user.userCash;
    } else if (goods.itemType == "money") {
        player.user.userMoney = player.user.userMoney.value() + goods.itemNum;
        user.userMoney = player.user.userMoney;
    }
}

void buy(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::int32_t id = request.buySth && request.buySth->xid ? request.buySth->xid.value() : 0;
    const auto offered = idsOf(player.shenmishangdian.goumaiItems.value_or("[]"));
    std::vector<std::int32_t> bought = idsOf(player.shenmishangdian.buyItems.value_or("[]"));
    const ShopGoods* goods = goodsOf(player.shopRules, id);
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
    if (goods->itemType == "card" && liveCardCount(player) >= player.xuanxiuCardCapacity) {
        reply.retCode = kShopCapacityCode;
        return;
    }
    msg::UserS2C user;
    if (cash) {
        player.user.userCash = player.user.userCash.value() - goods->price;
        user.userCash = player.user.userCash;
    }
    if (hun) {
        player.user.userHun = player.user.userHun.value() - goods->price;
        user.userHun = player.user.userHun;
    }
    give(player, *goods, reply, user);
    bought.push_back(id);
    player.shenmishangdian.buyItems = textOf(bought);
    reply.user = user;
    reply.shenmishangdian = player.shenmishangdian;
}

}  // namespace

std::vector<std::int32_t> nextOffer(ShopState& shop) {
    std::vector<std::int32_t> offer;
    const auto& goods = shop.shopRules.goods;
    if (!shop.shopFetched) {
        shop.shopFetched = true;
        for (const auto& g : goods)
            if (offer.size() < shop.shopRules.offered) offer.push_back(g.id);
        return offer;
    }
    std::vector<const ShopGoods*> left;
    for (const auto& g : goods)
        if (g.weight > 0) left.push_back(&g);
    while (offer.size() < shop.shopRules.offered && !left.empty()) {
        std::int64_t total = 0;
        for (const auto* g : left) total += g->weight;
        std::uniform_int_distribution<std::int64_t> pick(0, total - 1);
        std::int64_t at = pick(shop.shopRandom);
        auto it = left.begin();
        for (; it != left.end(); ++it) {
            if (at < (*it)->weight) break;
            at -= (*it)->weight;
        }
        offer.push_back((*it)->id);
        left.erase(it);
    }
    return offer;
}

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
            if (g.id > 0) r.goods.push_back(g);
        }
        for (const DevRow& row : readDevRows(root / "const.xml"))
            if (row.count("id") && row.at("id") == "shuaxin_shenmi")
                r.refreshCash = rowNumber(row, "value", 20);
        return r;
    }();
    return rules;
}

void addShopOps(GameServer& server) {
    server.setOp("GetShopHandler", fetch);
    server.setOp("RefreshShopHandler", refresh);
    server.setOp("ShopBuyHandler", buy);
}

}  // namespace devserver
