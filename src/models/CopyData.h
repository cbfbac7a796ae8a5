// One story stage as the views take it: its entry of the progress list (a
// live record or the next-stage placeholder; null for a stage beyond the
// list) and its copy table row.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace gamevo {
class CopyVO;
}
namespace xmldata {
struct Node_copy;
}

namespace models {

class CopyData {
public:
    // Fills copyVo from the stage model's progress list (the store's record
    // while no stage model is mapped) and copyXml from the copy table.
    void initByXid(std::int32_t xid);
    // A new CopyData of the same stage whose record is a copy of this one's:
    // a snapshot that later replies leave as it is.
    std::shared_ptr<CopyData> clone() const;

    // The row's id; the given id while the table has no row.
    std::int32_t xid() const;
    // The record's `status`; 0 without a record.
    std::int32_t status() const;
    // Integer part of id / 1000, and id mod 1000.
    std::int32_t map_id() const;
    std::int32_t map_index() const;
    // From the row; empty and 0 without one.
    std::string name() const;
    std::int32_t hard_lv() const;
    // 1 when the stage id is not above the furthest stage reached, else 0.
    std::int32_t couldPk() const;

    std::shared_ptr<gamevo::CopyVO> copyVo;
    std::shared_ptr<const xmldata::Node_copy> copyXml;

private:
    std::int32_t xid_ = 0;
};

}  // namespace models
