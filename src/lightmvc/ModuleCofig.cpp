/*
 * Takes the maps and the logger from the context and runs the hooks in mirrored order: models are
 * registered first and unregistered last. A hook that uses these pointers must run before destroy,
 * which nulls them.
 */
#include "lightmvc/ModuleCofig.h"

#include "lightmvc/Context.h"

namespace lightmvc {

ModuleCofig::ModuleCofig(std::string name) : _name(std::move(name)) {
    Context& context = Context::getInsance();
    modelMap = &context.modelMap();
    mediatorMap = &context.mediatorMap();
    logger = &context.logger();
    commandMap = &context.commandMap();
}

void ModuleCofig::registerMVC() {
    registerModel();
    registerMediator();
    regitserCommand();
}

void ModuleCofig::unRegisterMVC() {
    unRegisterCommand();
    unRegisterMediator();
    unRegisterModel();
}

void ModuleCofig::destroy() {
    modelMap = nullptr;
    mediatorMap = nullptr;
    commandMap = nullptr;
    logger = nullptr;
}

}  // namespace lightmvc
