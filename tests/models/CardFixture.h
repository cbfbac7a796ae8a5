// What the card and line-up model tests share: the card, level-experience,
// bond, evolution and equipment tables, the models mapped in the context as
// the core module maps them, and small builders of card replies.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "lightmvc/Logger.h"
#include "messages/VossaS2CProto.h"

namespace models {
class CardModel;
class CardCountModel;
class ChuzhenModel;
class JibanModel;
class UserModel;
}  // namespace models

namespace models::test {

class CardFixture : public ModelFixture {
public:
    // Level-experience columns: star N needs 10 x N x level at each level.
    static int expAt(int level, int star) { return 10 * star * level; }

protected:
    void SetUp() override;
    void TearDown() override;

    static msg::CardS2C card(double id, std::int32_t xid, std::int32_t level, std::int32_t exp = 0,
                             std::int32_t modifyType = 0);
    static msg::EquipS2C equip(std::int32_t id, std::int32_t xid, double cardId, std::int32_t modifyType = 0);
    static msg::SkillS2C skill(std::int32_t id, double cardId, std::int32_t posId,
                               std::int32_t modifyType = 0);
    static msg::ChuzhenS2C lineUp(std::optional<std::string> text);

    // The init reply (player at `level`, so 2, 3 or 4 open slots), then the models' initialisation.
    void enter(std::vector<msg::CardS2C> cards, std::optional<std::string> lineUpText,
               std::vector<msg::EquipS2C> equips = {}, std::vector<msg::SkillS2C> skills = {},
               std::int32_t level = 5);
    // A later reply with cards and, when given, the line-up.
    void cardsReply(std::vector<msg::CardS2C> cards);
    void lineUpReply(std::optional<std::string> text);

    // The error entries the context's logger wrote.
    std::vector<std::string> errors;

    UserModel* user = nullptr;
    CardModel* cards = nullptr;
    CardCountModel* counts = nullptr;
    ChuzhenModel* chuzhen = nullptr;
    JibanModel* jiban = nullptr;
};

}  // namespace models::test
