// One member of a live bond: a base card and whether a card of it is deployed.
#pragma once

#include <cstdint>

namespace models {

struct JibanStruct {
    std::int32_t kapaiXid = 0;
    bool hasOwn = false;
};

}  // namespace models
