/*
 * Joins one card's store record with its table rows and derives experience and evolution values
 * from them. Level, experience and kind are read from the record on each call, so the results
 * follow its changes without another initByCid.
 */
#include "models/CardData.h"

#include "gamevo/CardVO.h"
#include "gamevo/GameVOManager.h"
#include "xmldata/ConstReader.h"
#include "xmldata/XMLDataManager.h"

namespace models {

using xmldata::XMLDataManager;

void CardData::initByCid(double id) {
    cid = id;
    cardVo = gamevo::GameVOManager::getInstance().getCardVOByid(id);
    // A card unknown to the store gets kind 0, replacing whatever xid was set before.
    xid = cardVo ? cardVo->xid() : 0;
}

std::int32_t CardData::level() const {
    return cardVo ? cardVo->level() : 0;
}

std::int32_t CardData::exp() const {
    return cardVo ? cardVo->exp() : 0;
}

std::shared_ptr<const xmldata::Node_kapai> CardData::cardXml() const {
    const std::int32_t kind = cardVo ? cardVo->xid() : xid;
    // The cached row is checked by its own id, so a card that evolves gets its new row on the next
    // call. A failed lookup leaves null and is repeated each time.
    if (!cardXml_ || cardXml_->id != kind) cardXml_ = XMLDataManager::getKapaiById(kind);
    return cardXml_;
}

std::shared_ptr<const xmldata::Node_kapai_exp> CardData::cardExpXml() const {
    const std::int32_t current = level();
    if (!cardExpXml_ || cardExpXml_->id != current) cardExpXml_ = XMLDataManager::getKapai_expById(current);
    return cardExpXml_;
}

double CardData::TunshiModulus() {
    return xmldata::ConstReader::value("hecheng_exp_percent");
}

std::int32_t CardData::totalExp() const {
    const auto row = cardXml();
    // Without a card row the star counts as 0.
    return xmldata::kapaiTotalExp(*XMLDataManager::Node_kapai_expDic, row ? row->star : 0, level(), exp());
}

std::int32_t CardData::tunshiExp() const {
    const auto row = cardXml();
    if (!row) return 0;
    return xmldata::kapaiFodderExp(*row, totalExp(), TunshiModulus());
}

bool CardData::couldJinhua() const {
    const auto row = cardXml();
    // A promote_id of 0 marks a kind that evolves no further.
    return row && row->promote_id != 0 && level() >= row->lv_max;
}

}  // namespace models
