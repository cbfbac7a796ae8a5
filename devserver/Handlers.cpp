/*
 * Builds fixed-reply op handlers and converts id lists to and from JSON array text.
 */
#include "devserver/Handlers.h"

#include <utility>

namespace devserver {

OpHandler replyWith(Json reply) {
    return [reply = std::move(reply)](const Params&) { return reply; };
}

std::vector<std::int32_t> idsOfList(const std::string& text) {
    std::vector<std::int32_t> ids;
    // With exceptions off, malformed text yields a discarded value, which fails the array check
    // and returns no ids.
    const Json list = Json::parse(text, nullptr, false);
    if (!list.is_array()) return ids;
    for (const Json& id : list)
        if (id.is_number_integer()) ids.push_back(id.get<std::int32_t>());
    return ids;
}

std::string listOfIds(const std::vector<std::int32_t>& ids) {
    return Json(ids).dump();
}

}  // namespace devserver
