// Base of every module configuration: the context's maps and logger, and the
// register/unregister hooks (empty here) that a configuration overrides.
// A configuration serves one load only.
#pragma once

#include <string>

#include "lightmvc/IModuleConfig.h"

namespace lightmvc {

class ModelMap;
class MediatorMap;
class CommandMap;
class ILogger;

class ModuleCofig : public IModuleConfig {
public:
    // Takes the model map, mediator map, logger and command map from the context.
    explicit ModuleCofig(std::string name);

    // registerModel, registerMediator, regitserCommand, in this order.
    void registerMVC() override;
    // unRegisterCommand, unRegisterMediator, unRegisterModel, in this order.
    void unRegisterMVC() override;
    // Drops the four references.
    void destroy() override;

    const std::string& name() const { return _name; }

protected:
    virtual void registerModel() {}
    virtual void registerMediator() {}
    virtual void regitserCommand() {}
    virtual void unRegisterCommand() {}
    virtual void unRegisterMediator() {}
    virtual void unRegisterModel() {}

    ModelMap* modelMap = nullptr;
    MediatorMap* mediatorMap = nullptr;
    ILogger* logger = nullptr;
    CommandMap* commandMap = nullptr;

private:
    std::string _name;
};

}  // namespace lightmvc
