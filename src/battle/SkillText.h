// The damage number of a strike: a digit-font text centred on both axes.
#pragma once

#include <cstdint>
#include <string>

#include "battle/ImgText.h"

namespace battle {

class SkillText : public ImgText {
public:
    explicit SkillText(std::string fontType, const std::string& text = "", std::int32_t size = 20,
                       std::int32_t maxNum = 10);
};

}  // namespace battle
