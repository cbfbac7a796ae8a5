// The update decision of the start-up version check: fills the announced
// version and page from the reply, lets the game go on (continue_SN) or, when
// the server forces an update to a newer version, shows the update dialog and
// goes no further. Also the two ways out of that dialog and of the check's
// failure dialog: the top confirm dialog (ui::TopTip) and the game's exit,
// which the shell installs.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/Signal.h"

namespace login {

class IAppUpdate;

class AppUpdateControl {
public:
    AppUpdateControl() = delete;

    static inline const std::string MESSAGE_FORMAT = "检测到新版本：{0}\n请在wifi网络下下载安装。";

    static inline std::string curVersion;  // the installed version
    static inline std::string pageUrl;     // "appurl"
    static inline std::string maxVersion;  // "appversion"
    static inline bool forceUpdate = false;
    static inline std::string message;

    // The game may go on.
    static rt::Signal<>& continue_SN();

    // Decides from a version reply (a JSON object text). Without "appurl" the
    // game goes on. A forced update whose announced version is newer, part by
    // part, than the installed one shows the update dialog; anything else
    // goes on without a word to the player.
    static void proccessUpdate(const std::string& reply);
    static void contiueGame();
    // Quits at once (the update dialog's cancel).
    static void exitGame();
    // Opens the download page (http and https only, no shell) and quits
    // after 0.5 s (the update dialog's OK).
    static void gotoWebUrl();

    // The dialog; AppUpdate_Andriod unless a test installs another.
    static IAppUpdate& updater();
    static void setUpdater(std::unique_ptr<IAppUpdate> updater);

    // The confirm dialog: text, OK, cancel, whether cancel is enabled; the
    // top dialog unless another is installed (nullptr: the top dialog again).
    using ConfirmDialog = std::function<void(const std::string& text, std::function<void()> ok,
                                             std::function<void()> cancel, bool cancelEnabled)>;
    static void setConfirmDialog(ConfirmDialog dialog);
    static void showConfirm(const std::string& text, std::function<void()> ok, std::function<void()> cancel,
                            bool cancelEnabled = true);
    // The game's exit after `delaySeconds` (at once at 0 or less). Until the
    // shell installs its own, the device is asked to end after the delay.
    using ExitGame = std::function<void(double delaySeconds)>;
    static void setExitGame(ExitGame exit);
    static void exitAfter(double delaySeconds);

    static void reset();
};

}  // namespace login
