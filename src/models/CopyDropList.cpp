/*
 * Builds reward rows of type, id and amount for a stage, either from the flags of its latest fight
 * or from what its table row offers. The flags say whether something dropped, while the row
 * supplies the id or amount, so the first list needs both.
 */
#include "models/CopyDropList.h"

#include "gamevo/CopyVO.h"
#include "lightmvc/Context.h"
#include "models/CopyData.h"
#include "models/ShoujiModel.h"
#include "models/StageJson.h"
#include "util/ResourceConst.h"
#include "xmldata/XMLDataManager.h"

namespace models {

using util::ResourceConst;

std::vector<xmldata::RewardRow> getCopyDropList(const CopyData& data) {
    std::vector<xmldata::RewardRow> rows;
    if (!data.copyVo || !data.copyXml) return rows;
    const gamevo::CopyVO& record = *data.copyVo;
    const xmldata::Node_copy& row = *data.copyXml;
    // A card row has amount 0, while a cash row has id 0 and its sum as the amount.
    if (record.dropCard() == 1) rows.push_back({ResourceConst::R_card, row.drop_card, 0});
    if (record.dropCash() == 1) rows.push_back({ResourceConst::R_cash, 0, row.drop_cash});
    if (record.dropItem() == 1) rows.push_back({ResourceConst::R_item, row.drop_item, 1});
    if (const auto& collected = record.dropCollectItems()) {
        // An id without an exchange row is skipped and the rest still count.
        for (const std::int32_t id : stageJsonIds(*collected))
            if (const auto exchange = xmldata::XMLDataManager::getHuodong_shouji_duihuanById(id))
                rows.push_back({ResourceConst::R_item, exchange->shouji_id, 1});
    }
    return rows;
}

std::vector<xmldata::RewardRow> getCopyPossibleDrops(const CopyData& data) {
    std::vector<xmldata::RewardRow> rows;
    if (data.copyXml) {
        const xmldata::Node_copy& row = *data.copyXml;
        // Zero means no such drop: cash 500, item 0 and card 7 list the cash, then the card.
        if (row.drop_cash > 0) rows.push_back({ResourceConst::R_cash, 0, row.drop_cash});
        if (row.drop_item > 0) rows.push_back({ResourceConst::R_item, row.drop_item, 1});
        if (row.drop_card > 0) rows.push_back({ResourceConst::R_card, row.drop_card, 0});
    }
    // Added even when the stage has no table row.
    if (auto* shouji = lightmvc::Context::getInjectInstance<ShoujiModel>())
        for (const auto& exchange : shouji->getActiveShoujiNodes())
            rows.push_back({ResourceConst::R_item, exchange->shouji_id, 1});
    return rows;
}

}  // namespace models
