// One bond as the bond table defines it: its row, texts and member base cards.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace xmldata {
struct Node_jiban;
}

namespace models {

class JibanStaticData {
public:
    // Takes the row and parses its member list.
    void setNode(const std::shared_ptr<const xmldata::Node_jiban>& row);

    std::shared_ptr<const xmldata::Node_jiban> node;
    std::int32_t id = 0;
    std::string name;
    std::string desc;
    std::vector<std::int32_t> baseKids;
};

}  // namespace models
