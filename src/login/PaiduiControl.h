// The login queue behind a full server: a countdown from the wait the
// enter-game reply estimated, the players ahead falling with it, and a
// refresh asked of the login driver every 10 s, then every second once the
// estimate has run out, until the server admits the player.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Signal.h"

namespace core {
class QorEvent;
}
namespace rt {
class Event;
class Timer;
}  // namespace rt

namespace login {

class PaiduiWindow;

class PaiduiControl {
public:
    static constexpr std::int64_t IntervalTime = 10000;
    static inline const std::string FULL_SUFFIX = "爆满";

    // The queue, made when there is none.
    static PaiduiControl& getInstance();
    // True while a queue exists.
    static bool isActive();

    PaiduiControl();
    ~PaiduiControl();
    PaiduiControl(const PaiduiControl&) = delete;
    PaiduiControl& operator=(const PaiduiControl&) = delete;

    // Starts or restarts the countdown on the one window; a wait below 1 s
    // counts 1 s.
    void setTimeAndNum(const std::string& serverName, int waitSeconds, int waitNum);
    // Puts the window on top of the wait layer, starts the timer and ticks once.
    void start();
    // Stops the timer and takes the window off its parent; the state stays.
    void stop();
    // With a timer: starts it again and shows the window on top again.
    void resume();
    // Ends the queue: the window leaves and is destroyed, the refresh signal's
    // listeners go, the timer stops, and the instance is dropped.
    void destory();

    // Asks for the enter-game request again.
    rt::Signal<> fresh_SN;

    const std::shared_ptr<PaiduiWindow>& window() const { return wm; }
    bool running() const;

private:
    void tick();
    void onTimer(rt::Event& e);
    void onChooseServer(core::QorEvent& e);

    std::shared_ptr<PaiduiWindow> wm;
    std::int64_t _startTime = 0;
    std::int64_t _finalTime = 0;
    int _waitNum = 0;
    std::string _servername;
    std::int64_t _lastTick = 0;
    std::shared_ptr<rt::Timer> _timer;
};

}  // namespace login
