/*
 * Turns the runtime's application descriptor into a cached record and does the arithmetic on
 * dotted versions. Both version rules split the text with the same helper and read each part with
 * the same number parser, but they treat a bad part differently: the id drops what it has summed
 * so far, the comparison counts the part as 0. The cache is one optional, filled on the first read
 * and emptied by reset().
 */
#include "global/ApplicationInfoDesc.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "runtime/DeviceInfo.h"

namespace global {

namespace {

// Empty means not read yet. A reference handed out by NativeInfo() points into this optional, so
// it must not be used after reset().
std::optional<ApplicationInfoDesc>& native() {
    static std::optional<ApplicationInfoDesc> info;
    return info;
}

// Yields at least one part: "" gives one empty part, and "1." gives "1" and an empty part.
std::vector<std::string> partsOf(std::string_view version) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = version.find('.', start);
        parts.emplace_back(
            version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

// The number a part reads as: an empty part is 0, a part that is not wholly
// one finite number is nothing.
std::optional<double> partValue(const std::string& part) {
    if (part.empty()) return 0.0;
    // strtod reports a number out of range only through errno, so a stale value has to be cleared
    // first.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(part.c_str(), &end);
    if (errno != 0 || end == part.c_str() || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

const ApplicationInfoDesc& ApplicationInfoDesc::NativeInfo() {
    auto& info = native();
    if (!info) {
        const rt::ApplicationDescriptor& descriptor = rt::DeviceInfo::instance().applicationDescriptor();
        info.emplace();
        info->packageId = descriptor.id;
        info->versionStr = descriptor.versionNumber;
        info->versionId = handleVersionId(descriptor.versionNumber);
        info->appName = descriptor.name;
    }
    return *info;
}

void ApplicationInfoDesc::reset() {
    native().reset();
}

std::int32_t ApplicationInfoDesc::handleVersionId(std::string_view version) {
    const std::vector<std::string> parts = partsOf(version);
    double sum = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::optional<double> value = partValue(parts[i]);
        if (!value) {
            // Later parts still count after the sum is dropped: "1.x.3" goes 1000000, 0, 3 and
            // ends as 3.
            sum = 0;
            continue;
        }
        sum += *value * std::pow(1000.0, static_cast<double>(parts.size() - 1 - i));
    }
    // With very many parts the power overflows to infinity, and 0 times infinity is not a number;
    // neither could be cast below.
    if (!std::isfinite(sum)) return 0;
    // Wrapped to 32 bits as an integer conversion of the sum would be.
    const double wrapped = std::fmod(std::trunc(sum), 4294967296.0);
    // A negative remainder is moved up by 2^32 so that the unsigned cast keeps its bit pattern.
    // "3000.0.0" sums to 3000000000, which is returned as -1294967296.
    auto bits = static_cast<std::int64_t>(wrapped < 0 ? wrapped + 4294967296.0 : wrapped);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

// Ids cannot stand in for this order when the part counts differ: "1.1" is 1001 and "1.0.5" is
// 1000005, yet here the second part decides, 1 against 0, and "1.1" is newer. "1" and "1.0" are
// equal.
int ApplicationInfoDesc::compareVersions(std::string_view a, std::string_view b) {
    const std::vector<std::string> left = partsOf(a);
    const std::vector<std::string> right = partsOf(b);
    const std::size_t n = std::max(left.size(), right.size());
    for (std::size_t i = 0; i < n; ++i) {
        const double l = i < left.size() ? partValue(left[i]).value_or(0) : 0;
        const double r = i < right.size() ? partValue(right[i]).value_or(0) : 0;
        if (l < r) return -1;
        if (l > r) return 1;
    }
    return 0;
}

}  // namespace global
