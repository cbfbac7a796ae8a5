// The stage fortunes: the fortune id of each stage slot from the store's
// fortune record, and its row of the fortune table (star picture frame and
// three texts), as the stage window shows them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "models/BaseModel.h"

namespace xmldata {
struct Node_yunshi;
}

namespace models {

class YunshiModel : public BaseModel {
public:
    static inline const std::string ShortListLog = "运势列表不足: 关卡 {0} 序号 {1}";

    YunshiModel();
    ~YunshiModel() override;

    // The record's `yids` read as a JSON list on every call; entries that
    // are not numbers are left out, numbers are cut toward zero. Empty
    // without a record or for a text that is not a JSON list.
    std::vector<std::int32_t> yunshiArray() const;
    // The fortune id at the stage's slot, (map - 1) mod 3 + (index - 1); 0,
    // logged, when the list is too short for the slot.
    std::int32_t getYunshiByCopyId(std::int32_t xid) const;
    // The fortune table row of that id; null when there is none.
    std::shared_ptr<const xmldata::Node_yunshi> getMapYunshiXml(std::int32_t xid) const;
};

}  // namespace models
