// The skill windows in a test: the heroine screens' fixture with skill and
// level tables of three levels (100, 200, 300 experience, devour factor 0.5),
// the skill windows' mediators mapped as the core module maps them, and a
// player whose skills sit on cards and in the bag.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "view/meiren/MeirenFixture.h"

class JinengTest : public MeirenTest {
protected:
    void SetUp() override;

    // Cards 1 (101 貂蝉, level 12, three open slots) and 2 (201 小乔, level
    // 3, one). Skills: 21 (火球 1001, level 1) on card 1 slot 1, 22 (冰箭
    // 1002) on card 2 slot 1; spare 23 (疾风 1003, level 1), 24 and 25 (经验书
    // 1101, type "exp"), 26 (冰箭 level 2, 40 experience), 27 (火球 at the top
    // level 3). Copper 5000.
    Entry skillEntry() const;
    static msg::SkillS2C skillAt(std::int32_t id, std::int32_t xid, std::int32_t level, std::int32_t exp,
                                 double cardId = 0, std::int32_t posId = 0);
    void enterSkills(Entry entry);

    // Answers request i with its handler name, the code, these skill records
    // and, when given, the player's copper.
    void answerSkills(std::size_t i, std::int32_t code, std::vector<msg::SkillS2C> skills,
                      std::int32_t money = -1);
    // Frame time passes by whole frames for at least `ms`.
    void wait(double ms);
    // The request's `skill` part: its skill id and its fodder text.
    std::int32_t sentSkillId(std::size_t i) const;
    std::string sentIndexes(std::size_t i) const;
    std::string sentPlacement(std::size_t i) const;
    // Presses OK on the open alert.
    void confirmAlert();

    std::int32_t money = 5000;
};
