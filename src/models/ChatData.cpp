/*
 * Turns the JSON text of a chat line into a display record. Both factories make an empty record,
 * let the shared reader fill it, and return null if the text is no JSON object. Odd or absent
 * members do not fail a line: the three member helpers fall back to a default, so the reader takes
 * each field without checks.
 */
#include "models/ChatData.h"

#include <cmath>
#include <limits>

#include "runtime/JsonValue.h"

namespace models {

namespace {

std::int32_t intMember(const rt::Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return 0;
    const double value = std::trunc(it->get<double>());
    // The range is tested before the cast because converting an out-of-range double to a 32-bit
    // integer is undefined. 12.9 is cut to 12, while 3000000000 gives 0, not the nearest limit.
    if (!std::isfinite(value) || value > std::numeric_limits<std::int32_t>::max() ||
        value < std::numeric_limits<std::int32_t>::min())
        return 0;
    return static_cast<std::int32_t>(value);
}

double numberMember(const rt::Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return 0;
    const double value = it->get<double>();
    return std::isfinite(value) ? value : 0;
}

std::string textMember(const rt::Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// Returns before writing any field when the text fails, and reads the post only for a caller that
// passes a target.
bool ChatData::read(double lineId, std::string_view chatInfo, std::int32_t* post) {
    const rt::JsonParseResult parsed = rt::parseJson(chatInfo);
    if (!parsed || !parsed.value->is_object()) return false;
    const rt::Json& line = *parsed.value;
    id = lineId;
    userLevel = intMember(line, "level");
    userName = textMember(line, "name");
    time = numberMember(line, "time");
    uid = intMember(line, "uid");
    vipLevel = intMember(line, "vip");
    info = textMember(line, "info");
    serverId = intMember(line, "zoneId");
    if (post) *post = intMember(line, "pos");
    return true;
}

std::shared_ptr<ChatData> ChatData::make(double id, std::string_view chatInfo) {
    auto record = std::make_shared<ChatData>();
    if (!record->read(id, chatInfo, nullptr)) return nullptr;
    return record;
}

std::shared_ptr<BanghuiChatData> BanghuiChatData::make(double id, std::string_view chatInfo) {
    auto record = std::make_shared<BanghuiChatData>();
    if (!record->read(id, chatInfo, &record->pos)) return nullptr;
    return record;
}

}  // namespace models
