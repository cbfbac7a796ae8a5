/*
 * Keeps one command binding per pair of event type and event class, and one listener on the core
 * dispatcher for each pair. A dispatched event reaches routeEventToCommand, which looks up the
 * pair and creates and runs the command through the injector. The dispatcher must be mapped in the
 * injector before construction and must outlive this map, whose destructor takes the listeners off
 * it.
 */
#include "lightmvc/CommandMap.h"

namespace lightmvc {

CommandMap::CommandMap(IInjector& inject)
    : _inject(&inject), _coreDispatcher(inject.getInstance<rt::EventDispatcher>().get()) {}

CommandMap::~CommandMap() {
    if (_coreDispatcher) _evtMap.unmapListeners();
}

void CommandMap::map(const std::string& eventType, const CommandBinding& binding, bool once) {
    // Mapping a pair again replaces only the entry: the event map ignores the equal registration,
    // and routing looks the entry up afresh.
    _commandDic.insert_or_assign(Key{eventType, binding.event.type}, Entry{binding, once});
    _evtMap.mapListener(
        *_coreDispatcher, eventType, rt::ListenerKey::of(this, &CommandMap::routeEventToCommand),
        [this](rt::Event& e) { routeEventToCommand(e); }, binding.eventClass);
}

void CommandMap::unmap(const std::string& eventType, std::type_index eventClass) {
    auto it = _commandDic.find(Key{eventType, eventClass});
    if (it == _commandDic.end()) return;
    _evtMap.unmapListener(*_coreDispatcher, eventType,
                          rt::ListenerKey::of(this, &CommandMap::routeEventToCommand), eventClass);
    _commandDic.erase(it);
}

bool CommandMap::hasCommand(const std::string& eventType, std::type_index eventClass) const {
    return _commandDic.count(Key{eventType, eventClass}) != 0;
}

void CommandMap::routeEventToCommand(rt::Event& event) {
    auto it = _commandDic.find(Key{event.type(), typeid(event)});
    if (it == _commandDic.end()) return;
    // Copied because the command may unmap or remap its own pair while it runs, which would change
    // the stored entry under `ct`.
    const Entry entry = it->second;
    const CommandBinding& ct = entry.ct;

    _inject->mapSingletonValue(ct.event, ct.eventTarget, ct.eventObject(event));
    _inject->mapSingleton(ct.command, ct.commandTarget);
    std::shared_ptr<void> command = _inject->createInstance(ct.command.type);
    struct Unmap {
        IInjector* inject;
        const CommandBinding& ct;
        ~Unmap() {
            inject->unmap(ct.command.type);
            inject->unmap(ct.event.type);
        }
    };
    {
        Unmap unmap{_inject, ct};
        if (command) ct.asCommand(command.get())->excute();
    }
    // Does nothing when the command has already unmapped the pair itself.
    if (entry.once) unmap(event.type(), ct.event.type);
}

}  // namespace lightmvc
