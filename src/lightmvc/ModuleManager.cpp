/*
 * Turns a module name into a running configuration: the factory stored in clsDic builds it, its
 * hooks run, and moduleDic then owns it. A name must be registered before it can load.
 */
#include "lightmvc/ModuleManager.h"

#include "lightmvc/Context.h"

namespace lightmvc {

namespace {
std::unique_ptr<ModuleManager>& instanceSlot() {
    static std::unique_ptr<ModuleManager> instance;
    return instance;
}
}  // namespace

ModuleManager::ModuleManager() : _logger(&Context::getInsance().logger()) {}

ModuleManager& ModuleManager::getInstance() {
    if (!instanceSlot()) instanceSlot().reset(new ModuleManager());
    return *instanceSlot();
}

void ModuleManager::reset() {
    instanceSlot().reset();
}

bool ModuleManager::checkLoad(const std::string& name) const {
    return moduleDic.count(name) != 0;
}

void ModuleManager::loadmodule(const std::string& name) {
    if (checkLoad(name)) {
        _logger->debug("模块已经加载过了，重复加载： {0}", {name});
        return;
    }
    auto cls = clsDic.find(name);
    if (cls == clsDic.end()) {
        _logger->error("模块类没有 : {0}", {name});
        return;
    }
    // A copy, because the code it runs may register this name again and so replace the stored
    // function.
    Factory factory = cls->second;
    std::unique_ptr<IModuleConfig> config = factory();
    config->registerMVC();
    // Stored only after registerMVC returns, so checkLoad is still false for this name inside its
    // own hooks.
    moduleDic[name] = std::move(config);
    _logger->debug("模块注册完成： {0}", {name});
}

void ModuleManager::unLoadmodule(const std::string& name) {
    auto it = moduleDic.find(name);
    if (it == moduleDic.end()) return;
    IModuleConfig* config = it->second.get();
    config->unRegisterMVC();
    config->destroy();
    // The hooks may have loaded or unloaded modules: look the name up again.
    it = moduleDic.find(name);
    if (it != moduleDic.end() && it->second.get() == config) {
        // Moved out first, so the configuration is destroyed after its entry is gone and its
        // destructor finds the name unloaded.
        std::unique_ptr<IModuleConfig> dropped = std::move(it->second);
        moduleDic.erase(it);
    }
    _logger->debug("模块卸载完成： {0}", {name});
}

void ModuleManager::registerModule(const std::string& name, Factory factory) {
    clsDic[name] = std::move(factory);
}

}  // namespace lightmvc
