// The screens' side of the line to the servers: the busy layer, the error
// display and the reload prompt, installed for the transport and dispatcher.
#pragma once

#include "net/INetDisplay.h"

namespace ui {

class NetDisplay : public net::INetDisplay {
public:
    void showWait() override;
    void hideWait() override;
    void onNetWrong(std::int32_t code) override;
    void reLoadGame() override;

    // Installs the one display of the process (at start-up).
    static void install();
};

}  // namespace ui
