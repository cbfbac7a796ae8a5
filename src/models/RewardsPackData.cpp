/*
 * Flattens a one-field-per-kind bundle into reward rows. Item ids and counts may arrive as a
 * number, a list or a comma text; pieces() brings them to one shape, itemIdsWithCounts() pairs
 * them by position, itemPairs() drops those without a count, and slotRows() places the rest among
 * the other kinds.
 */
#include "models/RewardsPackData.h"

#include <string>

#include "models/RewardNumbers.h"
#include "util/ResourceConst.h"

namespace models {

namespace {

using util::ResourceConst;

}  // namespace

std::vector<std::string> RewardsPackData::IdField::pieces() const {
    switch (kind_) {
        case Kind::List: {
            std::vector<std::string> out;
            for (std::int32_t v : list_) out.push_back(std::to_string(v));
            return out;
        }
        case Kind::One:
            return {std::to_string(one_)};
        case Kind::Text:
            return reward::splitComma(text_);
        case Kind::Missing:
            break;
    }
    // A missing field reads as one "0", the same as a field set to 0, so as an id it yields no
    // pair.
    return {"0"};
}

void RewardsPackData::fillMissingItemFields() {
    if (bouns_item_id.missing()) bouns_item_id = 0;
    if (bouns_item_num.missing()) bouns_item_num = 0;
}

std::vector<std::pair<std::int32_t, std::int32_t>> RewardsPackData::itemIdsWithCounts() const {
    const std::vector<std::string> ids = bouns_item_id.pieces();
    const std::vector<std::string> nums = bouns_item_num.pieces();
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::int32_t itemId = reward::readInt(ids[i]).value_or(0);
        // An id is dropped only after its position has been used, so the later counts do not
        // shift. Ids "101,0,103,104" with counts "2,5,3" give {101, 2}, {103, 3} and {104, 0};
        // itemPairs() then leaves out the last.
        const std::int32_t count = i < nums.size() ? reward::readInt(nums[i]).value_or(0) : 0;
        if (itemId > 0) pairs.emplace_back(itemId, count);
    }
    return pairs;
}

std::vector<std::pair<std::int32_t, std::int32_t>> RewardsPackData::itemPairs() const {
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    for (const auto& pair : itemIdsWithCounts())
        if (pair.second > 0) pairs.push_back(pair);
    return pairs;
}

// The push order is the slot order, so moving a line moves a reward in the window.
RewardRows RewardsPackData::slotRows() const {
    RewardRows rows;
    if (bonus_money > 0) rows.push_back({ResourceConst::R_money, 0, bonus_money});
    if (bouns_cash > 0) rows.push_back({ResourceConst::R_cash, 0, bouns_cash});
    for (const auto& [itemId, count] : itemPairs()) rows.push_back({ResourceConst::R_item, itemId, count});
    // A card without a count still gets its row, with num 0. Bundles from bundleOfRow() take this
    // path, since it does not fill bouns_kapai_num.
    if (bouns_kapai_id > 0)
        rows.push_back({ResourceConst::R_card, bouns_kapai_id, bouns_kapai_num > 0 ? bouns_kapai_num : 0});
    if (bouns_pet_id > 0) rows.push_back({ResourceConst::R_pet, bouns_pet_id});
    if (bouns_skill_id > 0) rows.push_back({ResourceConst::R_skill, bouns_skill_id});
    if (bouns_equip_id > 0) rows.push_back({ResourceConst::R_equip, bouns_equip_id});
    return rows;
}

}  // namespace models
