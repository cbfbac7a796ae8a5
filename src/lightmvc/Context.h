// The hub of the MVC framework, created once early in start-up: the injector,
// the core dispatcher (module events that become commands), the view
// dispatcher, the logger and the model, mediator and command maps.
#pragma once

#include <cstdint>
#include <memory>

#include "lightmvc/CommandMap.h"
#include "lightmvc/ILogger.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "lightmvc/MyInjector.h"
#include "lightmvc/ViewDispatcher.h"
#include "runtime/EventDispatcher.h"

namespace lightmvc {

class Context {
public:
    // The logger's threshold: an entry passes when its level is not above it.
    static inline std::uint32_t logLevel = 32;

    // Makes sure the context exists.
    static void init();
    // The context, created on the first call.
    static Context& getInsance();
    // The instance the injector holds for the class while it is mapped, else
    // null; never creates one (a model, a bound window, its live mediator...).
    template <class K>
    static K* getInjectInstance() {
        return getInsance().inject().getInstance<K>().get();
    }
    // Drops the context and the view dispatcher: the state of a fresh process.
    static void reset();

    // The mediator map's diagnostic pass; changes nothing.
    void checkMediatorClear();

    ViewDispatcher& viewDispatcher() { return *_viewDispatcher; }
    ILogger& logger() { return *_logger; }
    MediatorMap& mediatorMap() { return *_mediatorMap; }
    CommandMap& commandMap() { return *_commandMap; }
    rt::EventDispatcher& coreDispatcher() { return *_coreDispatcher; }
    ModelMap& modelMap() { return *_modelMap; }
    IInjector& inject() { return *_inject; }

    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

private:
    Context();

    // Declared so that the maps go first and the core dispatcher last.
    std::unique_ptr<rt::EventDispatcher> coreDispatcherOwner_;
    std::unique_ptr<MyInjector> injectorOwner_;
    std::unique_ptr<CommandMap> commandMapOwner_;
    std::unique_ptr<MediatorMap> mediatorMapOwner_;
    std::unique_ptr<ModelMap> modelMapOwner_;

    IInjector* _inject = nullptr;
    rt::EventDispatcher* _coreDispatcher = nullptr;
    ILogger* _logger = nullptr;
    CommandMap* _commandMap = nullptr;
    MediatorMap* _mediatorMap = nullptr;
    ModelMap* _modelMap = nullptr;
    ViewDispatcher* _viewDispatcher = nullptr;
};

}  // namespace lightmvc
