// A view that takes charge of its own mediator binding.
#pragma once

#include <any>

namespace lightmvc {

class IView {
public:
    virtual ~IView() = default;
    virtual void bindMediator() = 0;
    virtual void unBindMediator() = 0;
    virtual std::any mediatorData() const = 0;
};

}  // namespace lightmvc
