// A module configuration: maps its models, view-mediator pairs and commands
// when its module loads, unmaps what it chooses when it unloads.
#pragma once

namespace lightmvc {

class IModuleConfig {
public:
    virtual ~IModuleConfig() = default;
    virtual void registerMVC() = 0;
    virtual void unRegisterMVC() = 0;
    virtual void destroy() = 0;
};

}  // namespace lightmvc
