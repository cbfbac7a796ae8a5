// The mount windows in a test: the heroine fixture with the dev data's pet,
// pet_upgrade, shoulan and element tables, the soul pill and the mount
// texts, the four mount windows' mediators mapped as the core module maps
// them, and a player entering with mounts, cash, pills and open slots.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "messages/VossaS2CProto.h"
#include "view/meiren/MeirenFixture.h"

namespace models {
class UserModel;
class ZuoqiModel;
}  // namespace models
namespace ui {
class JinggaoWindow;
}

class ZuoqiTest : public MeirenTest {
protected:
    // Tables as the dev data has them: 赤兔 (1: atk 0.05 +0.01, elements
    // [1,4]), 白马 (2: hp 0.08 +0.01, [2,3,5]), 的卢 (3: def 0.06, five
    // elements), 绝影 (4: speed 0.04 +0.005, [5]); levels 1 to 10 ("L级",
    // 1000 L copper, L pills of 3101, base 100 L); slots 1 (level 5), 2 (15),
    // 3 (25 for 100 cash), 4 (35 for 300).
    void SetUp() override;

    static msg::PetS2C pet(std::int32_t id, std::int32_t xid, std::int32_t level, std::int32_t posId = 0,
                           double rate = 0);
    // 赤兔 1 at level 2 in slot 1 (rate 0.3), 白马 2 spare, 绝影 3 at level 3 spare.
    static std::vector<msg::PetS2C> standardPets();

    void enterWith(std::vector<msg::PetS2C> pets = standardPets(), std::int32_t level = 30,
                   std::int32_t cash = 150, const std::string& open = "[1,2]", std::int32_t pills = 10,
                   std::int32_t money = 50000);
    void mergePets(std::vector<msg::PetS2C> pets);
    // Answers request i with its handler name, the code and these parts.
    void reply(std::size_t i, std::int32_t code, msg::VossaS2CProto parts = {});

    static ui::JinggaoWindow* alert();
    models::ZuoqiModel& zuoqi() const;
    models::UserModel& user() const;
    std::vector<std::string> floats() const { return flowTexts(); }
};
