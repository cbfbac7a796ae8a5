// Protected storage for one secret (the account token): a file readable and
// writable by the user only (mode 0600) in the storage folder, written
// atomically. There is no keyring on a headless machine.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class StorageSecret {
public:
    // The file is storage/<name>.secret; a name with a folder part or one
    // that cannot be a file name keeps nothing (reported).
    explicit StorageSecret(std::string name);

    // Nothing when no secret is stored. A file that others can read is made
    // private again (and reported) before it is read.
    std::optional<std::string> read() const;
    bool write(std::string_view secret);
    bool remove();

private:
    std::string name_;
    std::optional<std::filesystem::path> file_;
};

}  // namespace rt
