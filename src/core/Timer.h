// A frame timer: a period, a loop flag, a callback that receives the elapsed
// milliseconds of the frame in which it fires, and the time accumulated so far.
#pragma once

#include <cstdint>
#include <functional>

namespace core {

class Timer {
public:
    using Callback = std::function<void(std::int32_t elapsed)>;

    Timer(std::int32_t time, bool loop, Callback onTimeup)
        : _time(time), _loop(loop), _onTimeup(std::move(onTimeup)) {}

    std::int32_t time() const { return _time; }
    bool loop() const { return _loop; }
    const Callback& onTimeup() const { return _onTimeup; }
    std::int32_t duration() const { return _duration; }
    void setDuration(std::int32_t ms) { _duration = ms; }

    // Drops the callback; a destroyed timer fires nothing.
    void destory() { _onTimeup = nullptr; }

private:
    std::int32_t _time;
    bool _loop;
    Callback _onTimeup;
    std::int32_t _duration = 0;
};

}  // namespace core
