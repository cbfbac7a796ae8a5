// The campaign map model; so far only the map-cleared hint: the victory
// screen sets the flag when the last stage of a map is cleared for the first
// time, and the next reward window to close shows the hint and clears it.
#pragma once

#include "models/BaseModel.h"

namespace models {

class MapModel : public BaseModel {
public:
    MapModel();
    ~MapModel() override;

    bool isNeedShowTongguanTishi = false;
};

}  // namespace models
