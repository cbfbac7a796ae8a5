// The player's three settings: background music, sound effects and the daily
// reminders. Each is an on/off switch kept in the local store
// "systemControl", read and applied when the model is made, so the loading
// music already obeys it; the settings menu reads them, listens to the
// signals and toggles them.
#pragma once

#include <memory>
#include <string>

#include "lightmvc/Model.h"
#include "runtime/ListenerKey.h"
#include "runtime/Signal.h"

namespace login {

class PersistentObj;

class SystemMD : public lightmvc::Model {
public:
    static inline const std::string path = "systemControl";
    static inline const std::string Yinyue = "yinyue";
    static inline const std::string Yinxiao = "yinxiao";
    static inline const std::string PushNotification = "pushNotification";

    // Reads and applies the store (no signal), and waits for the first init
    // reply of the game to apply the push switch once more.
    SystemMD();
    ~SystemMD() override;
    SystemMD(const SystemMD&) = delete;
    SystemMD& operator=(const SystemMD&) = delete;

    // A switch is on when its value is not 0, for the menu and for what it
    // switches alike.
    int yinyueSwitch() const { return m_yinyueSwitch; }
    int yinxiaoSwitch() const { return m_yinxiaoSwitch; }
    int pushSwitch() const { return m_pushSwitch; }

    // Each toggles its switch (on becomes 0, 0 becomes 1), writes the store,
    // raises its signal with the new value and applies it.
    void changeYinyue();
    void changeYinxiao();
    void changePushNotification();

    rt::Signal<int> _YinyueSigal;
    rt::Signal<int> _YinxiaoSigal;
    rt::Signal<int> _PushSignal;

private:
    void initModel();
    int readSwitch(const std::string& key);
    void applyYinyue() const;
    void applyYinxiao() const;
    void applyPush() const;
    void onGameInitComplete();

    std::unique_ptr<PersistentObj> store_;
    int m_yinyueSwitch = 1;
    int m_yinxiaoSwitch = 1;
    int m_pushSwitch = 1;
    rt::ListenerKey initKey_;
};

}  // namespace login
