#include "models/JinkuangModel.h"

#include "xmldata/ConstReader.h"

namespace models {

JinkuangModel::JinkuangModel() = default;
JinkuangModel::~JinkuangModel() = default;

int JinkuangModel::JinkuangNeedLevel() const {
    return xmldata::ConstReader::intValue("jinkuang_lv");
}

}  // namespace models
