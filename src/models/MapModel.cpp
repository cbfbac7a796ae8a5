#include "models/MapModel.h"

namespace models {

MapModel::MapModel() = default;
MapModel::~MapModel() = default;

}  // namespace models
