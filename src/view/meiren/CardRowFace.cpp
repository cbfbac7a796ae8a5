/*
 * Draws a card's name, portrait, stats and element into widgets that the caller supplies. The name
 * and portrait come from the card's table row, the rest from its record, and either source may be
 * absent.
 */
#include "view/meiren/CardRowFace.h"

#include <string>

#include "gamevo/CardVO.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/CardProperty.h"
#include "runtime/TextField.h"
#include "ui/Position.h"
#include "view/common/TouxiangButton.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CardTables.h"

namespace view {

void showCardRowFace(const CardRowFace& face, const models::CardData& card) {
    const auto row = card.cardXml();
    face.name->setText(row ? row->name : std::string());
    if (row) face.portrait->fillWithObject(TouxiangButton::create(*row));
    const auto& rec = card.cardVo;
    // Without a record the stats and the element picture keep what they showed before.
    if (!rec) return;
    const models::CardProperty stats = models::CardModel::ComputeCardProperty(
        card.xid, rec->level(), rec->wuqiId(), rec->yishanId(), rec->shoushiId(), rec->wuxing());
    face.attack->setText(std::to_string(stats.attack));
    face.defense->setText(std::to_string(stats.defense));
    face.speed->setText(std::to_string(stats.speed));
    face.blood->setText(std::to_string(stats.blood));
    // An unknown element empties the place, so a row that is filled again does not keep the
    // previous card's picture.
    if (const auto element = xmldata::XMLDataManager::getWuxingById(rec->wuxing()))
        face.element->fillWithBitmapByClassName(element->image);
    else
        face.element->fillWithObject(nullptr);
}

}  // namespace view
