// The devserver's mystery-shop rules, as the dev data's shenmishangdian and
// const tables have them: every goods row, the refresh's cash, how many goods
// are on offer and how long they stay.
#pragma once

#include <cstdint>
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
};

}  // namespace devserver
