// The command of "gameInitComplete" (the first init reply, and each return
// from a battle): the main music, the main shell bound afresh to the UI
// layer, the module "preload" unloaded, and 0.3 s later the picture
// announcement, at most once per run.
#pragma once

#include "lightmvc/Command.h"

namespace shell {

class CoCnd_InitComplete : public lightmvc::Command {
public:
    static constexpr double AnnouncementDelay = 0.3;

    void excute() override;

private:
    static void showAnnouncement();
};

}  // namespace shell
