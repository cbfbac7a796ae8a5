// The screens' side of the line to the servers: the busy layer, the error
// display and the reload prompt, installed for the transport and dispatcher.
#pragma once

#include "net/INetDisplay.h"

namespace view {

class NetDisplay : public net::INetDisplay {
public:
    void showWait() override;
    void hideWait() override;
    void onNetWrong(std::int32_t code) override;
    // A failed "GetUserInitHandler" leaves the player on the loading screen:
    // the top dialog tells of the network error and its OK sends the request
    // again. Any other failed request gets the plain alert.
    void onRequestFailed(std::int32_t code, const std::string& handler) override;
    void reLoadGame() override;

    // Installs the one display of the process (at start-up).
    static void install();
};

}  // namespace view
