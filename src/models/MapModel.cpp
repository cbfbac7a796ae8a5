#include "models/MapModel.h"

#include "gamevo/CopyVO.h"

namespace models {

MapModel::MapModel() = default;
MapModel::~MapModel() = default;

}  // namespace models
