// The wishes and the element conversion in a test: the heroine fixture with
// card rows along their evolutions, the stone and three fragment items (one
// naming a card without a row), ten wish slots, the elements, the wish
// constants and the conversion's settings as the dev data has them, the
// windows' mediators mapped as the core module maps them, and a player
// entering with cards, a VIP level, cash and wish stones.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "messages/VossaS2CProto.h"
#include "view/meiren/MeirenFixture.h"

namespace models {
class AttrChangeModel;
class QiyuanModel;
}  // namespace models

class QiyuanTest : public MeirenTest {
protected:
    // Cards: 101 貂蝉 (3★) -> 102 (4★) -> 103 (5★), 201 小乔 (3★) -> 202 (4★),
    // 601 (4★), 701 (5★), 801 (6★). Items: 1006 the stone, 3201 {"101":30},
    // 3202 {"201":20}, 3203 {"999":5}, 1001 a pill. Slots 1 to 10: 5 and 10
    // never open, 3 from VIP 2, 4 from VIP 4, 8 from VIP 8, 9 from VIP 10.
    void SetUp() override;
    void TearDown() override;

    // Cards 1 (101 lv 12, el 1), 2 (102 lv 5, el 1), 3 (201 lv 3, el 2), 4
    // (202 lv 20, el 3), 5 (601 lv 10, el 1), 6 (701 lv 8, el 2), 7 (801, el
    // 3); 1 and 5 deployed.
    static std::vector<msg::CardS2C> wishCards();
    void enterWith(std::vector<msg::CardS2C> cards = wishCards(), std::int32_t vip = 2,
                   std::int32_t cash = 100, std::optional<std::int32_t> stones = 10);
    // The wish record's part of a reply.
    static msg::QiyuanS2C record(std::optional<std::string> stats, std::optional<std::string> posids = {},
                                 std::optional<std::string> suipians = {});
    // Answers request i with its handler name, the code and the parts given.
    void reply(std::size_t i, std::int32_t code, msg::VossaS2CProto parts = {});
    // Frames covering that many seconds.
    void seconds(double s) { frames(static_cast<int>(s * 30 + 0.5)); }

    models::QiyuanModel& qiyuan() const;
    models::AttrChangeModel& attrChange() const;
    std::vector<std::string> floats() const { return flowTexts(); }
};
