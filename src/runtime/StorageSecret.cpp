/*
 * Keeps one secret in a file closed to other users. The constructor settles whether there is a
 * file at all; without one, reads give nothing and writes and removals return false.
 */
#include "runtime/StorageSecret.h"

#include <sys/stat.h>

#include "runtime/AppFolders.h"
#include "runtime/StorageFile.h"

namespace rt {

StorageSecret::StorageSecret(std::string name) : name_(std::move(name)) {
    if (AppFolders::isSafeName(name_) && name_.find('/') == std::string::npos)
        file_ = AppFolders::instance().resolve(AppFolder::Storage, name_ + ".secret");
    if (!file_) {
        StorageFile::problems().dispatch(name_, "not a secret name; nothing is kept");
        return;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(file_->parent_path(), ec)) StorageFile::removeLeftovers(*file_);
}

std::optional<std::string> StorageSecret::read() const {
    if (!file_) return std::nullopt;
    struct stat st {};
    if (::stat(file_->c_str(), &st) != 0) return std::nullopt;
    // 077 masks the group and other bits: mode 0644 leaves 044 and is tightened, 0600 leaves 0.
    if ((st.st_mode & 077) != 0) {
        ::chmod(file_->c_str(), 0600);
        StorageFile::problems().dispatch(name_ + ".secret", "was readable by others; made private");
    }
    return StorageFile::read(*file_);
}

bool StorageSecret::write(std::string_view secret) {
    return file_ && StorageFile::writeAtomically(*file_, secret, 0600);
}

bool StorageSecret::remove() {
    if (!file_) return false;
    std::error_code ec;
    // Removing a secret that is not there succeeds, whereas StorageFile::remove() would return
    // false for it.
    if (!std::filesystem::exists(*file_, ec)) return true;
    return StorageFile::remove(*file_);
}

}  // namespace rt
