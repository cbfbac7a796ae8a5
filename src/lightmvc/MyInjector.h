// The injector of the context: a table of injection points by key class.
#pragma once

#include <typeindex>
#include <unordered_map>

#include "lightmvc/IInjector.h"
#include "lightmvc/InjectPoint.h"

namespace lightmvc {

class MyInjector : public IInjector {
public:
    using IInjector::createInstance;
    using IInjector::getInstance;
    using IInjector::hasMapping;
    using IInjector::mapSingleton;
    using IInjector::mapSingletonValue;
    using IInjector::unmap;

    MyInjector() = default;
    MyInjector(const MyInjector&) = delete;
    MyInjector& operator=(const MyInjector&) = delete;
    ~MyInjector() override;

    std::shared_ptr<void> createInstance(std::type_index key) override;
    bool hasMapping(std::type_index key) const override;
    void mapSingleton(const InjectKey& key, const InjectTarget& impl) override;
    void mapSingletonValue(const InjectKey& key, const InjectTarget& impl, void* keyValue) override;
    void unmap(std::type_index key) override;
    std::shared_ptr<void> getInstance(std::type_index key) const override;

    // The point of a key, or nullptr before the key was first mapped.
    const InjectPoint* point(std::type_index key) const;

private:
    InjectPoint& pointFor(const InjectKey& key, const InjectTarget& impl);

    // Points are never removed, so references to them stay valid while the
    // table grows (a constructor may map further keys).
    std::unordered_map<std::type_index, InjectPoint> pointDic;
};

}  // namespace lightmvc
