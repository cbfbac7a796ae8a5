/*
 * Flattens a bundle of amounts and id-to-count maps into reward rows. A RewardKindMap holds either
 * text pairs or unparsed JSON, and positiveEntries() reduces both to integer pairs when
 * createItemDatas() asks for them. Bad entries are dropped one by one without an error.
 */
#include "models/RewardsPackDataNew.h"

#include "models/RewardNumbers.h"
#include "runtime/JsonValue.h"
#include "util/ResourceConst.h"

namespace models {

namespace {

using util::ResourceConst;

// Brings a JSON count to the text form that Entries uses. A bool, null, array or object becomes an
// empty text, which readInt() refuses, so the entry is dropped later.
std::string textOfJson(const rt::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return rt::dumpJson(value);
    return {};
}

}  // namespace

// Numbers are stored as text so that positiveEntries() has one reading path for all sources. The
// given order and repeated ids are kept.
RewardKindMap::RewardKindMap(std::initializer_list<std::pair<std::int32_t, std::int32_t>> entries) {
    Entries out;
    for (const auto& [id, count] : entries) out.emplace_back(std::to_string(id), std::to_string(count));
    value_ = std::move(out);
}

// Rows come out by ascending id, the order of std::map. An empty map still stores an Entries
// value, so empty() is false for it.
RewardKindMap::RewardKindMap(const std::map<std::int32_t, std::int32_t>& entries) {
    Entries out;
    for (const auto& [id, count] : entries) out.emplace_back(std::to_string(id), std::to_string(count));
    value_ = std::move(out);
}

RewardKindMap RewardKindMap::json(std::string text) {
    RewardKindMap map;
    map.value_ = Json{std::move(text)};
    return map;
}

std::vector<std::pair<std::int32_t, std::int32_t>> RewardKindMap::positiveEntries() const {
    Entries entries;
    if (const auto* given = std::get_if<Entries>(&value_)) {
        entries = *given;
    } else if (const auto* json = std::get_if<Json>(&value_)) {
        // The text is parsed again on each call; nothing is cached.
        const rt::JsonParseResult parsed = rt::parseJson(json->text);
        if (!parsed || !parsed.value->is_object()) return {};
        for (const auto& [id, count] : parsed.value->items()) entries.emplace_back(id, textOfJson(count));
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    for (const auto& [idText, countText] : entries) {
        const std::int32_t id = reward::readInt(idText).value_or(0);
        const std::int32_t count = reward::readInt(countText).value_or(0);
        // Both numbers must be above 0 after the fraction is cut. {"101": 2, "102": "0", "x": 5,
        // "104": 0.5} gives just {101, 2}.
        if (id > 0 && count > 0) out.emplace_back(id, count);
    }
    return out;
}

RewardRows RewardsPackDataNew::createItemDatas() const {
    // A set but empty list also counts as content: the result is then empty and the amounts and
    // maps are not looked at.
    if (itemObjArray) return *itemObjArray;
    RewardRows rows;
    const auto amount = [&rows](const std::string& key, std::int32_t value) {
        if (value > 0) rows.push_back({key, 0, value});
    };
    amount(ResourceConst::R_money, bonus_money);
    amount(ResourceConst::R_cash, bouns_cash);
    amount(ResourceConst::R_tili, bouns_tili);
    amount(ResourceConst::R_yongqi, bouns_yongqi);
    amount(ResourceConst::R_shengwang, bouns_shengwang);
    // One id gives one row, so a kind with three valid entries adds three rows, whereas an amount
    // adds at most one.
    const auto kind = [&rows](const std::string& key, const RewardKindMap& map) {
        for (const auto& [id, count] : map.positiveEntries()) rows.push_back({key, id, count});
    };
    kind(ResourceConst::R_item, bouns_itmes);
    kind(ResourceConst::R_equip, bouns_equips);
    kind(ResourceConst::R_card, bouns_kapais);
    kind(ResourceConst::R_pet, bouns_pets);
    kind(ResourceConst::R_skill, bouns_skills);
    return rows;
}

}  // namespace models
