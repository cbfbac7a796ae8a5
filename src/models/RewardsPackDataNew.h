// A reward bundle of amounts and one id-to-count map per kind (a gift code,
// a mail's attachments, a guild-war prize), or a ready-made row list. It
// flattens itself into reward rows.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "models/RewardRow.h"

namespace models {

// Ids to counts of one kind: the entries of an object as written (decimal
// ids, counts as texts or numbers), or the JSON text of such an object.
class RewardKindMap {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;
    struct Json {
        std::string text;
    };

    RewardKindMap() = default;
    RewardKindMap(std::initializer_list<std::pair<std::int32_t, std::int32_t>> entries);
    explicit RewardKindMap(const std::map<std::int32_t, std::int32_t>& entries);
    explicit RewardKindMap(Entries entries) : value_(std::move(entries)) {}
    // The JSON text of an object, parsed when the bundle flattens.
    static RewardKindMap json(std::string text);

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    // The entries whose id and count read as integers above 0; a text that
    // does not parse as a JSON object gives none.
    std::vector<std::pair<std::int32_t, std::int32_t>> positiveEntries() const;

private:
    std::variant<std::monostate, Entries, Json> value_;
};

class RewardsPackDataNew {
public:
    std::int32_t bonus_money = 0;
    std::int32_t bouns_cash = 0;
    std::int32_t bouns_tili = 0;
    std::int32_t bouns_yongqi = 0;
    std::int32_t bouns_shengwang = 0;
    RewardKindMap bouns_itmes;
    RewardKindMap bouns_kapais;
    RewardKindMap bouns_pets;
    RewardKindMap bouns_skills;
    RewardKindMap bouns_equips;
    // When set, the bundle's content, returned as it is.
    std::optional<RewardRows> itemObjArray;

    // itemObjArray when set; otherwise a new list: the amounts above 0 in
    // the order money, cash, stamina, courage, prestige, then the maps of
    // items, equipment, cards, mounts and skills.
    RewardRows createItemDatas() const;
};

}  // namespace models
