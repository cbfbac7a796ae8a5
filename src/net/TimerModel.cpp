/*
 * Keeps a millisecond clock as a base stamp plus the frame time summed since, and runs keyed
 * periodic callbacks from it. The tick service calls update, which at each second boundary
 * dispatches the signal first and then visits the callback table. That table is static, so
 * destroying a clock leaves its records for the next one.
 */
#include "net/TimerModel.h"

#include <cmath>
#include <limits>
#include <vector>

#include "util/GameSession.h"

namespace net {

namespace {
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
}

TimerModel::TimerModel()
    : _tid(util::GameSession::createTickId()),
      _serverStartTime(kNoValue),
      _runTime(kNoValue),
      _serverTime(kNoValue),
      _lasetServerTime(kNoValue) {
    util::GameSession::instance().addTickObj(this);
    registered_ = true;
    instance = this;
}

TimerModel::~TimerModel() {
    // The tick service holds a plain pointer: it must not outlive the clock.
    if (registered_) util::GameSession::instance().removeTickObj(this);
    if (instance == this) instance = nullptr;
}

void TimerModel::init(double timeStamp) {
    _serverStartTime = timeStamp;
    // With a stamp of 5000.7 the base is 5000, so the update(0) below sees 0.7 ms and cannot fire;
    // the next signal is due at 6000.
    _lasetServerTime = std::floor(timeStamp);
    _runTime = 0;
    update(0);
    _initFlag = true;
}

void TimerModel::update(double elapsed) {
    _runTime += elapsed;
    _serverTime = _serverStartTime + _runTime;
    if (_serverTime - _lasetServerTime >= 1000) {
        // Moved before the dispatch, so a listener that calls init keeps the base it set. A 3500
        // ms frame fires once, not three times.
        _lasetServerTime = std::floor(_serverTime);
        secondTimer_SN.dispatch();
        runTimerEvents();
    }
}

void TimerModel::addTimerEvent(const rt::ListenerKey& key, std::int32_t seconds, std::function<void()> fn,
                               std::int32_t loop) {
    const double now = _serverTime;
    TimeFN record;
    record.fn = std::move(fn);
    // The double factor keeps long periods from overflowing 32 bits: 3000000 seconds give 3e9.
    record.circleTime = seconds * 1000.0;
    record.startTime = now;
    record.lastAcitvieTime = now;
    record.loop = loop;
    record.serial = ++nextSerial_;
    timerFnDic.insert_or_assign(key, std::move(record));
}

void TimerModel::removeTimerEvent(const rt::ListenerKey& key) {
    timerFnDic.erase(key);
}

void TimerModel::runTimerEvents() {
    const double now = _serverTime;
    // Callbacks may add and remove records while the table is visited.
    std::vector<rt::ListenerKey> keys;
    keys.reserve(timerFnDic.size());
    for (const auto& [key, record] : timerFnDic) keys.push_back(key);
    for (const rt::ListenerKey& key : keys) {
        auto it = timerFnDic.find(key);
        if (it == timerFnDic.end() || !(now - it->second.lastAcitvieTime >= it->second.circleTime)) continue;
        // Copied because the callback may erase its own record, which would destroy the function
        // while it runs.
        const std::function<void()> fn = it->second.fn;
        const std::uint64_t serial = it->second.serial;
        if (fn) fn();
        // A callback that removed or registered its own key anew has decided for it.
        it = timerFnDic.find(key);
        if (it == timerFnDic.end() || it->second.serial != serial) continue;
        TimeFN& record = it->second;
        record.lastAcitvieTime = now;
        // Loops are counted by elapsed time, not calls: 2 seconds with loop 3 ends 6000 ms after
        // the start, even if a long frame skipped some calls.
        if (record.loop > 0 && now - record.startTime >= record.circleTime * record.loop)
            timerFnDic.erase(it);
    }
}

void TimerModel::destory() {
    if (registered_) util::GameSession::instance().removeTickObj(this);
    // Keeps the destructor from removing this object a second time.
    registered_ = false;
    secondTimer_SN.removeAll();
    if (instance == this) instance = nullptr;
    _initFlag = false;
}

}  // namespace net
