/*
 * Turns a reward text into rows in two passes, first the plain amounts, then the objects of ids to
 * counts. Bad input costs the smallest piece it touches: one member, one kind, or all rows when
 * the text itself is no object.
 */
#include "gamevo/CdkeyRewards.h"

#include <cmath>
#include <limits>
#include <optional>

#include "runtime/JsonValue.h"

namespace gamevo {

namespace {

// A number, or a text holding one, cut toward zero; nothing otherwise or
// outside 32 bits.
std::optional<std::int32_t> wholeOf(const rt::Json& value) {
    const std::optional<double> number = rt::looseNumber(value);
    if (!number || !std::isfinite(*number)) return std::nullopt;
    const double cut = std::trunc(*number);
    // Checked before the cast, because converting an out-of-range double to an integer is
    // undefined. 2147483647.9 is cut to 2147483647 first and passes.
    if (cut < std::numeric_limits<std::int32_t>::min() || cut > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(cut);
}

// Unwraps one level of text at most: a text whose content is itself a text gives nothing.
std::optional<rt::Json> objectOf(const rt::Json& value) {
    if (value.is_object()) return value;
    if (value.is_string()) {
        rt::JsonParseResult inner = rt::parseJson(value.get<std::string>());
        if (inner && inner.value->is_object()) return std::move(inner.value);
    }
    return std::nullopt;
}

}  // namespace

std::vector<CdkeyRewardRow> cdkeyRewardRows(const Text& rewards) {
    std::vector<CdkeyRewardRow> rows;
    if (!rewards) return rows;
    const rt::JsonParseResult parsed = rt::parseJson(*rewards);
    if (!parsed || !parsed.value->is_object()) return rows;
    const rt::Json& all = *parsed.value;
    // The order of this array, not that of the text, puts copper before cash.
    for (const char* kind : {"money", "cash"}) {
        const auto it = all.find(kind);
        if (it == all.end()) continue;
        const auto amount = wholeOf(*it);
        if (amount && *amount > 0) rows.push_back({kind, 0, *amount});
    }
    for (const char* kind : {"item", "equip", "kapai", "pet", "skill"}) {
        const auto it = all.find(kind);
        if (it == all.end()) continue;
        // Held in a named variable because the loop below iterates over references into it.
        const std::optional<rt::Json> entries = objectOf(*it);
        if (!entries) continue;
        for (const auto& [key, value] : entries->items()) {
            const auto id = wholeOf(rt::Json(key));
            const auto count = wholeOf(value);
            // For "item" holding {"12": 3, "13": 0} this adds the single row item, 12, 3. A count
            // of 0.9 was cut to 0 and adds none.
            if (id && count && *id > 0 && *count > 0) rows.push_back({kind, *id, *count});
        }
    }
    return rows;
}

}  // namespace gamevo
