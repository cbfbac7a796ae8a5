/*
 * Fixes the alignment argument of ImgText to AlIGN_ALLMID and forwards the rest.
 */
#include "battle/SkillText.h"

#include <utility>

namespace battle {

SkillText::SkillText(std::string fontType, const std::string& text, std::int32_t size, std::int32_t maxNum)
    : ImgText(std::move(fontType), text, size, AlIGN_ALLMID, maxNum) {}

}  // namespace battle
