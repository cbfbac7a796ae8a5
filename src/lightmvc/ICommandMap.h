// The command map: turns events of the core dispatcher into commands, one new
// command per event, keyed by the pair (event type, exact event class).
#pragma once

#include <string>
#include <type_traits>
#include <typeindex>

#include "lightmvc/EventMapConfig.h"
#include "lightmvc/ICommand.h"
#include "lightmvc/InjectTarget.h"

namespace lightmvc {

// An event class with a command class, and the conversions the map needs.
struct CommandBinding {
    InjectKey event;
    InjectTarget eventTarget;
    EventClass eventClass;
    InjectKey command;
    InjectTarget commandTarget;
    // The event as a pointer to its class (valid for an event of exactly that class).
    void* (*eventObject)(rt::Event& event) = nullptr;
    ICommand* (*asCommand)(void* command) = nullptr;

    template <class E, class C>
    static CommandBinding of() {
        static_assert(std::is_base_of_v<rt::Event, E>, "an event class derives from rt::Event");
        static_assert(std::is_base_of_v<ICommand, C>, "a command derives from ICommand");
        return CommandBinding{InjectKey::of<E>(),
                              InjectTarget::of<E, E>(),
                              EventClass::of<E>(),
                              InjectKey::of<C>(),
                              InjectTarget::of<C, C>(),
                              [](rt::Event& e) -> void* { return dynamic_cast<E*>(&e); },
                              [](void* c) -> ICommand* { return static_cast<C*>(c); }};
    }
};

class ICommandMap {
public:
    virtual ~ICommandMap() = default;

    // Stores the command for the pair, replacing an earlier one of the same
    // pair; a once-command is unmapped after its first event.
    virtual void map(const std::string& eventType, const CommandBinding& binding, bool once) = 0;
    virtual void unmap(const std::string& eventType, std::type_index eventClass) = 0;

    template <class E, class C>
    void map(const std::string& eventType, bool once = false) {
        map(eventType, CommandBinding::of<E, C>(), once);
    }
    template <class E>
    void unmap(const std::string& eventType) {
        unmap(eventType, typeid(E));
    }
};

}  // namespace lightmvc
