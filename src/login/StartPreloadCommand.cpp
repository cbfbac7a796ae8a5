#include "login/StartPreloadCommand.h"

#include <memory>

#include "core/Music.h"
#include "login/PreloadLayer.h"
#include "login/SystemMD.h"
#include "xmldata/XMLLoader_MD.h"

namespace login {

void StartPreloadCommand::declareInjections(lightmvc::InjectDecl<StartPreloadCommand>& d) {
    d.field("xmlLoader", &StartPreloadCommand::xmlLoader).field("systemMD", &StartPreloadCommand::systemMD);
}

void StartPreloadCommand::excute() {
    // A return to the login road builds a new screen; one left from before goes.
    PreloadLayer::removeCurrent();
    // The screen keeps itself on the wait layer until the game removes it.
    PreloadLayer::current() = std::make_shared<PreloadLayer>();
    PreloadLayer::current()->show();
    core::Music::play(core::Music::MC_Loading);
}

}  // namespace login
