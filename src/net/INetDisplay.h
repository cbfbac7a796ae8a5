// What the line to the game server asks of the screens above it: the busy
// indicator, the network-error alert and the reload prompt. The application
// installs the implementation at start-up; until then nothing is shown.
#pragma once

#include <cstdint>
#include <string>

namespace net {

class INetDisplay {
public:
    virtual ~INetDisplay() = default;

    // The busy indicator while counted requests are open; both do nothing
    // while the busy layer does not exist.
    virtual void showWait() = 0;
    virtual void hideWait() = 0;
    // A request failed on the way (ErrorCode::NET_ERROR).
    virtual void onNetWrong(std::int32_t code) = 0;
    // The transport's report of a failed request, with the handler it was
    // sent to, so that a display can offer to send a request again that the
    // game cannot go on without; by default the plain alert.
    virtual void onRequestFailed(std::int32_t code, const std::string& handler) {
        static_cast<void>(handler);
        onNetWrong(code);
    }
    // The server holds newer event data: the player is asked to reload.
    virtual void reLoadGame() = 0;
};

// The installed display, or nullptr; the caller keeps it alive while installed.
void installNetDisplay(INetDisplay* display);
INetDisplay* netDisplay();

}  // namespace net
