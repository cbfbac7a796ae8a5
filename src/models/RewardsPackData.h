// A reward bundle with one field per kind (items apart): a claimed login or
// level bundle, a gift pack. Made by a feature for one showing.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "models/RewardRow.h"

namespace models {

class RewardsPackData {
public:
    // One id, a list of ids, a text of ids joined by "," (and the counts in
    // the same shapes), or missing.
    class IdField {
    public:
        IdField() = default;
        IdField(std::int32_t one) : kind_(Kind::One), one_(one) {}
        IdField(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
        IdField(const char* text) : IdField(std::string(text)) {}
        IdField(std::vector<std::int32_t> list) : kind_(Kind::List), list_(std::move(list)) {}

        bool missing() const { return kind_ == Kind::Missing; }
        // The elements of a list; otherwise the field as text split at ",".
        std::vector<std::string> pieces() const;

    private:
        enum class Kind { Missing, One, Text, List };
        Kind kind_ = Kind::Missing;
        std::int32_t one_ = 0;
        std::string text_;
        std::vector<std::int32_t> list_;
    };

    std::string type;  // "loginRewards", "levelUpRewards" or "chongzhi"
    std::int32_t id = 0;
    bool couldLinqu = false;
    std::string name;
    std::string desc;
    std::string image;
    std::int32_t bonus_money = 0;
    std::int32_t bouns_cash = 0;
    IdField bouns_item_id;
    IdField bouns_item_num;
    std::int32_t bouns_kapai_id = 0;
    std::int32_t bouns_pet_id = 0;
    std::int32_t bouns_skill_id = 0;
    std::int32_t bouns_equip_id = 0;
    std::int32_t bouns_kapai_num = 0;

    // A missing item id or count field becomes 0.
    void fillMissingItemFields();

    // The rows in the reward window's slot order: money, cash, the item
    // pairs (paired by position, a missing count counting 0), card (with
    // its count only when above 0), mount, skill, equipment; amounts and
    // ids of 0 or less are left out.
    RewardRows slotRows() const;

    // The item ids above 0 with the count at the same position (0 when
    // there is none there or it is not a number).
    std::vector<std::pair<std::int32_t, std::int32_t>> itemIdsWithCounts() const;
    // The item pairs {id, count} whose id and count are both above 0.
    std::vector<std::pair<std::int32_t, std::int32_t>> itemPairs() const;
};

// The bundle of a reward table's row (a login day, a level, a recharge
// pack): its id, texts, picture and reward columns, under the given type;
// not claimable.
template <class Row>
RewardsPackData bundleOfRow(const Row& row, std::string type) {
    RewardsPackData pack;
    pack.type = std::move(type);
    pack.id = row.id;
    pack.name = row.name;
    pack.desc = row.desc;
    pack.image = row.image;
    pack.bonus_money = row.bonus_money;
    pack.bouns_cash = row.bouns_cash;
    pack.bouns_item_id = row.bouns_item_id;
    pack.bouns_item_num = row.bouns_item_num;
    pack.bouns_kapai_id = row.bouns_kapai_id;
    pack.bouns_pet_id = row.bouns_pet_id;
    return pack;
}

}  // namespace models
