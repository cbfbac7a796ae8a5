/*
 * Builds the framework's objects, wires them together through one injector and holds them as a
 * single lazily created instance. Each service is mapped before anything asks for it, and the raw
 * pointers used by the accessors are then read back from the injector. Teardown runs from the
 * injector to the maps to the core dispatcher, and the view dispatcher is reset after the context.
 */
#include "lightmvc/Context.h"

#include "lightmvc/Logger.h"

namespace lightmvc {

namespace {
std::unique_ptr<Context>& instanceSlot() {
    static std::unique_ptr<Context> instance;
    return instance;
}
}  // namespace

Context::Context() {
    // The order matters: the command map reads the core dispatcher from the
    // injector when it is made.
    injectorOwner_ = std::make_unique<MyInjector>();
    MyInjector& inject = *injectorOwner_;
    inject.mapSingletonValue<IInjector>(injectorOwner_.get());

    coreDispatcherOwner_ = std::make_unique<rt::EventDispatcher>();
    inject.mapSingletonValue<rt::EventDispatcher>(coreDispatcherOwner_.get());

    inject.mapSingleton<ILogger, Logger>();
    inject.mapSingletonValue<Context>(this);

    commandMapOwner_ = std::make_unique<CommandMap>(inject);
    inject.mapSingletonValue<ICommandMap>(commandMapOwner_.get());
    mediatorMapOwner_ = std::make_unique<MediatorMap>(inject);
    inject.mapSingletonValue<IMediatorMap>(mediatorMapOwner_.get());
    modelMapOwner_ = std::make_unique<ModelMap>(inject);
    inject.mapSingletonValue<IModelMap>(modelMapOwner_.get());

    ViewDispatcher& views = ViewDispatcher::getInstance();
    inject.mapSingletonValue<ViewDispatcher>(&views);

    _inject = &inject;
    _logger = inject.createInstance<ILogger>().get();
    _coreDispatcher = inject.createInstance<rt::EventDispatcher>().get();
    // The casts hold because each interface was mapped above to an object of exactly this class.
    _commandMap = static_cast<CommandMap*>(inject.createInstance<ICommandMap>().get());
    _mediatorMap = static_cast<MediatorMap*>(inject.createInstance<IMediatorMap>().get());
    _modelMap = static_cast<ModelMap*>(inject.createInstance<IModelMap>().get());
    _viewDispatcher = &views;
}

// Member order alone would destroy the maps before the injector, so it is released here by hand.
// The command map's destructor still needs the core dispatcher, which is declared first and
// therefore goes last.
Context::~Context() {
    // Models and mediators go with the injector while the maps and the
    // dispatchers they listen on still stand.
    std::unique_ptr<MyInjector> inject = std::move(injectorOwner_);
    inject.reset();
}

void Context::init() {
    getInsance();
}

Context& Context::getInsance() {
    std::unique_ptr<Context>& slot = instanceSlot();
    if (!slot) {
        // The slot is filled only after the constructor returns, so nothing the constructor runs
        // may call getInsance.
        slot.reset(new Context());
    }
    return *slot;
}

void Context::reset() {
    // The slot is empty during teardown, and the next getInsance builds a new context; references
    // taken from the old one are then invalid.
    std::unique_ptr<Context> context = std::move(instanceSlot());
    context.reset();
    ViewDispatcher::reset();
}

void Context::checkMediatorClear() {
    _mediatorMap->checkMap();
}

}  // namespace lightmvc
