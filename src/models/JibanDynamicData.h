// The live state of one bond: which member base cards have a card in the
// line-up, and the colours its views draw it in.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "models/JibanStruct.h"

namespace xmldata {
struct Node_jiban;
}

namespace models {

class JibanDynamicData {
public:
    // A complete bond, or a member in the line-up.
    static constexpr std::uint32_t FC_Qiquan = 0x31FF1C;
    // An incomplete bond, or a missing member.
    static constexpr std::uint32_t FC_Buquan = 0xC2C2C2;

    // Starts from the row: its members, none of them in the line-up.
    void reset(const std::shared_ptr<const xmldata::Node_jiban>& row);
    // Marks that member as in the line-up; an id that is no member is ignored.
    void putKapai(std::int32_t baseKid);
    // Every member is in the line-up.
    bool hasCollect() const;
    // That member is in the line-up; false for an id that is no member.
    bool hasCollectByKapaiXid(std::int32_t baseKid) const;

    std::int32_t jibanId = 0;
    std::shared_ptr<const xmldata::Node_jiban> jibanNode;
    std::string name;
    std::string desc;
    // The member base cards in the row's order.
    std::vector<std::int32_t> kapaiXids;
    // One entry per distinct member.
    std::vector<JibanStruct> members;
};

}  // namespace models
