/*
 * Turns a JSON list into 32-bit ids, dropping unusable entries one by one rather than rejecting
 * the list.
 */
#include "models/StageJson.h"

#include <cmath>
#include <limits>

#include "runtime/JsonValue.h"

namespace models {

std::vector<std::int32_t> stageJsonIds(std::string_view text) {
    std::vector<std::int32_t> ids;
    const rt::JsonParseResult parsed = rt::parseJson(text);
    if (!parsed.value || !parsed.value->is_array()) return ids;
    for (const auto& entry : *parsed.value) {
        if (!entry.is_number()) continue;
        const double value = std::trunc(entry.get<double>());
        // Checked before the cast, whose result is undefined out of range; 3.9 has already become
        // 3 here.
        if (!(value >= std::numeric_limits<std::int32_t>::min() &&
              value <= std::numeric_limits<std::int32_t>::max()))
            continue;
        ids.push_back(static_cast<std::int32_t>(value));
    }
    return ids;
}

}  // namespace models
