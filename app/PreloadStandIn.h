// The module "preload" until the login road has its own configuration. Its
// models switch music and effects on, as the settings do with their stored
// defaults; its start command ("startPreload", once) lets the back key quit
// at once, plays the loading music and runs the road the executable gives it;
// the road ends with "gamestartup" (once), the hand-over to the game.
#pragma once

#include <functional>

#include "lightmvc/ModuleCofig.h"

class PreloadStandIn : public lightmvc::ModuleCofig {
public:
    using Road = std::function<void()>;

    PreloadStandIn();

    // What the start command runs after its own steps; none runs nothing.
    static void setRoad(Road road);
    static const Road& road();

protected:
    void registerModel() override;
    void regitserCommand() override;
    void unRegisterCommand() override;
};
