/*
 * Maps names to paths below four base folders and runs file operations on them through one shared
 * instance, made on first use. Each operation on a name goes through resolve, which refuses names
 * that would leave their folder. The operations that change files turn down the application folder
 * before that. Constructing the object only computes paths; configure replaces them and creates
 * the three private folders.
 */
#include "runtime/AppFolders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "runtime/StorageFile.h"

namespace fs = std::filesystem;

namespace rt {

namespace {

std::unique_ptr<AppFolders>& holder() {
    static std::unique_ptr<AppFolders> folders;
    return folders;
}

// Like create_directories, but every folder it makes is the user's alone
// whatever the umask (mkdir only removes bits from the mode it is given).
void createPrivateFolders(const fs::path& folder) {
    // Grows the path one part at a time, so each missing parent is made with the private mode too.
    // Folders that already exist keep their mode here.
    fs::path at;
    for (const fs::path& part : folder) {
        at /= part;
        if (::mkdir(at.c_str(), 0700) == 0) continue;
        // Saved at once, because the is_directory call below may overwrite errno.
        const int error = errno;
        std::error_code ec;
        // An existing folder is fine, which also covers the root. When something other than a
        // folder holds the name, the error is reported as ENOTDIR instead of the misleading
        // EEXIST.
        if (error == EEXIST && fs::is_directory(at, ec)) continue;
        throw fs::filesystem_error(
            "cannot create the folder", at,
            std::error_code(error == EEXIST ? ENOTDIR : error, std::generic_category()));
    }
}

}  // namespace

AppFolders::AppFolders() {
    dataDir_ = defaultDataDir();
    application_ = fs::current_path() / "assets";
    storage_ = dataDir_ / "storage";
    cache_ = dataDir_ / "cache";
    documents_ = dataDir_ / "documents";
}

AppFolders& AppFolders::instance() {
    auto& folders = holder();
    if (!folders) folders.reset(new AppFolders());
    return *folders;
}

// References handed out by instance() dangle after this; the next instance() call starts again
// from the default paths.
void AppFolders::reset() {
    holder().reset();
}

fs::path AppFolders::defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty or relative XDG_DATA_HOME is ignored. Without a usable HOME the same .local/share
    // tail goes below the temporary directory.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "vossa-client";
    const char* home = std::getenv("HOME");
    fs::path base = home && *home ? fs::path(home) : fs::temp_directory_path();
    return base / ".local" / "share" / "vossa-client";
}

void AppFolders::configure(const fs::path& dataDir, const fs::path& applicationDir) {
    // Made absolute so that a later change of working directory does not move the folders, and
    // normalised because resolve compares paths by their text alone.
    dataDir_ = fs::absolute(dataDir).lexically_normal();
    application_ = fs::absolute(applicationDir).lexically_normal();
    storage_ = dataDir_ / "storage";
    cache_ = dataDir_ / "cache";
    documents_ = dataDir_ / "documents";
    // Stores, caches and documents are the player's: no other user reads them.
    for (const fs::path& p : {storage_, cache_, documents_}) {
        createPrivateFolders(p);
        // Tightens a folder that was there before with a wider mode, which createPrivateFolders
        // leaves as it was.
        fs::permissions(p, fs::perms::owner_all, fs::perm_options::replace);
    }
}

const fs::path& AppFolders::folder(AppFolder which) const {
    switch (which) {
        case AppFolder::Application:
            return application_;
        case AppFolder::Storage:
            return storage_;
        case AppFolder::Cache:
            return cache_;
        case AppFolder::Documents:
            break;
    }
    return documents_;
}

bool AppFolders::isSafeName(std::string_view name) {
    if (name.empty() || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    fs::path p{std::string(name)};
    if (p.is_absolute() || p.has_root_path()) return false;
    // Judged after normalising: "a/../b" becomes "b" and passes, "a/.." becomes "." and fails, and
    // "../b" still starts with ".." and fails.
    fs::path normal = p.lexically_normal();
    if (normal.empty() || normal == "." || !normal.has_filename()) return false;
    return *normal.begin() != "..";
}

std::optional<fs::path> AppFolders::resolve(AppFolder which, std::string_view name) const {
    if (!isSafeName(name)) return std::nullopt;
    const fs::path& base = folder(which);
    fs::path full = (base / fs::path(std::string(name)).lexically_normal()).lexically_normal();
    // Checks the joined result once more: seen from the base folder, the path must not begin by
    // climbing out of it.
    fs::path rel = full.lexically_relative(base);
    if (rel.empty() || *rel.begin() == "..") return std::nullopt;
    return full;
}

bool AppFolders::exists(AppFolder which, std::string_view name) const {
    auto path = resolve(which, name);
    std::error_code ec;
    // The error_code overload keeps a failed lookup from throwing; it just counts as absent.
    return path && fs::is_regular_file(*path, ec);
}

std::optional<std::uint64_t> AppFolders::size(AppFolder which, std::string_view name) const {
    auto path = resolve(which, name);
    if (!path) return std::nullopt;
    std::error_code ec;
    auto n = fs::file_size(*path, ec);
    if (ec) return std::nullopt;
    return n;
}

std::optional<std::vector<std::uint8_t>> AppFolders::read(AppFolder which, std::string_view name) const {
    auto path = resolve(which, name);
    if (!path) return std::nullopt;
    auto text = StorageFile::read(*path);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

bool AppFolders::write(AppFolder which, std::string_view name, const std::vector<std::uint8_t>& bytes) {
    if (which == AppFolder::Application) return false;
    auto path = resolve(which, name);
    if (!path) return false;
    std::error_code ec;
    // A name such as "a/b" may need its subfolder first. Folders that already exist are no error.
    fs::create_directories(path->parent_path(), ec);
    if (ec) return false;
    return StorageFile::writeAtomically(
        *path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool AppFolders::append(AppFolder which, std::string_view name, const std::vector<std::uint8_t>& bytes) {
    if (which == AppFolder::Application) return false;
    auto path = resolve(which, name);
    if (!path) return false;
    std::error_code ec;
    fs::create_directories(path->parent_path(), ec);
    if (ec) return false;
    std::ofstream out(*path, std::ios::binary | std::ios::app);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushed before the stream state is tested, so that a failure to write out buffered bytes is
    // part of the result. A file that could not be opened also ends in false.
    out.flush();
    return static_cast<bool>(out);
}

bool AppFolders::remove(AppFolder which, std::string_view name) {
    if (which == AppFolder::Application) return false;
    auto path = resolve(which, name);
    if (!path) return false;
    std::error_code ec;
    // Removing a file that does not exist gives false as well, since fs::remove reports whether it
    // deleted something.
    return fs::remove(*path, ec) && !ec;
}

}  // namespace rt
