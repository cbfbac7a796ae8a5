// The JSON reader on untrusted reply texts: parsing never throws, and what
// parses is written back compactly into a text that parses again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzTarget.h"
#include "runtime/JsonValue.h"

namespace {

void visit(const rt::Json& value, int depth) {
    if (depth > rt::kMaxJsonDepth + 1) std::abort();
    (void)rt::looseNumber(value);
    if (value.is_structured())
        for (const auto& child : value) visit(child, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    rt::JsonParseResult parsed = rt::parseJson(text);
    if (!parsed) {
        if (parsed.error.empty()) std::abort();
        return 0;
    }
    visit(*parsed.value, 0);
    const std::string compact = rt::dumpJson(*parsed.value);
    if (!rt::parseJson(compact)) std::abort();
    return 0;
}
