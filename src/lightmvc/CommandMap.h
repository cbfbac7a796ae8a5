// The command map over the context's injector and core dispatcher. A command
// runs inside the dispatch of its event: the event is mapped under its class,
// the command created with its injected fields (its event among them), run,
// and both unmapped again, also when the command throws.
#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <utility>

#include "lightmvc/EventMap.h"
#include "lightmvc/ICommandMap.h"
#include "lightmvc/IInjector.h"

namespace lightmvc {

class CommandMap : public ICommandMap {
public:
    using ICommandMap::map;
    using ICommandMap::unmap;

    // Reads the core dispatcher from the injector.
    explicit CommandMap(IInjector& inject);
    ~CommandMap() override;
    CommandMap(const CommandMap&) = delete;
    CommandMap& operator=(const CommandMap&) = delete;

    void map(const std::string& eventType, const CommandBinding& binding, bool once) override;
    void unmap(const std::string& eventType, std::type_index eventClass) override;

    bool hasCommand(const std::string& eventType, std::type_index eventClass) const;

private:
    struct Entry {
        CommandBinding ct;
        bool once = false;
    };
    using Key = std::pair<std::string, std::type_index>;

    void routeEventToCommand(rt::Event& event);

    IInjector* _inject;
    rt::EventDispatcher* _coreDispatcher;
    EventMap _evtMap;
    std::map<Key, Entry> _commandDic;
};

}  // namespace lightmvc
