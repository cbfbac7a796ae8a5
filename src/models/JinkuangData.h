// One cell of a mine field: the mine's row and its occupation record, null
// when the field's list holds none for the mine.
#pragma once

#include <memory>

#include "gamevo/XitongkuangVO.h"
#include "xmldata/tables/ArenaTables.h"

namespace models {

struct JinkuangData {
    std::shared_ptr<const xmldata::Node_jinkuang> xml;
    std::shared_ptr<gamevo::XitongkuangVO> vo;
};

}  // namespace models
