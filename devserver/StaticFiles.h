// Finding and reading the CDN's files: a name from a request path is turned into a file of the
// CDN root only when it cannot lead out of that root.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

// The file that `name` (a decoded request path below the CDN prefix) names under `root`, which
// must be canonical. Nothing for an empty or absolute name, a backslash, a control character,
// an empty, "." or ".." segment, or a path that a symbolic link takes outside the root.
std::optional<std::filesystem::path> resolveUnder(const std::filesystem::path& root, std::string_view name);

// The whole content of a regular file, or nothing when it is missing or unreadable.
std::optional<std::string> readRegularFile(const std::filesystem::path& file);

// The media type sent with a file, from its extension.
std::string contentTypeOf(const std::filesystem::path& file);

}  // namespace devserver
