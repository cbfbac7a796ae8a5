// The battle's skill vocabulary: skill kinds, time types, the ids the replay
// knows, and the floating attribute text each id shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace battle {

class UserSkillHelper {
public:
    UserSkillHelper() = delete;

    static constexpr std::int32_t ZHUDONG = 1;
    static constexpr std::int32_t BEIDONG = 2;

    static constexpr std::int32_t ZHANDOU_BIRTH = 0;
    static constexpr std::int32_t ZHANDOU_QIAN = 1;
    static constexpr std::int32_t ZHANDOU_KAISHI = 2;
    static constexpr std::int32_t ZHANDOU_ZHONG = 3;
    static constexpr std::int32_t ZHANDOU_JIESHU = 4;
    static constexpr std::int32_t ZHANDOU_DIE = 5;

    static constexpr std::int32_t JI_Gongji = 0;
    static constexpr std::int32_t JI_BAOJI = 1;
    static constexpr std::int32_t JI_SHANBI = 2;
    static constexpr std::int32_t JI_1001 = 1001;
    static constexpr std::int32_t JI_1002 = 1002;
    static constexpr std::int32_t JI_1003 = 1003;
    static constexpr std::int32_t JI_1004 = 1004;
    static constexpr std::int32_t JI_1005 = 1005;
    static constexpr std::int32_t JI_1006 = 1006;
    static constexpr std::int32_t JI_1007 = 1007;
    static constexpr std::int32_t JI_1008 = 1008;
    static constexpr std::int32_t JI_1009 = 1009;
    static constexpr std::int32_t JI_1010 = 1010;
    static constexpr std::int32_t JI_1011 = 1011;
    static constexpr std::int32_t JI_1012 = 1012;
    static constexpr std::int32_t JI_1013 = 1013;
    static constexpr std::int32_t JI_2001 = 2001;
    static constexpr std::int32_t JI_2002 = 2002;
    static constexpr std::int32_t JI_2003 = 2003;

    // The art name of the text that floats over the card a skill changes;
    // nothing for an id that changes no attribute.
    static std::optional<std::string> getSkillEffectAttr(std::int32_t skillId);
};

}  // namespace battle
