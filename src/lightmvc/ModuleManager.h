// The registry of the modules: the configuration class of each module name
// and the configuration object of each loaded module.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "lightmvc/IModuleConfig.h"

namespace lightmvc {

class ILogger;

class ModuleManager {
public:
    using Factory = std::function<std::unique_ptr<IModuleConfig>()>;

    // The registry, created on the first call (it takes the context's logger).
    static ModuleManager& getInstance();
    // Drops the registry and every loaded configuration without unloading them.
    static void reset();

    bool checkLoad(const std::string& name) const;
    // Creates the name's configuration and runs its registerMVC; a module
    // that is loaded, or a name without a class, is only logged.
    void loadmodule(const std::string& name);
    // Runs unRegisterMVC and destroy of a loaded module's configuration.
    void unLoadmodule(const std::string& name);
    // Records the configuration class of the name, replacing an earlier one;
    // a loaded module is not touched.
    void registerModule(const std::string& name, Factory factory);
    template <class C>
    void registerModule(const std::string& name) {
        registerModule(name, [] { return std::unique_ptr<IModuleConfig>(std::make_unique<C>()); });
    }

private:
    ModuleManager();
    ILogger* _logger;
    std::map<std::string, Factory> clsDic;
    std::map<std::string, std::unique_ptr<IModuleConfig>> moduleDic;
};

}  // namespace lightmvc
