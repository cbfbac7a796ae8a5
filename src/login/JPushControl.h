// Starts the push registration at each entry into the game and reports the
// push token to the union-account server ("jpushtoken"); the report's outcome
// is ignored.
#pragma once

#include <memory>

namespace login {

class IJpush;

class JPushControl {
public:
    JPushControl() = delete;

    // Subscribes once to the push object's success_SN, then runs its init.
    static void initJpush();
    // The push object (a Jpush_Android unless a test installs another).
    static IJpush& jpush();
    static void reset(std::shared_ptr<IJpush> jpush = nullptr);
};

}  // namespace login
