/*
 * Keeps a copy in memory of a key-value store, each value held as JSON text. Construction loads
 * the store, reads are answered from the copy, and changes go to the copy first and then to the
 * store. The typed setters all pass through setVauleJson, and the typed getters parse the text
 * again and check its kind.
 */
#include "login/PersistentObj.h"

#include <algorithm>

#include "runtime/JsonValue.h"
#include "runtime/PersistentStore.h"

namespace login {

PersistentObj::PersistentObj(const std::string& path) : store_(std::make_unique<rt::PersistentStore>(path)) {
    for (const std::string& key : store_->keys()) {
        const std::optional<std::string> text = store_->text(key);
        if (!text) continue;
        const rt::JsonParseResult parsed = rt::parseJson(*text);
        // Entries that do not parse, and JSON null, are left out of the copy, so they read as
        // missing.
        if (!parsed || parsed.value->is_null()) continue;
        keys_.push_back(key);
        values_[key] = rt::dumpJson(*parsed.value);
    }
}

PersistentObj::~PersistentObj() = default;

bool PersistentObj::isPersistent() const {
    return store_->isPersistent();
}

bool PersistentObj::setVauleJson(const std::string& key, std::string_view jsonText) {
    const rt::JsonParseResult parsed = rt::parseJson(jsonText);
    if (!parsed) return false;
    // The list holds each key once; overwriting a value leaves its key in its old place.
    if (std::find(keys_.begin(), keys_.end(), key) == keys_.end()) keys_.push_back(key);
    values_[key] = rt::dumpJson(*parsed.value);
    // Without a persistent store the value lives in memory only and that counts as success. With
    // one, a false result can mean the write failed although the copy already holds the new value.
    if (!store_->isPersistent()) return true;
    return store_->setValue(key, *parsed.value);
}

bool PersistentObj::setVaule(const std::string& key, std::string_view text) {
    // Dumping through Json adds the quotes and escapes, so the text 5 is stored as "5" and stays a
    // string.
    return setVauleJson(key, rt::dumpJson(rt::Json(std::string(text))));
}

bool PersistentObj::setVaule(const std::string& key, double number) {
    return setVauleJson(key, rt::dumpJson(rt::jsonNumber(number)));
}

bool PersistentObj::setVaule(const std::string& key, bool flag) {
    return setVauleJson(key, flag ? "true" : "false");
}

void PersistentObj::deleteKey(const std::string& key) {
    const auto it = std::find(keys_.begin(), keys_.end(), key);
    // A key absent from the copy ends here, before the store is touched.
    if (it == keys_.end()) return;
    keys_.erase(it);
    values_.erase(key);
    if (store_->isPersistent()) store_->deleteKey(key);
}

void PersistentObj::clear() {
    keys_.clear();
    values_.clear();
    store_->clear();
}

std::optional<std::string> PersistentObj::getValueByKey(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> PersistentObj::getString(const std::string& key) const {
    const auto text = getValueByKey(key);
    if (!text) return std::nullopt;
    const rt::JsonParseResult parsed = rt::parseJson(*text);
    // No conversion between kinds: a stored number 5 gives nothing here, and getNumber gives
    // nothing for the string "5".
    if (!parsed || !parsed.value->is_string()) return std::nullopt;
    return parsed.value->get<std::string>();
}

std::optional<double> PersistentObj::getNumber(const std::string& key) const {
    const auto text = getValueByKey(key);
    if (!text) return std::nullopt;
    const rt::JsonParseResult parsed = rt::parseJson(*text);
    if (!parsed || !parsed.value->is_number()) return std::nullopt;
    return parsed.value->get<double>();
}

std::optional<bool> PersistentObj::getBool(const std::string& key) const {
    const auto text = getValueByKey(key);
    if (!text) return std::nullopt;
    const rt::JsonParseResult parsed = rt::parseJson(*text);
    if (!parsed || !parsed.value->is_boolean()) return std::nullopt;
    return parsed.value->get<bool>();
}

}  // namespace login
