// The values of `modifyType` on the elements of the merged lists: what the
// request that a reply answers did to the element.
#pragma once

#include <cstdint>

namespace gamevo {

struct ModifyCode {
    // The server deleted the element; the store keeps it, readers leave it out.
    static constexpr std::int32_t Delete = -1;
    static constexpr std::int32_t Normal = 0;
    static constexpr std::int32_t Add = 1;
    static constexpr std::int32_t Upgrade_Success = 12;
    static constexpr std::int32_t Upgrade_Success_Double = 13;
    static constexpr std::int32_t Upgrade_Success_Decuple = 14;
    static constexpr std::int32_t Upgrade_Fail = 11;
};

}  // namespace gamevo
