// The view of one mount: its record, the pet row of its kind and the upgrade
// row of its level when the view was built.
#pragma once

#include <memory>

namespace gamevo {
class PetVO;
}

namespace xmldata {
struct Node_pet;
struct Node_pet_upgrade;
}  // namespace xmldata

namespace models {

struct ZuoqiData {
    // The view of the record, or null when its kind or level has no row.
    static std::shared_ptr<ZuoqiData> make(std::shared_ptr<gamevo::PetVO> record);

    std::shared_ptr<gamevo::PetVO> petVo;
    std::shared_ptr<const xmldata::Node_pet> petXml;
    std::shared_ptr<const xmldata::Node_pet_upgrade> petLevelXml;
};

}  // namespace models
