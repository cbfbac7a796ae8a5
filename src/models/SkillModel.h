// The skill model, so far its compose check, which reads only the bag records.
#pragma once

#include "models/JudgeResult.h"

namespace xmldata {
struct Node_skill;
}

namespace models {

class SkillModel {
public:
    SkillModel() = delete;

    // One of each of the skill's three fragments held; a fragment missing
    // refuses with CD_CailiaoNotEnough and "打造碎片不足".
    static JudgeResult couldHecheng(const xmldata::Node_skill& skill);
};

}  // namespace models
