/*
 * Holds the whole store in memory as an ordered list and writes all of it back at a change. The
 * constructor settles the file first, then clears leftovers and parses the contents; without a
 * usable name and folder file_ stays empty and the store lives in memory. set(), remove() and
 * clear() alter entries_ before they touch the file, so a failed write returns false but the
 * change still shows in get() and keys().
 */
#include "runtime/StorageStore.h"

#include <algorithm>

#include "runtime/AppFolders.h"
#include "runtime/JsonValue.h"
#include "runtime/StorageFile.h"

namespace rt {

namespace {

// dump() throws on text that is not UTF-8, so the JSON library itself judges what can be stored.
bool validUtf8(const std::string& text) {
    try {
        (void)Json(text).dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

}  // namespace

StorageStore::StorageStore(std::string name) : name_(std::move(name)) {
    if (!AppFolders::isSafeName(name_) || name_.find('/') != std::string::npos) {
        StorageFile::problems().dispatch(name_, "not a store name; kept in memory only");
        return;
    }
    file_ = AppFolders::instance().resolve(AppFolder::Storage, name_);
    std::error_code ec;
    if (!file_ || !std::filesystem::is_directory(file_->parent_path(), ec)) {
        StorageFile::problems().dispatch(name_, "no storage folder; kept in memory only");
        // An empty file_ is what marks a memory-only store; flush(), clear() and isPersistent()
        // test it.
        file_.reset();
        return;
    }
    StorageFile::removeLeftovers(*file_);
    auto contents = StorageFile::read(*file_);
    if (!contents) return;  // no store yet
    std::string error;
    if (auto entries = parse(*contents, &error))
        entries_ = std::move(*entries);
    else
        StorageFile::problems().dispatch(name_, "corrupt store read as empty: " + error);
}

std::vector<std::string> StorageStore::keys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [key, text] : entries_) out.push_back(key);
    return out;
}

std::optional<std::string> StorageStore::get(std::string_view key) const {
    for (const auto& [k, text] : entries_)
        if (k == key) return text;
    return std::nullopt;
}

bool StorageStore::set(const std::string& key, std::string text) {
    // Checked before anything changes, because the entries share one file and a bad text would
    // affect the writing of them all.
    if (!validUtf8(key) || !validUtf8(text)) {
        StorageFile::problems().dispatch(name_, "refused a key or text that is not UTF-8");
        return false;
    }
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
    // An existing key is replaced in place and keeps its position, so keys() does not reorder on
    // updates.
    if (it != entries_.end())
        it->second = std::move(text);
    else
        entries_.emplace_back(key, std::move(text));
    return flush();
}

bool StorageStore::remove(std::string_view key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
    if (it == entries_.end()) return true;
    entries_.erase(it);
    return flush();
}

bool StorageStore::clear() {
    entries_.clear();
    // The entries are gone from memory by now, yet a memory-only store answers false, as no file
    // was changed.
    if (!file_) return false;
    std::error_code ec;
    if (!std::filesystem::exists(*file_, ec)) return true;
    return StorageFile::remove(*file_);
}

bool StorageStore::flush() {
    if (!file_) return false;
    return StorageFile::writeAtomically(*file_, serialize(entries_), 0600);
}

// All or nothing: {"a":"1","b":2} gives no entries, not just the one for a.
std::optional<StorageStore::Entries> StorageStore::parse(std::string_view contents, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<Entries> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    JsonParseResult parsed = parseJson(contents);
    if (!parsed) return fail(parsed.error);
    if (!parsed.value->is_object()) return fail("not an object");
    Entries entries;
    for (const auto& [key, value] : parsed.value->items()) {
        if (!value.is_string()) return fail("value of a key is not a text");
        entries.emplace_back(key, value.get<std::string>());
    }
    return entries;
}

std::string StorageStore::serialize(const Entries& entries) {
    Json object = Json::object();
    // If a key occurs twice in the list, its last text wins.
    for (const auto& [key, text] : entries) object[key] = text;
    return dumpJson(object);
}

}  // namespace rt
