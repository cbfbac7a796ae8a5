// Base of the models: an empty destory for models that hold nothing to release.
#pragma once

#include "lightmvc/IModel.h"

namespace lightmvc {

class Model : public IModel {
public:
    void destory() override {}
};

}  // namespace lightmvc
