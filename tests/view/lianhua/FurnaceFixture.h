// The furnace and the mystery shop in a test: the heroine fixture with
// cards that melt (souls and fees), two kinds of card fragments, the shop's
// goods, the furnace constants and texts, the furnace's and shop's mediators
// mapped as the core module maps them, a server clock, and a player entering
// with copper, cash, souls and the shop's record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "messages/VossaS2CProto.h"
#include "net/TimerModel.h"
#include "view/meiren/MeirenFixture.h"

namespace ui {
class JinggaoWindow;
}
namespace models {
class ShenmiShangdianModel;
}

class FurnaceTest : public MeirenTest {
protected:
    // Cards: 101 (3 stars, 10 souls, fee 300), 102 (4 stars, 20, fee 400),
    // 201 (3 stars, 8, fee 200), 301 (2 stars, 5, fee 100), 401 (5 stars,
    // 50, fee 1000), 901 (no souls). Fragments 3201 (30 make 101) and 3203
    // (10 make 301). Goods 1 (item 1001 for 100 souls), 2 (card 301 for 500
    // souls), 3 (pet 1 for 300 cash), 6 (a recharge pack for 100 cash).
    // Constants: furnace from 12, wishes 25, conversion 30.5, refresh 20 cash.
    void SetUp() override;
    void TearDown() override;

    struct Player {
        std::int32_t level = 30;
        std::int32_t money = 5000;
        std::int32_t cash = 100;
        std::int32_t hun = 200;
        std::vector<msg::ItemS2C> items{};
        std::optional<msg::ShenmishangdianS2C> shop{};
    };
    // The standard cards (cards 1 and 2 deployed) and the player.
    void enterWith(Player player);
    static msg::ItemS2C item(std::int32_t xid, std::int32_t num);
    static msg::ShenmishangdianS2C shop(double refreshTime, const std::string& goods,
                                        const std::string& bought = "[]");

    // Answers request i with its handler name, the code and these parts.
    void reply(std::size_t i, std::int32_t code, msg::VossaS2CProto parts = {});
    // The server clock at that time, as a reply's time stamp sets it.
    void clockAt(double ms);

    static ui::JinggaoWindow* alert();
    models::ShenmiShangdianModel& shopModel() const;

    std::unique_ptr<net::TimerModel> clock;
};
