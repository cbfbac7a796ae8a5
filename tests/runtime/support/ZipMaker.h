// Builds ZIP archives in memory with libzip, for the reader's tests.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace rt::test {

struct ZipFile {
    std::string name;
    std::string contents;
    bool stored = false;  // else deflated
};

std::vector<std::uint8_t> makeZip(const std::vector<ZipFile>& files);

}  // namespace rt::test
