// Which of the main shell's three bars a popup window or a main scene shows
// while it is open. Statuses are told apart by identity: each window makes
// its own, and the UI layer's stack compares the pointers.
#pragma once

#include <memory>

namespace ui {

struct BarStatus {
    bool s = true;  // status bar
    bool t = true;  // tab bar
    bool u = true;  // user bar

    // A new status object.
    static std::shared_ptr<const BarStatus> make(bool s, bool t, bool u) {
        return std::make_shared<const BarStatus>(BarStatus{s, t, u});
    }
};

using BarStatusPtr = std::shared_ptr<const BarStatus>;

}  // namespace ui
