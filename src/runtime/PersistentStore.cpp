/*
 * Parses the stored text anew on each call, so the caller gets its own value, detached from the
 * store.
 */
#include "runtime/PersistentStore.h"

#include "runtime/JsonValue.h"

namespace rt {

std::optional<Json> PersistentStore::value(std::string_view key) const {
    auto stored = store_.get(key);
    if (!stored) return std::nullopt;
    JsonParseResult parsed = parseJson(*stored);
    return parsed.value;
}

}  // namespace rt
