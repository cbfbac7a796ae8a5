// One story stage as the views take it: its progress record (null for a
// stage beyond the progress list) and its copy table row.
#pragma once

#include <cstdint>
#include <memory>

namespace gamevo {
class CopyVO;
}
namespace xmldata {
struct Node_copy;
}

namespace models {

class CopyData {
public:
    // Fills copyVo from the stage model's record of the stage (the store's
    // record while no stage model is mapped) and copyXml from the copy table.
    void initByXid(std::int32_t xid);

    // The row's id; the given id while the table has no row.
    std::int32_t xid() const;
    // The record's `status`; 0 without a record.
    std::int32_t status() const;

    std::shared_ptr<gamevo::CopyVO> copyVo;
    std::shared_ptr<const xmldata::Node_copy> copyXml;

private:
    std::int32_t xid_ = 0;
};

}  // namespace models
