/*
 * Leads from a stage id to its fortune row: the id becomes a slot index, the record's text is
 * parsed into a list, and the id found at that slot is looked up in the table. Nothing is cached,
 * so a changed record shows at the next call.
 */
#include "models/YunshiModel.h"

#include "gamevo/GameVOManager.h"
#include "gamevo/YunshiVO.h"
#include "lightmvc/Context.h"
#include "models/StageJson.h"
#include "xmldata/XMLDataManager.h"

namespace models {

YunshiModel::YunshiModel() = default;
YunshiModel::~YunshiModel() = default;

std::vector<std::int32_t> YunshiModel::yunshiArray() const {
    const auto& record = gamevo::GameVOManager::getInstance().yunshi();
    if (!record || !record->yids()) return {};
    return stageJsonIds(*record->yids());
}

std::int32_t YunshiModel::getYunshiByCopyId(std::int32_t xid) const {
    const int index = xmldata::fortuneIndex(xid);
    const auto ids = yunshiArray();
    // A list of 3 ids serves indexes 0 to 2; index 3 logs and gives 0, which getMapYunshiXml turns
    // into null.
    if (index < 0 || static_cast<std::size_t>(index) >= ids.size()) {
        lightmvc::Context::getInsance().logger().warn(ShortListLog,
                                                      {std::to_string(xid), std::to_string(index)});
        return 0;
    }
    return ids[static_cast<std::size_t>(index)];
}

std::shared_ptr<const xmldata::Node_yunshi> YunshiModel::getMapYunshiXml(std::int32_t xid) const {
    const std::int32_t id = getYunshiByCopyId(xid);
    return id > 0 ? xmldata::XMLDataManager::getYunshiById(id) : nullptr;
}

}  // namespace models
