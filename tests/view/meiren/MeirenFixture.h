// The heroine screens in a test: the main shell's fixture with the card,
// element, equipment, skill and bond tables, the card-side models and the
// line-up windows' mediators mapped as the core module maps them, requests
// caught by a stand-in exchange, and a player entering with cards, pieces,
// skills and a line-up.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "messages/VossaS2CProto.h"
#include "view/support/MainShellFixture.h"

namespace nettest {
class FakeExchanges;
}
namespace models {
class CardData;
class CardModel;
class ChuzhenModel;
class EquipModel;
class SkillModel;
}  // namespace models
namespace view {
class Wnd_MeirenScene;
}

class MeirenTest : public MainShellTest {
protected:
    MeirenTest();
    ~MeirenTest() override;
    void SetUp() override;
    void TearDown() override;

    struct Entry {
        std::vector<msg::CardS2C> cards{};
        std::optional<std::string> lineUp{};
        std::vector<msg::EquipS2C> equips{};
        std::vector<msg::SkillS2C> skills{};
        // 9: three open slots.
        std::int32_t level = 9;
    };
    // The init reply with the player at that level and the lists, then the shell bound.
    void enter(Entry entry);
    // The default player: cards 1 (101, 貂蝉, lv 12) and 2 (201, 小乔, lv 3)
    // deployed in slots 1 and 2, card 3 (301, 大乔) and 4 (102, 貂蝉's
    // second form) spare, a "nvpu" card 5 and a "jinhua" card 6; a worn
    // weapon 11 on card 1, a spare weapon 12, a worn dress 13 on card 2, an
    // armed skill 21 on card 1 in slot 1 and a spare skill 22.
    Entry standard() const;

    using Row = std::vector<std::pair<std::string, std::string>>;
    // Replaces the named table with these rows.
    static void parseTable(const std::string& name, std::vector<Row> rows);
    // The level table with `chuzhen` open slots at level 9 and more from 10,
    // and card capacity `chikashu` at level 9 (the VIP rows add none).
    static void levelRows(int chuzhen, int chikashu = 29);

    static msg::CardS2C card(double id, std::int32_t xid, std::int32_t level);
    static msg::EquipS2C piece(std::int32_t id, std::int32_t xid, double cardId = 0);
    static msg::SkillS2C skill(std::int32_t id, std::int32_t xid, double cardId = 0, std::int32_t posId = 0);

    // A later reply that merges the lists given.
    void merge(const msg::VossaS2CProto& reply);
    void lineUpReply(const std::string& text);

    // The handler names of the requests sent, and the line-up text of the i-th.
    std::vector<std::string> sent() const;
    std::string lineUpSent(std::size_t i) const;
    // Answers request i with its own handler name, the code and the lists of `extra`.
    void answer(std::size_t i, std::int32_t code, msg::VossaS2CProto extra = {});

    // The heroine scene opened with that argument (none: no tab).
    std::shared_ptr<view::Wnd_MeirenScene> openScene(std::optional<int> tab = std::nullopt);
    std::shared_ptr<models::CardData> cardById(double id) const;

    models::CardModel& cards() const;
    models::ChuzhenModel& lineUp() const;

    // Texts as the fixture's language table gives them.
    std::vector<std::string> flowTexts() const;
    // Names of the button clicks that reached the stage.
    std::vector<std::string> stageClicks;

    std::unique_ptr<nettest::FakeExchanges> exchanges;
};
