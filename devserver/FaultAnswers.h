// The answers that the devserver's faults put in place of the usual ones: a game reply grown to
// a given size and a small data archive that inflates into a flood of rows.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

// The reply body with cards added until it is as long as it can be within `bytes` (the reply
// as it was when it is already that long or does not decode).
std::string grownGameReply(const std::string& body, std::uint64_t bytes);

// A ZIP archive (one stored entry, "const.xml") whose table holds `rows` rows of one attribute.
std::string rowBombArchive(std::uint64_t rows);

// A ZIP archive of stored (not deflated) entries, in the order given.
std::string storedArchive(const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace devserver
