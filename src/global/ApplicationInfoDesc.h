// The installed application as its descriptor names it (id, version, name),
// and the version-number rules: one integer per dotted version for the
// request field and the share rule, a part-by-part order for the decisions
// that ask which of two versions is newer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace global {

class ApplicationInfoDesc {
public:
    std::string packageId;       // element "id"
    std::string versionStr;      // element "versionNumber", e.g. "1.0.3"
    std::int32_t versionId = 0;  // handleVersionId(versionStr)
    std::string appName;         // element "name"

    // Read once, on first use, from the runtime's application descriptor.
    static const ApplicationInfoDesc& NativeInfo();
    // Forgets the descriptor read (tests, or after the descriptor changed).
    static void reset();

    // The parts split at ".", each worth its number times 1000 to the power of
    // the parts after it, summed and wrapped to 32 bits: "1.2.3" is 1002003,
    // "1.1" is 1001. A part that is not a number sets the sum so far to 0.
    static std::int32_t handleVersionId(std::string_view version);

    // Which version is newer, part by part from the left (a missing part or
    // one that is not a number counts 0): below 0 when a is older, 0 when
    // equal, above 0 when a is newer. "1.1" is newer than "1.0.5".
    static int compareVersions(std::string_view a, std::string_view b);
};

}  // namespace global
