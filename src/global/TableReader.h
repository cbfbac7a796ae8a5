// The few data-table rows the globals read: language texts, the feature
// switch table and constants. The data-table registry installs its implementation at start-up.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace global {

// A row of the feature-switch table "gongneng_kaiguan".
struct SwitchRow {
    int id = 0;
    std::string name;
    int status = 0;
};

class TableReader {
public:
    virtual ~TableReader() = default;

    // The `value` of the language row whose `id` is the key; nothing when the
    // table has no such row (also before the tables are loaded).
    virtual std::optional<std::string> getLanguageById(std::string_view key) const = 0;

    // The rows of "gongneng_kaiguan" in table order; empty before the tables
    // are loaded.
    virtual std::vector<SwitchRow> switchRows() const = 0;

    // The `value` of the constant row of the key; nothing when there is none
    // (also before the tables are loaded).
    virtual std::optional<double> constValue(std::string_view key) const {
        static_cast<void>(key);
        return std::nullopt;
    }

    // The installed reader, or nullptr: without one every lookup finds nothing.
    static const TableReader* installed();
    static void install(std::shared_ptr<const TableReader> reader);

private:
    static std::shared_ptr<const TableReader>& slot();
};

}  // namespace global
