// The card-choice family's rules: which owned cards each choice window
// offers and in which order, and the fodder choice's working set.
//
// Orders are weighted sums: for each criterion that one card wins, that card
// gains the criterion's weight, and the larger sum comes first; each weight
// outweighs all smaller ones together, so the criteria apply in turn.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace models {
class CardData;
class ChuzhenModel;
}  // namespace models

namespace view::cardchoice {

using Cards = std::vector<std::shared_ptr<models::CardData>>;

// At most six fodder cards; one-key choice takes cards of three stars or fewer.
inline constexpr std::size_t MaxChooseNum = 6;
inline constexpr int TunshiStarLimit = 3;
inline constexpr const char* FullTip = "已经达到最大升级数量";
inline constexpr const char* NoneForOneKeyTip = "没有一星和二星的卡牌可供选择";

// The main-card choice: cards below their level cap, tag neither "nvpu" nor
// "jinhua"; deployed cards first only while a level guide runs at a step of
// the card-upgrade guide (its step / 1000 is 1000), then higher star, higher
// level, lower kind.
Cards offeredForShengji(const Cards& owned, models::ChuzhenModel* lineUp);
// The fodder choice: every card but the main card, the deployed cards and the
// "jinhua" cards; "nvpu" cards first, then lower star, lower level, lower kind.
Cards offeredForTunshi(const Cards& owned, const std::shared_ptr<models::CardData>& main,
                       models::ChuzhenModel* lineUp);
// The evolve-card choice: kinds that evolve, tag neither "nvpu" nor "jinhua",
// deployed cards too; evolvable cards first, then higher star, higher level,
// lower kind.
Cards offeredForJinhua(const Cards& owned);

// The fodder window's set: its own copy of the panel's, in the order of choice.
class TunshiSet {
public:
    explicit TunshiSet(Cards chosen = {});

    // Adds or removes the card; false only for an addition refused at six.
    bool onChooseFunc(const std::shared_ptr<models::CardData>& card, bool add);
    bool isChooseFun(const models::CardData& card) const;
    bool couldSelect() const { return chosen_.size() < MaxChooseNum; }
    // Takes the offered cards of TunshiStarLimit stars or fewer in order, at
    // most six, in place of the set; false (the set kept) when none qualifies.
    bool oneKey(const Cards& offered);

    const Cards& cards() const { return chosen_; }
    // The summed devour experience and copper cost of the chosen cards.
    std::int32_t sumExp() const;
    std::int32_t sumCost() const;

private:
    Cards chosen_;
};

}  // namespace view::cardchoice
