/*
 * Turns a line-up text into card ids by looking up the positions by number, so the result does not
 * depend on the order of the object's members.
 */
#include "models/KapaisReader.h"

#include <cmath>
#include <limits>
#include <string>

#include "models/ChuzhenModel.h"
#include "runtime/JsonValue.h"

namespace models {

std::vector<std::int32_t> readKapais(std::string_view text, std::size_t max) {
    std::vector<std::int32_t> ids;
    if (max == 0) return ids;
    // The parse is guarded: a malformed or too deeply nested text gives no value.
    const rt::JsonParseResult parsed = rt::parseJson(text);
    if (!parsed.value || !parsed.value->is_object()) return ids;
    const rt::Json& object = *parsed.value;
    // Empty positions take no place in the result: {"3":"10","1":7,"2":1.5} gives 7 and 10, and
    // just 7 when max is 1.
    for (int slot = 1; slot <= ChuzhenModel::MaxChuzhenNum && ids.size() < max; ++slot) {
        const auto member = object.find(std::to_string(slot));
        if (member == object.end()) continue;
        const auto number = rt::looseNumber(*member);
        if (!number || std::trunc(*number) != *number) continue;
        // Also rejects infinity, which passes the whole-number test; the cast below needs a value
        // in range.
        if (*number < std::numeric_limits<std::int32_t>::min() ||
            *number > std::numeric_limits<std::int32_t>::max())
            continue;
        ids.push_back(static_cast<std::int32_t>(*number));
    }
    return ids;
}

}  // namespace models
