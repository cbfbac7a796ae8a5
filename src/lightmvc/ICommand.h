// A command: made by the command map for one event, run once, then dropped.
#pragma once

namespace lightmvc {

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void excute() = 0;
};

}  // namespace lightmvc
