// What the equipment, skill, mount and stat-formula tests share: the card
// fixture with stat columns, the growth tables, and the three growth models
// mapped after the card models as the core module maps them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CardFixture.h"

namespace models {
class EquipModel;
class SkillModel;
class ZuoqiModel;
}  // namespace models

namespace models::test {

class GrowthFixture : public CardFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    struct Init {
        std::vector<msg::CardS2C> cards{};
        std::optional<std::string> lineUp{};
        std::vector<msg::EquipS2C> equips{};
        std::vector<msg::SkillS2C> skills{};
        std::vector<msg::PetS2C> pets{};
        std::vector<msg::ItemS2C> items{};
        std::int32_t level = 5;
        std::int32_t money = 1000;
        std::int32_t cash = 50;
    };
    void enterWith(Init init);

    static msg::EquipS2C piece(std::int32_t id, std::int32_t xid, std::int32_t level, double cardId = 0,
                               std::int32_t modifyType = 0);
    static msg::SkillS2C skillOf(std::int32_t id, std::int32_t xid, std::int32_t level, double cardId = 0,
                                 std::int32_t posId = 0, std::int32_t modifyType = 0);
    static msg::PetS2C pet(std::int32_t id, std::int32_t xid, std::int32_t level, std::int32_t posId = 0,
                           std::int32_t modifyType = 0);
    static msg::ItemS2C item(std::int32_t xid, std::int32_t num);

    void equipsReply(std::vector<msg::EquipS2C> list);
    void skillsReply(std::vector<msg::SkillS2C> list);
    void petsReply(std::vector<msg::PetS2C> list);

    EquipModel* equips = nullptr;
    SkillModel* skills = nullptr;
    ZuoqiModel* zuoqi = nullptr;
};

}  // namespace models::test
