/*
 * Connects the group buy to the store, the network and the tables. The offer record is shared with
 * the store and cached in tuangouVo, while the fetch and the purchase just send a request and
 * change nothing held here. Looking up a good is separate from both: it goes from the goods row to
 * an item or pet row.
 */
#include "models/TuangouModel.h"

#include "gamevo/GameVOManager.h"
#include "gamevo/TuangouVO.h"
#include "net/C2SEmitter.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/ItemShopTables.h"
#include "xmldata/tables/SkillEquipTables.h"

namespace models {

TuangouModel::TuangouModel() = default;
TuangouModel::~TuangouModel() = default;

void TuangouModel::onGameInitComplete() {
    tuangouVo = gamevo::GameVOManager::getInstance().tuangou();
}

const std::shared_ptr<gamevo::TuangouVO>& TuangouModel::offer() {
    // A null is not kept as an answer: each call asks the store again until a record turns up,
    // which then stays until destory().
    if (!tuangouVo) tuangouVo = gamevo::GameVOManager::getInstance().tuangou();
    return tuangouVo;
}

void TuangouModel::destory() {
    tuangouVo.reset();
    BaseModel::destory();
}

void TuangouModel::freshTuangou() const {
    net::C2SEmitter::RefreshTuangou();
}

void TuangouModel::buyTuangou(std::int32_t offerId) const {
    net::C2SEmitter::BuyTuangou(offerId);
}

TuangouModel::Original TuangouModel::getOriginalXml(std::int32_t goodsRowId) {
    using xmldata::XMLDataManager;
    Original good;
    const auto row = XMLDataManager::getTuangouById(goodsRowId);
    // An unknown goods row gives the default result, so exists() is false.
    if (!row) return good;
    // The type picks the table, because item_id is looked up among items or pets accordingly.
    if (row->item_type == "item") {
        good.item = XMLDataManager::getItemById(row->item_id);
        if (good.item) {
            good.name = good.item->name;
            good.icon = good.item->icon;
            good.star = good.item->star;
            good.listPrice = good.item->price;
        }
    } else if (row->item_type == "pet") {
        good.pet = XMLDataManager::getPetById(row->item_id);
        if (good.pet) {
            good.name = good.pet->name;
            good.icon = good.pet->icon;
            good.star = good.pet->star;
            good.listPrice = good.pet->cash_price;
        }
    }
    return good;
}

}  // namespace models
