// The plunder model: the targets from the store as display rows by chance,
// the chance labels of the table `lveduo_pro`, the two requests, the
// fragment plundered for and whether the last plunder granted it; it starts
// the plunder battle on the plunder's success reply.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "models/BaseModel.h"

namespace gamevo {
class BaseVo;
}
namespace xmldata {
struct Node_lveduo_pro;
}

namespace models {

class LueduoItemData;

class LueduoModel : public BaseModel {
public:
    LueduoModel();
    ~LueduoModel() override;

    static inline const std::string REQ_GetRobTargetHandler = "GetRobTargetHandler";
    static inline const std::string REQ_RobUserHandler = "RobUserHandler";

    void onGameInitComplete() override;
    void destory() override;

    void requestLueduoInfo();
    // The plunder of the fragment from the target (type 1 player, 2 robot).
    void lueduo(std::int32_t userId, std::int32_t itemId, std::int32_t userType);

    // The target rows, highest chance first, rebuilt first when none were
    // built or the targets changed since.
    const std::vector<std::shared_ptr<LueduoItemData>>& lueduoItemDataArray();

    // The label of a chance: the first row in table order whose `pro` is at
    // most the chance, both in whole hundredths rounded half up; the last
    // row when none is; null for an empty table.
    static std::shared_ptr<const xmldata::Node_lveduo_pro> convertProToNode(double pro);

    // The item id of the skill fragment plundered for.
    std::int32_t cacheLueduoItemId = 0;
    // Whether the last plunder reply granted the fragment (the store's
    // `extrdata.hasRewardSuipian` above 0).
    bool hasLuoduoSuccess = false;

private:
    void onMessage(const std::string& handler);
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);
    void unsubscribe();

    bool subscribed_ = false;
    std::vector<std::shared_ptr<LueduoItemData>> rows_;
    bool rowsBuilt_ = false;
    bool rowsStale_ = false;
};

}  // namespace models
