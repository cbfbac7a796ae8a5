#include "models/MaoxianModel.h"

namespace models {

MaoxianModel::MaoxianModel() = default;
MaoxianModel::~MaoxianModel() = default;

void MaoxianModel::destory() {
    activityNewDaguan_ = false;
    BaseModel::destory();
}

}  // namespace models
