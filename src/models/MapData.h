// One map of the story campaign as the encounter map's chapter list takes
// it: the fields of its map table row.
#pragma once

#include <cstdint>
#include <string>

namespace xmldata {
struct Node_map;
}

namespace models {

struct MapData {
    MapData() = default;
    explicit MapData(const xmldata::Node_map& row);

    std::int32_t id = 0;
    std::string name;
    std::int32_t need_lv = 0;
    // Carried from the row; nothing reads it.
    std::int32_t need_map = 0;
};

}  // namespace models
