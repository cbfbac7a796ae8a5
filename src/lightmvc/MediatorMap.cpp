/*
 * Ties a mediator's life to its view by holding both as injector entries, mapped together on
 * binding and unmapped together on release. For a view that is an event dispatcher, a watch object
 * owned by a listener on that view reports the view's destruction. An ordinary unbind therefore
 * disarms the watch before it releases anything, so that teardown is not entered a second time.
 */
#include "lightmvc/MediatorMap.h"

#include "lightmvc/MvcError.h"

namespace lightmvc {

namespace {
// The event type of the watch listener: never dispatched.
const std::string kViewWatch = "lightmvc.viewWatch";
}  // namespace

// Lives as long as the listener closure that owns it, so its destructor runs when the view drops
// its listeners. Copying is deleted because each copy's destructor would report the view again.
struct MediatorMap::ViewWatch {
    ViewWatch(std::weak_ptr<char> alive, MediatorMap* owner, const MediatorBinding& bound)
        : mapAlive(std::move(alive)), map(owner), binding(bound) {}
    ViewWatch(const ViewWatch&) = delete;
    ViewWatch& operator=(const ViewWatch&) = delete;
    std::weak_ptr<char> mapAlive;
    MediatorMap* map;
    MediatorBinding binding;
    bool armed = true;
    ~ViewWatch() {
        // The expiry test must come before the raw map pointer is used, since a view can outlive
        // the map.
        if (armed && !mapAlive.expired()) map->viewGone(binding);
    }
};

MediatorMap::~MediatorMap() {
    // The keys are copied first because unwatch erases from _watched, which would invalidate this
    // iteration.
    std::vector<std::type_index> classes;
    for (const auto& [viewClass, watched] : _watched) classes.push_back(viewClass);
    for (const std::type_index& viewClass : classes) unwatch(viewClass);
}

void MediatorMap::map(const MediatorBinding& binding) {
    _mdDic.insert_or_assign(binding.view.type, binding);
}

void MediatorMap::activeMediator(std::type_index viewClass, void* viewObject, const std::any& data) {
    auto it = _mdDic.find(viewClass);
    if (it == _mdDic.end()) return;
    // A copy, because code run by the mediator below may change _mdDic and end the entry's life.
    const MediatorBinding binding = it->second;
    // Checked before anything is mapped, so a throw here leaves the injector as it was.
    if (_inject->hasMapping(binding.mediator.type))
        throw MediatorNotRecycledError(binding.view.name, binding.mediator.name);
    void* view = binding.viewFromObject(viewObject);
    // The view goes in before the mediator is created: injection leaves a field null when its
    // class has no instance yet.
    _inject->mapSingletonValue(binding.view, binding.viewTarget, view);
    _inject->mapSingleton(binding.mediator, binding.mediatorTarget);
    std::shared_ptr<void> mediator = _inject->createInstance(binding.mediator.type);
    // Watching starts before initialize, so a view destroyed during that call is still noticed;
    // the local shared pointer keeps the mediator alive meanwhile.
    watch(binding, view);
    if (mediator) binding.asMediator(mediator.get())->initialize(data);
}

void MediatorMap::inactiveMediator(std::type_index viewClass, void* viewObject) {
    auto it = _mdDic.find(viewClass);
    if (it == _mdDic.end()) return;
    const MediatorBinding binding = it->second;
    std::shared_ptr<void> mediator = _inject->getInstance(binding.mediator.type);
    if (!mediator) return;
    // A second view of the class that never got a mediator (its bind failed)
    // must not take down the mediator of the view that holds it.
    std::shared_ptr<void> boundView = _inject->getInstance(binding.view.type);
    if (boundView && boundView.get() != binding.viewFromObject(viewObject)) return;
    // Disarmed first, so a view that goes away inside the mediator's destroy() does not start
    // viewGone in the middle of release.
    unwatch(viewClass);
    release(binding);
}

void MediatorMap::unmap(std::type_index viewClass) {
    auto it = _mdDic.find(viewClass);
    if (it == _mdDic.end()) return;
    const MediatorBinding binding = it->second;
    _mdDic.erase(it);
    unwatch(viewClass);
    release(binding);
}

void MediatorMap::checkMap() const {
    for (const auto& [view, binding] : _mdDic) (void)_inject->hasMapping(binding.mediator.type);
}

std::vector<std::type_index> MediatorMap::mappedViews() const {
    std::vector<std::type_index> views;
    views.reserve(_mdDic.size());
    for (const auto& [view, binding] : _mdDic) views.push_back(view);
    return views;
}

void MediatorMap::release(const MediatorBinding& binding) {
    if (_inject->hasMapping(binding.mediator.type)) {
        std::shared_ptr<void> mediator = _inject->getInstance(binding.mediator.type);
        // Runs before the unmapping, while the injected fields are still set, so destroy() can
        // still reach the view and models.
        if (mediator) binding.asMediator(mediator.get())->destroy();
        _inject->unmap(binding.mediator.type);
    }
    if (_inject->hasMapping(binding.view.type)) _inject->unmap(binding.view.type);
}

void MediatorMap::watch(const MediatorBinding& binding, void* view) {
    if (!binding.asDispatcher) return;
    rt::EventDispatcher* dispatcher = binding.asDispatcher(view);
    auto w = std::make_shared<ViewWatch>(_alive, this, binding);
    _watched.insert_or_assign(binding.view.type, Watched{dispatcher, w});
    // The listener body is empty; what matters is the captured pointer, which is the watch's only
    // owner once this function returns.
    dispatcher->addEventListener(kViewWatch, rt::ListenerKey(this, 0), [w](rt::Event&) {});
}

void MediatorMap::unwatch(std::type_index viewClass) {
    auto it = _watched.find(viewClass);
    if (it == _watched.end()) return;
    const Watched watched = it->second;
    _watched.erase(it);
    // A failed lock means the watch is already gone, and then the stored view pointer must not be
    // used.
    if (auto w = watched.watch.lock()) {
        // Must precede the removal: dropping the closure lets the watch be destroyed, and an armed
        // one would report a living view as gone.
        w->armed = false;
        watched.view->removeEventListener(kViewWatch, rt::ListenerKey(this, 0));
    }
}

// Runs while the view is destroyed: its own parts are gone, so neither the map
// nor the mediator may reach it. The mediator is unmapped first, which sets
// its injected fields (the view among them) to null, and destroyed after.
void MediatorMap::viewGone(const MediatorBinding& binding) {
    _watched.erase(binding.view.type);
    // Holding the instance here keeps the mediator alive past its unmapping, until destroy() has
    // run.
    std::shared_ptr<void> mediator = _inject->getInstance(binding.mediator.type);
    _inject->unmap(binding.mediator.type);
    _inject->unmap(binding.view.type);
    if (mediator) binding.asMediator(mediator.get())->destroy();
}

}  // namespace lightmvc
