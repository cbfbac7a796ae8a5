// A small named store on the device: each key holds one JSON text, read whole
// when the object is made and written through at every change. Values go in
// and come out as compact JSON texts; the typed helpers cover the texts,
// numbers and flags the settings and the device id keep.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class PersistentStore;
}

namespace login {

class PersistentObj {
public:
    // Opens "PersistentObj." + path and reads it: a stored text that does not
    // parse, or parses to null, is skipped here and left in the storage as it
    // is. A storage that cannot be opened gives an object that keeps its
    // values in memory only.
    explicit PersistentObj(const std::string& path);
    ~PersistentObj();
    PersistentObj(const PersistentObj&) = delete;
    PersistentObj& operator=(const PersistentObj&) = delete;

    // Stored keys in the storage's order, then new keys in the order first set.
    const std::vector<std::string>& getKeyArray() const { return keys_; }

    // Sets the value (a JSON text; one that does not parse is refused with
    // false), appends a new key and writes the storage at once. False also
    // when the device could not be written (the value is kept in memory).
    bool setVauleJson(const std::string& key, std::string_view jsonText);
    bool setVaule(const std::string& key, std::string_view text);  // a JSON string
    bool setVaule(const std::string& key, const char* text) { return setVaule(key, std::string_view(text)); }
    bool setVaule(const std::string& key, double number);
    bool setVaule(const std::string& key, bool flag);

    // A key of the list leaves the list, the table and the storage; any
    // other key changes and writes nothing.
    void deleteKey(const std::string& key);
    // Empties the object and deletes the whole storage from the device.
    void clear();

    // The value's compact JSON text, or nothing.
    std::optional<std::string> getValueByKey(const std::string& key) const;
    // The value when it is a JSON string / a number / a boolean.
    std::optional<std::string> getString(const std::string& key) const;
    std::optional<double> getNumber(const std::string& key) const;
    std::optional<bool> getBool(const std::string& key) const;

    bool isPersistent() const;

private:
    std::unique_ptr<rt::PersistentStore> store_;
    std::vector<std::string> keys_;
    std::map<std::string, std::string, std::less<>> values_;  // key -> compact JSON text
};

}  // namespace login
