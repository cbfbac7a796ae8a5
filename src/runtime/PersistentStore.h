// A named store of JSON texts under "PersistentObj." + path (the settings
// "systemControl", the device id "deviceUdid", the account store): values go
// in as JSON and are kept as their compact text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Json.h"
#include "runtime/StorageStore.h"

namespace rt {

class PersistentStore {
public:
    explicit PersistentStore(const std::string& path) : store_(storageName(path)) {}

    static std::string storageName(const std::string& path) { return "PersistentObj." + path; }

    bool isPersistent() const { return store_.isPersistent(); }
    std::vector<std::string> keys() const { return store_.keys(); }
    // The stored text as it stands.
    std::optional<std::string> text(std::string_view key) const { return store_.get(key); }
    // The stored text parsed; nothing when the key is absent or its text does not parse.
    std::optional<Json> value(std::string_view key) const;

    bool setValue(const std::string& key, const Json& value) { return store_.set(key, dumpJson(value)); }
    bool deleteKey(std::string_view key) { return store_.remove(key); }
    bool clear() { return store_.clear(); }

private:
    StorageStore store_;
};

}  // namespace rt
