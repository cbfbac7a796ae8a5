// The campaign map model; so far the map-cleared hint (the victory screen
// sets the flag when the last stage of a map is cleared for the first time,
// and the next reward window to close shows the hint and clears it) and the
// stage last fought, which the card-upgrade guide's offer reads.
#pragma once

#include <memory>

#include "models/BaseModel.h"

namespace gamevo {
class CopyVO;
}

namespace models {

class MapModel : public BaseModel {
public:
    MapModel();
    ~MapModel() override;

    bool isNeedShowTongguanTishi = false;
    // The stage last fought; null before the first stage battle.
    std::shared_ptr<gamevo::CopyVO> cacheCopyVo;
};

}  // namespace models
