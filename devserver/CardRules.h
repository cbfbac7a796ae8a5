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

    // The growth fields of a card kind (the kapai row).
    struct Kind {
        std::int32_t star = 1;
        std::int32_t lvInit = 1;
        std::int32_t lvMax = 1;
        std::int32_t expBase = 0;
        std::int32_t hechengPrice = 0;
        std::int32_t promoteId = 0;
        std::int32_t promoteNeedId = 0;
        std::int32_t promoteNeedNum = 0;
        std::int32_t jinhuaCard = 0;
        std::int32_t pills = 0;
        std::int32_t jinhuaPrice = 0;
        bool jinhuaTag = false;
    };
    std::map<std::int32_t, Kind> kinds;
    // The experience through level L at star N is L x levelExpPerStar[N - 1]
    // (the dev data's kapai_exp rows); a devoured card gives
    // int(its total experience x devourShare) + its kind's exp_base.
    std::int32_t levelExpPerStar[5] = {50, 80, 120, 180, 260};
    double devourShare = 0.8;
    // The bag item of the evolution pills ("jinghuadan_id").
    std::int32_t pillItem = 1005;
    // While set, a successful evolution deletes the cards but adds none.
    bool jinhuaAddsNoCard = false;
};

}  // namespace devserver
