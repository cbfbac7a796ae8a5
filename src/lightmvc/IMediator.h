// A mediator: made when its view binds, initialised with the view's data,
// destroyed when the view unbinds.
#pragma once

#include <any>

namespace lightmvc {

class IMediator {
public:
    virtual ~IMediator() = default;
    virtual void initialize(const std::any& data) = 0;
    virtual void destroy() = 0;
};

}  // namespace lightmvc
