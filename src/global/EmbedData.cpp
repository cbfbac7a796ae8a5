/*
 * Fetches two shipped assets by fixed name, the word list as raw bytes and the logo as a display
 * object; nothing is cached here.
 */
#include "global/EmbedData.h"

#include <stdexcept>
#include <string>

#include "runtime/AppFolders.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"

namespace global {

std::vector<std::uint8_t> EmbedData::wc() {
    auto bytes = rt::AppFolders::instance().read(rt::AppFolder::Application, kWordListFile);
    if (!bytes)
        throw std::runtime_error("the application folder has no readable " + std::string(kWordListFile));
    // Moves the buffer out of the optional instead of copying the whole file.
    return std::move(*bytes);
}

std::shared_ptr<rt::DisplayObject> EmbedData::delloraPic() {
    return rt::ClipLibrary::create(std::string(kDelloraPicClass));
}

}  // namespace global
