// The view of one owned card: its id and kind, the store's live record, its
// line-up slot, and its card and level rows, looked up again only when the
// record's kind or level moved on.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>

namespace gamevo {
class CardVO;
}

namespace xmldata {
struct Node_kapai;
struct Node_kapai_exp;
}  // namespace xmldata

namespace models {

class CardData {
public:
    // Takes the store's record of that id (none when the store lacks it) and its kind.
    void initByCid(double id);

    // The card row of the record's current kind (of `xid` without a record); null when the table lacks it.
    std::shared_ptr<const xmldata::Node_kapai> cardXml() const;
    // The level-experience row of the record's current level; null when the table lacks it.
    std::shared_ptr<const xmldata::Node_kapai_exp> cardExpXml() const;

    // The devour factor: the constant "hecheng_exp_percent".
    static double TunshiModulus();
    // The experience of the levels below the card's at its star, plus the experience within its level.
    std::int32_t totalExp() const;
    // What devouring this card gives: int(totalExp x factor) + the row's `exp_base`.
    std::int32_t tunshiExp() const;
    // The kind evolves further and the card stands at its level cap.
    bool couldJinhua() const;

    // The record's level (0 without a record).
    std::int32_t level() const;
    std::int32_t exp() const;

    double cid = std::numeric_limits<double>::quiet_NaN();
    std::int32_t xid = 0;
    std::shared_ptr<gamevo::CardVO> cardVo;
    // The line-up slot in the line-up lists; 0 in the card list.
    std::int32_t posId = 0;

private:
    mutable std::shared_ptr<const xmldata::Node_kapai> cardXml_;
    mutable std::shared_ptr<const xmldata::Node_kapai_exp> cardExpXml_;
};

}  // namespace models
