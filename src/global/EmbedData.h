// The data files built into the application, each use a new copy: the
// banned-word list that the chat and naming filter reads.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace global {

class EmbedData {
public:
    EmbedData() = delete;

    // The file of the banned-word list in the application folder.
    static constexpr std::string_view kWordListFile = "EmbedData_wc";

    // The whole banned-word list file, as it is shipped. Throws
    // std::runtime_error naming the file when the application folder cannot
    // give it: the installation is broken.
    static std::vector<std::uint8_t> wc();
};

}  // namespace global
