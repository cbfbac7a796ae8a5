// One stable slot for a mount, as the player model keeps it: the slot's table
// row, whether the player has unlocked it and which mount stands in it.
#pragma once

#include <cstdint>
#include <memory>

namespace xmldata {
struct Node_shoulan;
}

namespace models {

struct LanweiData {
    // The slot's row of the stable table: unlock level and cash price.
    std::shared_ptr<const xmldata::Node_shoulan> shoulanXml;
    // The slot id (the row's id).
    std::int32_t id = 0;
    // True once the slot is unlocked.
    bool lockStatus = false;
    // Id of the mount record placed in the slot; 0 while it is empty.
    std::int32_t petId = 0;
};

}  // namespace models
