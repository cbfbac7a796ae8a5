// The devserver's shop rules, as the dev data has them: the mystery shop's
// goods, refresh cash, offer size and period (shenmishangdian, const); the
// market's items with their prices, the open mystery chests, the chests and
// keys, the group-buy goods and period, the points goods and the chests'
// contents (item, huodong_shenmibaoxiang, tuangou, huodong_jifenshangcheng,
// reward_box, const).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "messages/ShopMessages.h"

namespace devserver {

struct ShopGoods {
    std::int32_t id = 0;
    std::string itemType;
    std::int32_t itemId = 0;
    std::int32_t itemNum = 0;
    std::int32_t weight = 0;
    std::string priceType;
    std::int32_t price = 0;
};

struct ShopRules {
    std::vector<ShopGoods> goods;
    // "shuaxin_shenmi".
    std::int32_t refreshCash = 20;
    std::size_t offered = 6;
    std::uint64_t periodMs = 2 * 60 * 60 * 1000;
};

// The dev data's rules (ShopOps.cpp).
ShopRules devShopRules();

// One item row as the market sells it.
struct MarketItem {
    std::string type;
    std::int32_t buyable = 0;
    std::int32_t vipLimit = 0;
    std::string priceType;
    std::int32_t price = 0;
};

// A group-buy, points or chest-contents good: its kind and id, with the
// price or the draw weights its table gives.
struct MarketGoods {
    std::int32_t id = 0;
    std::string itemType;
    std::int32_t itemId = 0;
    std::int32_t itemNum = 1;
    std::int32_t weight = 0;
    std::string priceType;
    std::int32_t price = 0;
    // Chest contents: the weight per grade (gold, silver, copper); below 0 not held.
    std::array<std::int32_t, 3> grades{-1, -1, -1};
};

struct MarketRules {
    std::map<std::int32_t, MarketItem> items;
    // Open mystery chests: id, price.
    std::map<std::int32_t, std::int32_t> chestPrices;
    // The chest and key item of each grade (gold, silver, copper).
    std::array<std::int32_t, 3> boxes{};
    std::array<std::int32_t, 3> keys{};
    std::vector<MarketGoods> tuangou;
    std::vector<MarketGoods> jifen;
    std::vector<MarketGoods> rewardBoxes;
    std::uint64_t tuangouPeriodMs = 2 * 60 * 60 * 1000;
};

MarketRules devMarketRules();

// The shop family of the player state: the record every shop reply carries
// (its change time 0 until the first fetch, which offers rows 1 to 6), and
// the seeded source of the later offers.
struct ShopState {
    ShopRules shopRules = devShopRules();
    msg::ShenmishangdianS2C shenmishangdian = [] {
        msg::ShenmishangdianS2C s;
        s.refreshTime = 0;
        s.goumaiItems = "[]";
        s.buyItems = "[]";
        return s;
    }();
    bool shopFetched = false;
    std::mt19937 shopRandom{20261230};
    // The market's rules, its group-buy offer (none until the first fetch) and
    // the seeded source of the offers and the chests' draws.
    MarketRules marketRules = devMarketRules();
    msg::TuangouS2C tuangou = [] {
        msg::TuangouS2C t;
        t.id = 0;
        t.xid = 0;
        t.freshTime = proto::UInt64::fromValue(0);
        t.hasBuy = 0;
        return t;
    }();
    std::mt19937 marketRandom{20261231};
};

}  // namespace devserver
