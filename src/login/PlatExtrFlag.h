// The keys of the channel platform object's behaviour flags; a key missing
// from a channel's flags means the flag is off. Constant names and keys
// differ in places; both are fixed.
#pragma once

#include <string_view>

namespace login {

struct PlatExtrFlag {
    PlatExtrFlag() = delete;

    static constexpr std::string_view DontShowQiehuan = "dontShowQiehuan";
    static constexpr std::string_view HasKuaisuDenglu = "haveKuaisudenglu";
    static constexpr std::string_view HideLevelGiftVaule = "hideLevelGistVaule";
    static constexpr std::string_view HideNewServer = "hideNewServer";
    static constexpr std::string_view EmailHelp = "emailHelp";
    static constexpr std::string_view DefaultBigZoom = "bigzoom";
    static constexpr std::string_view BackHomeQuick = "backhomequick";
    static constexpr std::string_view UseOneCard = "useOneCard";
    static constexpr std::string_view UseCardLightTip = "useCardLightTip";
    static constexpr std::string_view SendWifiMac = "sendWifiMac";
    // A successful channel login counts as the union login without the session check.
    static constexpr std::string_view IgnoreCheckSession = "IgnoreCheckSession";
    static constexpr std::string_view ListernExitGame = "listernExit";
    static constexpr std::string_view ShowDelloraLogo = "showDelloraLogo";
    static constexpr std::string_view HidePlatFlag = "hidePlatFlag";
    static constexpr std::string_view PreInit = "preInit";
    static constexpr std::string_view SixChongzhi = "sixChongzhi";
    static constexpr std::string_view FlashApale = "FlashApale";
    static constexpr std::string_view NotAutoLogin = "notAutoLogin";
    static constexpr std::string_view HidePreLoadingMovie = "hidePreloadMovie";
    static constexpr std::string_view SpecialMacAddress = "specialMacAddress";
    static constexpr std::string_view DontSendActiveMsg = "DontSendActiveMsg";
    static constexpr std::string_view HideInitFlash = "HideInitFlash";
};

}  // namespace login
