// What the shared card views read of the card model: the kind of object a
// card face is given (an owned card, a preview card or a card table row),
// its record, row and stats, the stat formula, and the owned card that the
// last reply added. Kept here so the views name the card model's types in
// one place.
#pragma once

#include <any>
#include <cstdint>
#include <memory>

namespace gamevo {
class CardVO;
}
namespace xmldata {
struct Node_kapai;
}

namespace view::cardlink {

enum class Kind { None, Owned, Preview, Row };

struct Stats {
    std::int32_t attack = 0;
    std::int32_t defense = 0;
    std::int32_t speed = 0;
    std::int32_t blood = 0;
};

Kind kindOf(const std::any& object);
// The record of an owned card; null for anything else.
std::shared_ptr<gamevo::CardVO> record(const std::any& object);
// The owned card's kind; 0 for anything else.
std::int32_t xidOf(const std::any& object);
// The card table row of an owned card, a preview card, or the row itself.
std::shared_ptr<const xmldata::Node_kapai> rowOf(const std::any& object);
// A preview card's given stats and element.
Stats previewStats(const std::any& object);
std::int32_t previewWuxing(const std::any& object);
// The card stat formula of the card model.
Stats compute(std::int32_t xid, std::int32_t level, std::int32_t wuqiId, std::int32_t yishanId,
              std::int32_t shoushiId, std::int32_t wuxing);
// The owned card (as the card details take it) of the first record of that
// kind among the cards the last reply added; empty when there is none or
// it has no owned card.
std::any newOwnedCardOfKind(std::int32_t xid);

}  // namespace view::cardlink
