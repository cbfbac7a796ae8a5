// The client's own event: a type name and one data value (in rt::Event::data).
// Buttons, alerts, tab and scroll controllers and the frame ticker raise it.
#pragma once

#include <any>
#include <string>

#include "runtime/Event.h"

namespace core {

class QorEvent : public rt::Event {
public:
    // A press ended on an enabled button; data: the button's name.
    static inline const std::string BUTTON_CLICK = "qor_button_click";
    // A press ended on a disabled button; no data.
    static inline const std::string BUTTON_CLICK_DISABLE = "qor_button_click_disable";
    // The alert window's OK or cancel callback ran, just before it closes.
    static inline const std::string ALERT_OK = "qor_alert_ok";
    static inline const std::string ALERT_CANCEL = "qor_alert_cancel";
    // The page controller chose a page; data: {index, item}.
    static inline const std::string TAB_SELECT = "qor_tab_select";
    // A snapping scroller's row settled in the selected place, or was tapped; data: {index, data}.
    static inline const std::string SCROLL_SELECTED = "scroll_select";
    static inline const std::string SCROLL_TAP = "scroll_tap";
    // Once per frame from the frame ticker; data: the elapsed milliseconds (std::int32_t).
    static inline const std::string TICKER_FRAME = "qor_ticker_frame";

    explicit QorEvent(std::string type, std::any payload = {}, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable) {
        data = std::move(payload);
    }
};

}  // namespace core
