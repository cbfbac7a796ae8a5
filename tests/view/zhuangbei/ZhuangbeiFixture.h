// The equipment windows in a test: the heroine fixture with this folder's
// equipment, enhance, item and language tables, the equipment windows'
// mediators and the reward window's mapped as the core module maps them,
// and a player entering with cards, pieces and re-roll stones.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "messages/VossaS2CProto.h"
#include "view/meiren/MeirenFixture.h"

namespace models {
class EquipModel;
}

class ZhuangbeiTest : public MeirenTest {
protected:
    void SetUp() override;

    // The kinds of the fixture's equip table:
    //   2001 weapon, 3 stars, atk 50 +5 a level;  2002 clothes, 2 stars, hp 200 +20;
    //   2003 accessory, 4 stars, speed 20 +2, with crit; 2004 weapon, 5 stars, atk 120 +12;
    //   2005 clothes, 3 stars, def 40 +4, with dodge; 2006 accessory, 4 stars, no main stat;
    //   2007 weapon, 4 stars, atk 10 and no increment, 3 stones a refining.
    // Enhance rows 1 to 12 ("+L"): money_price 500 x L, sell_price 10 x L
    // (100 at level 10), star factors 1, 1.2, 1.5, 1.25 and a star5 of 1.5
    // read whole; need_lv L. Re-roll stones are item 1004.
    static void equipmentTables();

    static msg::EquipS2C piece(std::int32_t id, std::int32_t xid, std::int32_t level, double cardId = 0);

    // Cards 1 (貂蝉) and 2 (小乔); pieces 1 (2001, lv 3, on card 1), 2 (2002,
    // lv 1, on card 2), 3 (2004, lv 1), 4 (2003, lv 1), 5 (2005, lv 1) and
    // 6 (2001, lv 1) spare; copper as given, 7 re-roll stones.
    void enterWith(std::int32_t money = 50000, std::int32_t level = 9,
                   std::vector<msg::EquipS2C> equips = {});

    // A later reply merging these pieces (and the player's copper when above -1).
    void mergePieces(std::vector<msg::EquipS2C> pieces);
    // Answers request i with its handler name, the code and these parts.
    void reply(std::size_t i, std::int32_t code, msg::VossaS2CProto parts = {});

    models::EquipModel& equips() const;
    std::vector<std::string> floats() const { return flowTexts(); }
};
