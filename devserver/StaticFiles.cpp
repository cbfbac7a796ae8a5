/*
 * Turns a request name into a path under a root, reads that file whole and picks its media type.
 * resolveUnder checks the name as text, segment by segment, then compares the resolved path with
 * the root. readRegularFile does not look at the location, so its path should come from
 * resolveUnder.
 */
#include "devserver/StaticFiles.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

namespace devserver {

namespace {

namespace fs = std::filesystem;

bool isSafeSegment(std::string_view segment) {
    if (segment.empty() || segment == "." || segment == "..") return false;
    return std::none_of(segment.begin(), segment.end(), [](char c) {
        // With a signed char, UTF-8 bytes from 0x80 up would be negative and so refused as below
        // 0x20.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f || c == '\\';
    });
}

bool isSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = name.find('/', start);
        // A doubled or trailing slash gives an empty segment: "a/" yields "a", then "", and is
        // refused.
        if (!isSafeSegment(name.substr(start, slash - start))) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

bool isWithin(const fs::path& root, const fs::path& file) {
    // Compares whole components, not characters: under root /srv/cdn, /srv/cdn2/x differs at cdn2
    // and is outside. The root itself does not count as within.
    const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return rootEnd == root.end() && fileAt != file.end();
}

}  // namespace

std::optional<fs::path> resolveUnder(const fs::path& root, std::string_view name) {
    if (root.empty() || !isSafeName(name)) return std::nullopt;
    // The lexical checks keep the name inside the root; resolving links catches a link that
    // points out of it.
    std::error_code error;
    // A missing file still gets a path here; readRegularFile then returns nothing for it.
    const fs::path file = fs::weakly_canonical(root / fs::path(name), error);
    if (error || !isWithin(root, file)) return std::nullopt;
    return file;
}

std::optional<std::string> readRegularFile(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::string contentTypeOf(const fs::path& file) {
    static const std::map<std::string, std::string, std::less<>> kTypes = {
        {".zip", "application/zip"}, {".xml", "application/xml"}, {".json", "application/json"},
        {".png", "image/png"},       {".jpg", "image/jpeg"},      {".txt", "text/plain; charset=utf-8"},
    };
    // The match is case-sensitive, so ".PNG" gets the fallback type.
    const auto it = kTypes.find(file.extension().string());
    return it == kTypes.end() ? "application/octet-stream" : it->second;
}

}  // namespace devserver
