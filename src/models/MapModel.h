// The campaign map model; so far the map-cleared hint (the victory screen
// sets the flag when the last stage of a map is cleared for the first time,
// and the next reward window to close shows the hint and clears it) and the
// stage-record handler: a reply that changes the stage records keeps its
// first record as the stage just fought and asks for the switch into the
// battle, unless it answers a count reset or a sweep is running.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "models/BaseModel.h"

namespace gamevo {
class BaseVo;
class CopyVO;
}  // namespace gamevo

namespace models {

class MapModel : public BaseModel {
public:
    MapModel();
    ~MapModel() override;

    static inline const std::string REQ_ClearCopyCountHandler = "ClearCopyCountHandler";

    // The defeat factor of a stage's experience and copper: the constant
    // "Fight_Shibai_Modulus".
    static double getShibaiModulus();

    void onGameInitComplete() override;
    // Clears the map-cleared hint and the listeners of copyVoArrayChange_SN,
    // then the base's clean-up.
    void destory() override;

    // The store's record of the stage, or null.
    std::shared_ptr<gamevo::CopyVO> getCopyVoByXid(std::int32_t xid) const;

    bool isNeedShowTongguanTishi = false;
    // True while the sweep window is open: its fight replies raise no battle.
    bool isInSaodang = false;
    // The first record of the latest reply that changed the stage records
    // (the store's record itself): the stage just fought.
    std::shared_ptr<gamevo::CopyVO> cacheCopyVo;
    // Fired on every change of the stage records.
    rt::Signal<> copyVoArrayChange_SN;

private:
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);
    void unsubscribe();
    bool subscribed_ = false;
};

}  // namespace models
