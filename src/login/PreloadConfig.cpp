/*
 * Maps the preload module's models, screen and commands when it loads and removes them when it
 * unloads, except for one model. Events reach the commands by type, so a command added to the
 * registration needs its type in the unregistration too.
 */
#include "login/PreloadConfig.h"

#include "lightmvc/CommandMap.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "login/GameStartupCommand.h"
#include "login/LoginCommand.h"
#include "login/PreloadEvent.h"
#include "login/PreloadLayer.h"
#include "login/PreloadMediatorNew.h"
#include "login/StartPreloadCommand.h"
#include "login/SystemMD.h"
#include "login/UserInitialMD.h"
#include "xmldata/XMLLoader_MD.h"

namespace login {

PreloadConfig::PreloadConfig() : ModuleCofig(NAME) {}

void PreloadConfig::registerModel() {
    modelMap->map<xmldata::XMLLoader_MD>();
    modelMap->map<UserInitialMD>();
    // Mapped once: a later load finds it mapped and keeps the one instance.
    modelMap->map<SystemMD>();
}

void PreloadConfig::registerMediator() {
    mediatorMap->map<PreloadLayer, PreloadMediatorNew>();
}

void PreloadConfig::regitserCommand() {
    // The last argument makes a mapping one-shot. StartLogin passes false, so the login can be
    // started again after a failed try.
    commandMap->map<PreloadEvent, StartPreloadCommand>(PreloadEvent::StartPreload, true);
    commandMap->map<PreloadEvent, LoginCommand>(PreloadEvent::StartLogin, false);
    commandMap->map<PreloadEvent, GameStartupCommand>(PreloadEvent::GameStartup, true);
}

void PreloadConfig::unRegisterCommand() {
    commandMap->unmap<PreloadEvent>(PreloadEvent::StartPreload);
    commandMap->unmap<PreloadEvent>(PreloadEvent::StartLogin);
    commandMap->unmap<PreloadEvent>(PreloadEvent::GameStartup);
}

void PreloadConfig::unRegisterMediator() {
    mediatorMap->unmap<PreloadLayer>();
}

// SystemMD is missing from this list because it stays mapped: unmapping it would lose the one
// instance that registerModel counts on finding.
void PreloadConfig::unRegisterModel() {
    modelMap->unmap<xmldata::XMLLoader_MD>();
    modelMap->unmap<UserInitialMD>();
}

}  // namespace login
