// A model of the framework: kept by the model map while mapped, told to
// destory when it is unmapped.
#pragma once

namespace lightmvc {

class IModel {
public:
    virtual ~IModel() = default;
    virtual void destory() = 0;
};

}  // namespace lightmvc
