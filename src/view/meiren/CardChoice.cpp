/*
 * Selects and orders the owned cards for the three card choices and keeps the set of fodder cards
 * being picked. Each offer function filters the owned list first, then passes the rest with its
 * criteria to one shared weighted sort. The results are new lists of shared pointers, so the owned
 * list keeps its order while the cards themselves are shared. The fodder set recognises cards by
 * cid, and its sums are computed afresh from the cards at each call.
 */
#include "view/meiren/CardChoice.h"

#include <algorithm>
#include <functional>

#include "global/LevelGuideManager.h"
#include "models/CardData.h"
#include "models/ChuzhenModel.h"
#include "xmldata/tables/CardTables.h"

namespace view::cardchoice {

namespace {

// One sorting rule. The sign of compare decides which card gains the weight; the size of its
// result has no effect.
struct Criterion {
    int weight;
    // Positive when a wins, negative when b wins, 0 for a tie.
    std::function<int(const models::CardData& a, const models::CardData& b)> compare;
};

// Compares instead of subtracting, so distant 64-bit values cannot overflow. It also takes bools,
// which arrive as 0 and 1, so a true on the left side wins.
int cmpInt(std::int64_t a, std::int64_t b) {
    return a > b ? 1 : a < b ? -1 : 0;
}

// A card without a table row counts as zero stars: last by higherStar, first by lowerStar, and
// within the star limit of oneKey.
int star(const models::CardData& c) {
    const auto row = c.cardXml();
    return row ? row->star : 0;
}

bool tagged(const models::CardData& c, const char* tag) {
    const auto row = c.cardXml();
    return row && row->tag == tag;
}

// Sorts by the weighted sums (stable, so ties keep the list's order).
Cards sorted(Cards cards, const std::vector<Criterion>& criteria) {
    // For example, with higherStar, higherLevel and lowerKind, a card of 5 stars at level 1 gets
    // 100, while one of 4 stars at level 80 gets at most 10 + 1, so the first card leads. A tie
    // adds to neither sum. The comparison must stay strict, because the sort requires that equal
    // cards do not precede one another.
    std::stable_sort(cards.begin(), cards.end(), [&criteria](const auto& a, const auto& b) {
        int sumA = 0;
        int sumB = 0;
        for (const auto& c : criteria) {
            const int r = c.compare(*a, *b);
            if (r > 0) sumA += c.weight;
            if (r < 0) sumB += c.weight;
        }
        return sumA > sumB;
    });
    return cards;
}

// Without a line-up no card counts as deployed.
bool deployed(models::ChuzhenModel* lineUp, const models::CardData& c) {
    return lineUp && lineUp->checkCardChuzhenStatus(c);
}

const Criterion higherStar{100, [](const auto& a, const auto& b) { return cmpInt(star(a), star(b)); }};
// The "lower" rules swap the arguments, so the smaller value wins with the same cmpInt.
const Criterion lowerStar{100, [](const auto& a, const auto& b) { return cmpInt(star(b), star(a)); }};
const Criterion higherLevel{10, [](const auto& a, const auto& b) { return cmpInt(a.level(), b.level()); }};
const Criterion lowerLevel{10, [](const auto& a, const auto& b) { return cmpInt(b.level(), a.level()); }};
const Criterion lowerKind{1, [](const auto& a, const auto& b) { return cmpInt(b.xid, a.xid); }};

}  // namespace

Cards offeredForShengji(const Cards& owned, models::ChuzhenModel* lineUp) {
    Cards offered;
    for (const auto& c : owned) {
        const auto row = c ? c->cardXml() : nullptr;
        // A null card yields a null row, so the test of the row has to come first; it guards the
        // reads of c and row after it.
        if (!row || c->level() >= row->lv_max || row->tag == "nvpu" || row->tag == "jinhua") continue;
        offered.push_back(c);
    }
    using Guide = global::LevelGuideManager;
    // The integer division drops the last three digits, so steps 1000000 to 1000999 all match.
    const bool upgradeGuide = Guide::isGuiding() && Guide::currentStep() / 1000 == 1000;
    std::vector<Criterion> criteria{higherStar, higherLevel, lowerKind};
    // The weight of 1000 exceeds the other three together (100 + 10 + 1), so deployment decides
    // before stars do.
    if (upgradeGuide)
        criteria.push_back({1000, [lineUp](const auto& a, const auto& b) {
                                return cmpInt(deployed(lineUp, a), deployed(lineUp, b));
                            }});
    return sorted(std::move(offered), criteria);
}

Cards offeredForTunshi(const Cards& owned, const std::shared_ptr<models::CardData>& main,
                       models::ChuzhenModel* lineUp) {
    Cards offered;
    for (const auto& c : owned) {
        // The cid is compared as well as the pointer, so the main card is left out even when the
        // list holds it as a different object. With no main card, this test drops just the null
        // entries.
        if (!c || c == main || (main && c->cid == main->cid)) continue;
        if (deployed(lineUp, *c) || tagged(*c, "jinhua")) continue;
        offered.push_back(c);
    }
    const Criterion nvpuFirst{
        1000, [](const auto& a, const auto& b) { return cmpInt(tagged(a, "nvpu"), tagged(b, "nvpu")); }};
    return sorted(std::move(offered), {nvpuFirst, lowerStar, lowerLevel, lowerKind});
}

Cards offeredForJinhua(const Cards& owned) {
    Cards offered;
    for (const auto& c : owned) {
        const auto row = c ? c->cardXml() : nullptr;
        // A promote_id of 0 marks a kind with nothing to evolve into. Cards below their level cap
        // stay in the list; the evolvable criterion orders them, it does not filter.
        if (!row || row->promote_id == 0 || row->tag == "nvpu" || row->tag == "jinhua") continue;
        offered.push_back(c);
    }
    const Criterion evolvable{
        1000, [](const auto& a, const auto& b) { return cmpInt(a.couldJinhua(), b.couldJinhua()); }};
    return sorted(std::move(offered), {evolvable, higherStar, higherLevel, lowerKind});
}

TunshiSet::TunshiSet(Cards chosen) : chosen_(std::move(chosen)) {}

bool TunshiSet::isChooseFun(const models::CardData& card) const {
    // Dereferences the entries unchecked, so the set must hold no null card. onChooseFunc and
    // oneKey keep to this; a set given to the constructor has to bring it along.
    return std::any_of(chosen_.begin(), chosen_.end(), [&card](const auto& c) { return c->cid == card.cid; });
}

bool TunshiSet::onChooseFunc(const std::shared_ptr<models::CardData>& card, bool add) {
    if (!card) return true;
    if (!add) {
        std::erase_if(chosen_, [&card](const auto& c) { return c->cid == card->cid; });
        return true;
    }
    // Asked before the limit, so adding a card that is already in a full set succeeds without a
    // second entry.
    if (isChooseFun(*card)) return true;
    if (!couldSelect()) return false;
    chosen_.push_back(card);
    return true;
}

bool TunshiSet::oneKey(const Cards& offered) {
    Cards taken;
    for (const auto& c : offered) {
        // Cards above the star limit are passed over without using up a place, so the scan may go
        // well beyond the sixth offered card.
        if (taken.size() >= MaxChooseNum) break;
        if (c && star(*c) <= TunshiStarLimit) taken.push_back(c);
    }
    // The choice is gathered in a separate list, so a failed attempt leaves the earlier set
    // untouched.
    if (taken.empty()) return false;
    chosen_ = std::move(taken);
    return true;
}

std::int32_t TunshiSet::sumExp() const {
    std::int32_t sum = 0;
    for (const auto& c : chosen_) sum += c->tunshiExp();
    return sum;
}

// An empty set costs 0, and a card without a table row adds nothing.
std::int32_t TunshiSet::sumCost() const {
    std::int32_t sum = 0;
    for (const auto& c : chosen_) {
        const auto row = c->cardXml();
        if (row) sum += row->hecheng_price;
    }
    return sum;
}

}  // namespace view::cardchoice
