// The dev data's card rules that the devserver's card handlers apply.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace devserver {

// The dev data's card rules as the handlers apply them.
struct CardRules {
    // The copper a sale gives, by card kind (`sell_price`).
    std::map<std::int32_t, std::int32_t> sellPrice;
    // A codex entry: the kinds it needs and its copper and cash rewards.
    struct Entry {
        std::vector<std::int32_t> needs;
        std::int32_t money = 0;
        std::int32_t cash = 0;
    };
    std::map<std::int32_t, Entry> tujian;
};

}  // namespace devserver
