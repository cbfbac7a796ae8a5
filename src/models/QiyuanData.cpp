/*
 * Turns a wish-table row and a VIP level into the state a slot is shown in; kapaiXid stays
 * untouched, because QiyuanModel::getQiyuanArray fills it after this call.
 */
#include "models/QiyuanData.h"

#include "xmldata/tables/SkillEquipTables.h"

namespace models {

void QiyuanData::loadXml(const xmldata::Node_qiyuan& row, std::int32_t vipLevel) {
    posId = row.id;
    activeVip = row.vip_limit;
    switch (xmldata::qiyuanSlotState(row, vipLevel)) {
        case xmldata::WishSlotState::Closed:
            openState = ST_Close;
            break;
        case xmldata::WishSlotState::VipClosed:
            openState = ST_VIPClose;
            break;
        case xmldata::WishSlotState::Open:
            openState = ST_Open;
            break;
    }
}

}  // namespace models
