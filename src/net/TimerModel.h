// The client's view of the game server's clock: set from every accepted
// reply's time stamp, advanced by frame time between replies, with a signal
// about once per second of server time that drives the countdowns.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "lightmvc/Model.h"
#include "runtime/ListenerKey.h"
#include "runtime/Signal.h"
#include "util/ITickObj.h"

namespace net {

class TimerModel : public lightmvc::Model, public util::ITickObj {
public:
    // The live clock: set by the constructor, cleared by destory.
    static inline TimerModel* instance = nullptr;

    // Takes a tick id and registers with the tick service, which updates the
    // clock from its first init on.
    TimerModel();
    ~TimerModel() override;
    TimerModel(const TimerModel&) = delete;
    TimerModel& operator=(const TimerModel&) = delete;

    // Sets the clock to a reply's time stamp (ms), forwards or backwards, and
    // starts the next second afresh from it.
    void init(double timeStamp);

    // Milliseconds of server time; NaN before the first init.
    double serverTime() const { return _serverTime; }

    void update(double elapsed) override;
    bool tickActive() const override { return _initFlag; }
    std::int32_t tickId() const override { return _tid; }

    // Fires on the first frame at which 1000 ms or more of server time have
    // passed since it last fired or the clock was last set.
    rt::Signal<> secondTimer_SN;

    // Runs fn every `seconds` of server time from now, checked at each
    // secondTimer_SN, and ends the record after `loop` periods (0 or less:
    // never). A key that is registered already starts anew.
    // The records are kept for the process, across clocks.
    void addTimerEvent(const rt::ListenerKey& key, std::int32_t seconds, std::function<void()> fn,
                       std::int32_t loop = -1);
    void removeTimerEvent(const rt::ListenerKey& key);
    static bool hasTimerEvent(const rt::ListenerKey& key) { return timerFnDic.count(key) != 0; }
    // No periodic callbacks: the state of a fresh process, for tests.
    static void clearTimerEvents() { timerFnDic.clear(); }

    // Leaves the tick service, drops the signal's listeners and clears instance.
    void destory() override;

private:
    struct TimeFN {
        std::function<void()> fn;
        double circleTime = 0;
        double startTime = 0;
        double lastAcitvieTime = 0;
        std::int32_t loop = 0;
        std::uint64_t serial = 0;  // tells a record from one registered anew under its key
    };

    void runTimerEvents();

    static inline std::unordered_map<rt::ListenerKey, TimeFN, rt::ListenerKeyHash> timerFnDic;
    static inline std::uint64_t nextSerial_ = 0;

    std::int32_t _tid;
    bool _initFlag = false;
    double _serverStartTime;
    double _runTime;
    double _serverTime;
    double _lasetServerTime;
    bool registered_ = false;
};

}  // namespace net
