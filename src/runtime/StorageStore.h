// A named local key-value store of texts that survives restarts: one file in
// the storage folder, read whole when the store is made and rewritten
// atomically at every change. Plain storage; see PersistentStore for JSON texts.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

class StorageStore {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    // A name is one file name (no folder part). A name that cannot be a
    // file, or a storage folder that cannot be used, gives a store that keeps
    // its values in memory only (reported through StorageFile::problems()).
    // A corrupt file reads as an empty store and is reported; it is replaced
    // at the next change.
    explicit StorageStore(std::string name);

    const std::string& name() const { return name_; }
    bool isPersistent() const { return file_.has_value(); }

    // Stored keys in file order, then new keys in the order they were set.
    std::vector<std::string> keys() const;
    std::optional<std::string> get(std::string_view key) const;

    // Each returns false when the change could not be written to the device
    // (the change is kept in memory). set() refuses (false, nothing changed)
    // a key or text that is not valid UTF-8.
    bool set(const std::string& key, std::string text);
    // A key that is not held changes nothing and writes nothing.
    bool remove(std::string_view key);
    // Empties the store and deletes its file.
    bool clear();

    // The file format: a JSON object whose members are the keys and whose
    // values are the texts. Malformed contents give nothing and an error.
    static std::optional<Entries> parse(std::string_view contents, std::string* error = nullptr);
    static std::string serialize(const Entries& entries);

private:
    bool flush();

    std::string name_;
    std::optional<std::filesystem::path> file_;
    Entries entries_;
};

}  // namespace rt
