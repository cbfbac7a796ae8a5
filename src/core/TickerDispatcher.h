// The frame ticker: once per frame it raises "qor_ticker_frame" with the
// milliseconds elapsed since the previous frame.
#pragma once

#include <string>

#include "runtime/EventDispatcher.h"

namespace core {

class TickerDispatcher {
public:
    TickerDispatcher() = delete;

    // Reads the clock and hooks the frame event of the stage of GlobalRef.
    static void init();
    static bool addEventListener(const std::string& type, const rt::ListenerKey& key,
                                 rt::EventDispatcher::Listener listener, bool useCapture = false,
                                 int priority = 0, bool useWeakReference = false);
    static bool removeEventListener(const std::string& type, const rt::ListenerKey& key,
                                    bool useCapture = false);
    // Unhooks the stage and drops the listeners: for tests.
    static void reset();

private:
    static void onEnterFrame(rt::Event& e);
};

}  // namespace core
