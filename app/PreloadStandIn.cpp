#include "PreloadStandIn.h"

#include <utility>

#include "core/Music.h"
#include "global/SwitchConfig.h"
#include "lightmvc/Command.h"
#include "lightmvc/CommandMap.h"
#include "lightmvc/ModelMap.h"
#include "login/AppstoreVerify.h"
#include "login/GameStartupCommand.h"
#include "login/PreloadEvent.h"
#include "login/SystemMD.h"
#include "ui/ExitGameControl.h"

namespace {

PreloadStandIn::Road& roadSlot() {
    static PreloadStandIn::Road road;
    return road;
}

class StartPreloadStandIn : public lightmvc::Command {
public:
    void excute() override {
        // Until the data tables are loaded the back key quits at once.
        ui::ExitGameControl::setExitQuite(true);
        core::Music::play(core::Music::MC_Loading);
        // The login road waits for the start-up version check.
        const auto& road = PreloadStandIn::road();
        if (!road) return;
        if (global::SwitchConfig::ST_VersionVerigy)
            login::AppstoreVerify::setCallBack(road);
        else
            road();
    }
};

}  // namespace

PreloadStandIn::PreloadStandIn() : ModuleCofig("preload") {}

void PreloadStandIn::setRoad(Road road) {
    roadSlot() = std::move(road);
}

const PreloadStandIn::Road& PreloadStandIn::road() {
    return roadSlot();
}

void PreloadStandIn::registerModel() {
    // The settings model lives for the process: mapping it again keeps it.
    // Made, it applies the stored sound and push switches (on by default).
    modelMap->map<login::SystemMD>();
}

void PreloadStandIn::regitserCommand() {
    commandMap->map<login::PreloadEvent, StartPreloadStandIn>(login::PreloadEvent::StartPreload, true);
    commandMap->map<login::PreloadEvent, login::GameStartupCommand>(login::PreloadEvent::GameStartup, true);
}

void PreloadStandIn::unRegisterCommand() {
    commandMap->unmap<login::PreloadEvent>(login::PreloadEvent::StartPreload);
    commandMap->unmap<login::PreloadEvent>(login::PreloadEvent::GameStartup);
}
