/*
 * Keeps one point per key class and moves it between unmapped, mapped and instantiated. Mapping
 * only records the target; createInstance builds the object, fills its fields from instances that
 * already exist and stores it. Unmapping clears those fields and drops the object but keeps the
 * point, so the key can be mapped again, even to another target.
 */
#include "lightmvc/MyInjector.h"

#include "lightmvc/MvcError.h"

namespace lightmvc {

MyInjector::~MyInjector() {
    // Instances may look the injector up while they are destroyed; let them
    // go one by one while the table still stands.
    for (auto& [key, p] : pointDic) {
        std::shared_ptr<void> dropped = std::move(p.instanceValue);
        p.instanceTarget = nullptr;
        p.mapFlag = false;
        dropped.reset();
    }
}

// A new point starts with mapFlag false; that is how mapSingleton tells it from a key in use.
InjectPoint& MyInjector::pointFor(const InjectKey& key, const InjectTarget& impl) {
    auto it = pointDic.find(key.type);
    if (it == pointDic.end())
        it = pointDic
                 .emplace(key.type,
                          InjectPoint{key, impl, std::nullopt, std::nullopt, nullptr, nullptr, false})
                 .first;
    return it->second;
}

const InjectPoint* MyInjector::point(std::type_index key) const {
    auto it = pointDic.find(key);
    return it == pointDic.end() ? nullptr : &it->second;
}

bool MyInjector::hasMapping(std::type_index key) const {
    const InjectPoint* p = point(key);
    return p && p->mapFlag;
}

void MyInjector::mapSingleton(const InjectKey& key, const InjectTarget& impl) {
    InjectPoint& p = pointFor(key, impl);
    // The first target wins: mapping a key again is ignored until it is unmapped.
    if (p.mapFlag) return;
    p.mapFlag = true;
    p.baseClass = key;
    p.targetClass = impl;
}

void MyInjector::mapSingletonValue(const InjectKey& key, const InjectTarget& impl, void* keyValue) {
    mapSingleton(key, impl);
    InjectPoint& p = pointDic.at(key.type);
    void* target = keyValue ? p.targetClass.fromKey(keyValue) : nullptr;
    if (!target) throw MapValueError(p.targetClass.name);
    std::shared_ptr<void> previous = std::move(p.instanceValue);
    // Aliasing an empty shared_ptr stores the address without owning it, so the caller must keep
    // the value alive while it is mapped. The pointer still tests true, so createInstance returns
    // it instead of building an object.
    p.instanceValue = std::shared_ptr<void>(std::shared_ptr<void>(), keyValue);
    p.instanceTarget = target;
    previous.reset();
}

std::shared_ptr<void> MyInjector::createInstance(std::type_index key) {
    auto it = pointDic.find(key);
    if (it == pointDic.end() || !it->second.mapFlag) return nullptr;
    InjectPoint& p = it->second;
    if (p.instanceValue) return p.instanceValue;
    const InjectTarget target = p.targetClass;
    if (!target.create) return nullptr;

    std::shared_ptr<void> object = target.create();
    void* targetPtr = object.get();
    if (!p.nodeArray || p.nodesBuiltFor != target.type) {
        p.nodeArray = target.describe();
        p.nodesBuiltFor = target.type;
    }
    // Dependencies are looked up, not created: a class without an instance yet leaves its field
    // null, so it must be created earlier.
    for (const InjectNode& node : *p.nodeArray) node.set(targetPtr, getInstance(node.attCls).get());

    // Shares ownership of the whole object but points at its key-class part, whose address can
    // differ under multiple inheritance.
    p.instanceValue = std::shared_ptr<void>(object, target.toKey(targetPtr));
    p.instanceTarget = targetPtr;
    return p.instanceValue;
}

void MyInjector::unmap(std::type_index key) {
    auto it = pointDic.find(key);
    if (it == pointDic.end() || !it->second.mapFlag) return;
    InjectPoint& p = it->second;
    p.mapFlag = false;
    // Only the fields injection filled are cleared: none when the list was
    // never built, or was built for another target class.
    if (p.instanceValue && p.nodeArray && p.nodesBuiltFor == p.targetClass.type)
        for (const InjectNode& node : *p.nodeArray) node.set(p.instanceTarget, nullptr);
    // The point is emptied before the object dies, so a destructor that asks for its own key gets
    // nullptr.
    std::shared_ptr<void> dropped = std::move(p.instanceValue);
    p.instanceValue.reset();
    p.instanceTarget = nullptr;
    dropped.reset();
}

std::shared_ptr<void> MyInjector::getInstance(std::type_index key) const {
    const InjectPoint* p = point(key);
    return p && p->mapFlag ? p->instanceValue : nullptr;
}

}  // namespace lightmvc
