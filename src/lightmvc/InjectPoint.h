// The injector's record of one key class: its target class, the target's
// injected fields (built on the first creation and kept across unmapping),
// the held instance and whether the key is mapped now.
#pragma once

#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "lightmvc/InjectTarget.h"

namespace lightmvc {

struct InjectPoint {
    InjectKey baseClass;
    InjectTarget targetClass;
    std::optional<std::vector<InjectNode>> nodeArray;
    std::optional<std::type_index> nodesBuiltFor;
    // Points at the instance as an object of the key class; owning when the
    // injector created it, non-owning for a value it was given.
    std::shared_ptr<void> instanceValue;
    // The same instance as an object of the target class.
    void* instanceTarget = nullptr;
    bool mapFlag = false;
};

}  // namespace lightmvc
