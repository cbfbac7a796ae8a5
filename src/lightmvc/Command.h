// Base of the commands; each command overrides excute.
#pragma once

#include "lightmvc/ICommand.h"

namespace lightmvc {

class Command : public ICommand {
public:
    void excute() override {}
};

}  // namespace lightmvc
