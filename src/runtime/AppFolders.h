// The application's folders: application (the installed assets, read-only),
// storage, cache and documents, the last three under one data directory.
// Names that come from outside are resolved only inside their folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace rt {

enum class AppFolder { Application, Storage, Cache, Documents };

class AppFolders {
public:
    // Until configure() runs: the default data directory and "assets" in the
    // working directory.
    static AppFolders& instance();
    static void reset();

    // Creates storage/, cache/ and documents/ under dataDir, each the user's
    // alone (mode 0700, whatever the umask), and so any folder on the way
    // that does not exist yet. Throws std::filesystem::filesystem_error when
    // the folders cannot be made.
    void configure(const std::filesystem::path& dataDir, const std::filesystem::path& applicationDir);

    // $XDG_DATA_HOME/vossa-client, else ~/.local/share/vossa-client.
    static std::filesystem::path defaultDataDir();

    const std::filesystem::path& dataDir() const { return dataDir_; }
    const std::filesystem::path& folder(AppFolder which) const;

    // True when a name may become a path below a folder: not empty, no
    // backslash or NUL, not absolute, and after normalising neither "." nor
    // starting with "..", nor naming a folder ("a/").
    static bool isSafeName(std::string_view name);

    // The path of a name inside a folder; nothing for an unsafe name.
    std::optional<std::filesystem::path> resolve(AppFolder which, std::string_view name) const;

    // File operations on names; unsafe names and I/O failures give nothing or
    // false, never an exception. The application folder is never written.
    bool exists(AppFolder which, std::string_view name) const;
    std::optional<std::uint64_t> size(AppFolder which, std::string_view name) const;
    std::optional<std::vector<std::uint8_t>> read(AppFolder which, std::string_view name) const;
    // Replaces the file atomically (temporary file, flush, rename).
    bool write(AppFolder which, std::string_view name, const std::vector<std::uint8_t>& bytes);
    bool append(AppFolder which, std::string_view name, const std::vector<std::uint8_t>& bytes);
    bool remove(AppFolder which, std::string_view name);

private:
    AppFolders();
    std::filesystem::path dataDir_;
    std::filesystem::path application_;
    std::filesystem::path storage_;
    std::filesystem::path cache_;
    std::filesystem::path documents_;
};

}  // namespace rt
