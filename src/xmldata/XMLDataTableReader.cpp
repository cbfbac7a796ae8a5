/*
 * Answers the lower layers' questions from the registry's current tables, copying values out so
 * that callers hold no rows.
 */
#include "xmldata/XMLDataTableReader.h"

#include <memory>

#include "core/Music.h"
#include "xmldata/XMLDataManager.h"

namespace xmldata {

std::optional<std::string> XMLDataTableReader::getLanguageById(std::string_view key) const {
    // The shared pointer keeps the row alive while its value is copied; an unknown key gives no
    // value, not an empty text.
    if (auto row = XMLDataManager::getLanguageById(std::string(key))) return row->value;
    return std::nullopt;
}

std::vector<global::SwitchRow> XMLDataTableReader::switchRows() const {
    std::vector<global::SwitchRow> rows;
    for (const auto& row : *XMLDataManager::Node_gongneng_kaiguanArray)
        rows.push_back({row->id, row->name, row->status});
    return rows;
}

std::optional<double> XMLDataTableReader::constValue(std::string_view key) const {
    if (auto row = XMLDataManager::getConstById(std::string(key))) return row->value;
    return std::nullopt;
}

void XMLDataTableReader::install() {
    global::TableReader::install(std::make_shared<XMLDataTableReader>());
    // The callback reads Node_soundArray when it is called, not now, so it can be installed before
    // any table is parsed.
    core::Music::installSoundTable([] {
        std::vector<core::SoundRow> rows;
        for (const auto& row : *XMLDataManager::Node_soundArray) rows.push_back({row->name, row->sound});
        return rows;
    });
}

}  // namespace xmldata
