/*
 * Answers questions about a card held in a std::any by testing which pointer type it carries. The
 * two helpers ownedOf and previewOf do the unwrapping, and the readers built on them fall back to
 * null, zero or empty stats when the object does not fit. The last two functions start from an xid
 * instead and go to the card table and the card model.
 */
#include "view/common/CardLink.h"

#include "gamevo/CardVO.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/CardProperty.h"
#include "models/FadeCardData.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CardTables.h"

namespace view::cardlink {

namespace {

using Row = std::shared_ptr<const xmldata::Node_kapai>;
using Owned = std::shared_ptr<models::CardData>;
using Preview = std::shared_ptr<models::FadeCardData>;
using ConstPreview = std::shared_ptr<const models::FadeCardData>;

// Gives a borrowed pointer, good only while something still holds the card. A stored null pointer
// and a foreign type look the same to the caller: both give null.
const models::CardData* ownedOf(const std::any& object) {
    const Owned* owned = std::any_cast<Owned>(&object);
    return owned ? owned->get() : nullptr;
}

const models::FadeCardData* previewOf(const std::any& object) {
    // std::any does not convert between a pointer to const and one to non-const, so each form
    // needs its own test.
    if (const Preview* preview = std::any_cast<Preview>(&object)) return preview->get();
    if (const ConstPreview* preview = std::any_cast<ConstPreview>(&object)) return preview->get();
    return nullptr;
}

}  // namespace

Kind kindOf(const std::any& object) {
    if (ownedOf(object)) return Kind::Owned;
    if (previewOf(object)) return Kind::Preview;
    // A null row counts as None, just as a null owned card or preview does.
    if (const Row* row = std::any_cast<Row>(&object); row && *row) return Kind::Row;
    return Kind::None;
}

std::shared_ptr<gamevo::CardVO> record(const std::any& object) {
    const models::CardData* owned = ownedOf(object);
    return owned ? owned->cardVo : nullptr;
}

std::int32_t xidOf(const std::any& object) {
    const models::CardData* owned = ownedOf(object);
    return owned ? owned->xid : 0;
}

Row rowOf(const std::any& object) {
    if (const models::CardData* owned = ownedOf(object)) return owned->cardXml();
    if (const models::FadeCardData* preview = previewOf(object)) return preview->cardXml;
    if (const Row* row = std::any_cast<Row>(&object)) return *row;
    return nullptr;
}

Stats previewStats(const std::any& object) {
    const models::FadeCardData* preview = previewOf(object);
    // A preview without properties gives the same zeros as an object that is no preview, so the
    // zeros alone do not tell the two apart.
    if (!preview || !preview->cardProperty) return {};
    const models::CardProperty& p = *preview->cardProperty;
    return {p.attack, p.defense, p.speed, p.blood};
}

std::int32_t previewWuxing(const std::any& object) {
    const models::FadeCardData* preview = previewOf(object);
    return preview ? preview->wuxing : 0;
}

// The card stat formula: the row at the level, its pieces, complete bonds
// and stabled mounts of its element.
Stats compute(std::int32_t xid, std::int32_t level, std::int32_t wuqiId, std::int32_t yishanId,
              std::int32_t shoushiId, std::int32_t wuxing) {
    // An xid without a table row ends here with zero stats, before the formula is asked.
    if (!xmldata::XMLDataManager::getKapaiById(xid)) return {};
    const models::CardProperty p =
        models::CardModel::ComputeCardProperty(xid, level, wuqiId, yishanId, shoushiId, wuxing);
    return {p.attack, p.defense, p.speed, p.blood};
}

std::any newOwnedCardOfKind(std::int32_t xid) {
    auto* cards = lightmvc::Context::getInjectInstance<models::CardModel>();
    if (!cards) return {};
    const auto newRecord = cards->getNewCardVoByXid(xid);
    if (!newRecord) return {};
    // The xid names the kind of card, while the record's id picks out the one owned card.
    Owned owned = cards->getCardDataById(newRecord->id());
    if (!owned) return {};
    // The result carries exactly the Owned type that ownedOf looks for, so it can be handed
    // straight to kindOf, record or rowOf.
    return owned;
}

}  // namespace view::cardlink
