// The assets built into the application, each use a new copy: the
// banned-word list that the chat and naming filter reads, and the
// publisher's logo that the start-up splash shows.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace rt {
class DisplayObject;
}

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

    // The art class of the publisher's logo.
    static constexpr std::string_view kDelloraPicClass = "delloraPic";

    // A new instance of the publisher's logo. Throws rt::ClipNotFoundError
    // when the art library lacks it: the installation is broken.
    static std::shared_ptr<rt::DisplayObject> delloraPic();
};

}  // namespace global
