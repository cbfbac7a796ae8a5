// The one entry point for sharing a victory or a recruitment text: the share
// texts by language key, whether the device may share (the OS-version rule),
// and the channel's share picture and download address from the platinfo
// table. No share service is connected: a share changes nothing and sends
// nothing.
#pragma once

#include <optional>
#include <string>

namespace login {

class ShareManager {
public:
    // Language keys of the share texts.
    static inline const std::string Qiyu_Share = "奇遇胜利分享描述";
    static inline const std::string Leitai_Share = "擂台胜利分享描述";
    static inline const std::string Xiaohuoban_Share = "小伙伴分享描述";

    // The lowest iOS version that may share: 6.0.0 as one number.
    static constexpr int MinMacVersion = 6000000;

    // The share service's application keys per OS (12 hexadecimal digits);
    // nothing reads them while no service is connected.
    static inline const std::string AndroidAppKey = "3c5a9e07b1d2";
    static inline const std::string IosAppKey = "8f04d6c2a9e1";

    static ShareManager& getInstance();
    static void reset();

    // Android: true; neither Android nor iOS: false; iOS: the third word of
    // the OS description, as a dotted version number, at least MinMacVersion
    // (fewer than three words: false).
    static bool checkMacVersionCould();

    void shareCopyFightSuc();
    void shareLeitaiFightSuc();
    // With the player's own comrade invitation code.
    void zhanyouZhaomu();
    // The hand-over to a share service; none is connected, so nothing happens.
    void share(const std::string& textKey, const std::optional<std::string>& invitationCode = std::nullopt);

    // The share_image / download_url of the platinfo row whose plat_name is
    // the channel's only platform name; "" without such a row.
    static std::string shareImageUrl();
    static std::string downLoadUrl();

private:
    ShareManager();
};

}  // namespace login
