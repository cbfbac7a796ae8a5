// The error display of the game-server replies and failures: what the player
// is shown when a request fails. It keeps the latest codes it was asked to show.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ui {

class ViewControl {
public:
    ViewControl() = delete;

    // The network-error alert of a failed request (ErrorCode::NET_ERROR).
    static void onNetWrong(std::int32_t code);

    // The most codes kept; an older code gives way to a new one.
    static constexpr std::size_t kKept = 64;

    // The latest codes asked for since the start or the last reset, oldest first.
    static const std::vector<std::int32_t>& shownCodes() { return shown_; }
    static void reset() { shown_.clear(); }

private:
    static inline std::vector<std::int32_t> shown_;
};

}  // namespace ui
