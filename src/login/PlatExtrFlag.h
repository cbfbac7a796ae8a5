// The keys of the channel platform object's behaviour flags that the client
// reads; a key missing from a channel's flags means the flag is off.
#pragma once

#include <string_view>

namespace login {

struct PlatExtrFlag {
    PlatExtrFlag() = delete;

    static constexpr std::string_view IgnoreCheckSession = "IgnoreCheckSession";
    static constexpr std::string_view ListernExitGame = "listernExit";
    static constexpr std::string_view ShowDelloraLogo = "showDelloraLogo";
    static constexpr std::string_view PreInit = "preInit";
    static constexpr std::string_view FlashApale = "FlashApale";
    static constexpr std::string_view HideInitFlash = "HideInitFlash";
    static constexpr std::string_view SpecialMacAddress = "specialMacAddress";
};

}  // namespace login
