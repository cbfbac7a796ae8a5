/*
 * Checks that the values held in one table of texts name rows that exist in another, and returns a
 * line of text for each problem. The references run in list order through one Walk: for each row
 * that passes the filter, a field is expanded into zero or more texts, and each text is then
 * looked up by a linear scan of the target table. A running count of lookups and a broken flag are
 * shared by these steps, so that a reference that tested nothing is reported, but not twice. Cells
 * are matched as text, so "5" and "5.0" are different names.
 */
#include "ReferenceWalk.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "runtime/JsonValue.h"
#include "xmldata/FieldValue.h"

namespace xmldata::test {

// The match is exact and the first of two equal names wins. The result is signed, so callers test
// for -1 before they cast it to an index.
int TextTable::columnOf(std::string_view name) const {
    auto it = std::find(columns.begin(), columns.end(), name);
    return it == columns.end() ? -1 : static_cast<int>(it - columns.begin());
}

// `row` must be below rows.size(), and that row must reach as far as the id column, since the
// indexing has no bounds check. Without an id column, the first row is named "[0]".
std::string TextTable::rowName(std::size_t row) const {
    int id = columnOf("id");
    return id >= 0 ? rows[row][static_cast<std::size_t>(id)] : "[" + std::to_string(row) + "]";
}

// There are three outcomes to tell apart: "card" gives a pointer to "kapai", "cash" a pointer to
// an empty text, and a kind not listed gives null. The map is static, so the pointers stay valid
// after the call.
const std::string* kindTable(std::string_view kind) {
    static const std::map<std::string, std::string, std::less<>> tables = {
        {"item", "item"},   {"card", "kapai"},  {"pet", "pet"},
        {"skill", "skill"}, {"equip", "equip"}, {"chongzhi", "chongzhilibao"},
        {"cash", ""},       {"money", ""},      {"shengwang", ""},
        {"yongqi", ""},     {"tili", ""}};
    auto it = tables.find(kind);
    return it == tables.end() ? nullptr : &it->second;
}

std::string numberText(double value) {
    // The bound of 1e15 keeps the cast within long long and in the range where a double holds
    // whole numbers exactly: 1500.0 becomes "1500".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    // Fractions, NaN, infinities and very large values get the stream's default six significant
    // digits, so 0.25 gives "0.25" but 1234567.5 gives "1.23457e+06".
    std::ostringstream out;
    out << value;
    return out.str();
}

namespace {

// Strings lose their quotes and numbers go through numberText, so the entries 1001 and "1001" both
// become the text 1001 and match the same cell.
std::string jsonText(const rt::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return numberText(value.get<double>());
    return rt::dumpJson(value);
}

// How a failure names a value that a way of reading derived from a field.
const char* derivedAs(Read read) {
    switch (read) {
        case Read::Value:
            return "";
        case Read::JsonArray:
            return "entry";
        case Read::JsonKeys:
        case Read::FirstKey:
            return "key";
        case Read::TenStages:
            return "stage";
        case Read::MapOfStage:
            return "map";
        case Read::LevelsBelow:
            return "level";
        case Read::Predecessor:
            return "previous id";
    }
    return "";
}

// A text for which toNumber gives NaN still counts as a name and is looked up; only the empty text
// and numbers of 0 or less are passed over.
bool namesNothing(const std::string& value) {
    if (value.empty()) return true;
    double number = toNumber(value);
    return !std::isnan(number) && number <= 0;
}

// The values one field holds under a way of reading; nothing when the text
// does not have the form (reported by the caller).
std::optional<std::vector<std::string>> valuesOf(const std::string& text, Read read) {
    std::vector<std::string> out;
    switch (read) {
        case Read::Value:
        case Read::Predecessor:
            out.push_back(text);
            return out;
        case Read::JsonArray:
        case Read::JsonKeys:
        case Read::FirstKey: {
            auto parsed = rt::parseJson(text);
            // Null means malformed, while an empty array or object is well formed and gives an
            // empty list. The caller reports only the first.
            if (!parsed) return std::nullopt;
            const rt::Json& json = *parsed.value;
            if (read == Read::JsonArray) {
                if (!json.is_array()) return std::nullopt;
                for (const auto& entry : json) out.push_back(jsonText(entry));
            } else {
                if (!json.is_object()) return std::nullopt;
                for (const auto& [name, value] : json.items()) {
                    out.push_back(name);
                    if (read == Read::FirstKey) break;
                }
            }
            return out;
        }
        // Map 3 gives the stages 3001 to 3010.
        case Read::TenStages: {
            int map = intField(text);
            for (int n = 1; n <= 10; ++n) out.push_back(std::to_string(map * 1000 + n));
            return out;
        }
        // Integer division drops the stage's number within its map: 3007 gives 3.
        case Read::MapOfStage:
            out.push_back(std::to_string(intField(text) / 1000));
            return out;
        // A cap of 4 gives 1, 2 and 3; a cap of 1 or less gives no values.
        case Read::LevelsBelow:
            for (int level = 1; level < intField(text); ++level) out.push_back(std::to_string(level));
            return out;
    }
    return std::nullopt;
}

// Keeps references to the tables and to the list of messages, so both must outlive it.
class Walk {
public:
    Walk(const TextTables& tables, std::vector<std::string>& out) : tables_(tables), out_(out) {}

    void run(const Reference& ref) {
        std::string label = ref.table.empty() ? "required rows" : ref.table + "." + ref.column;
        if (!ref.whereValue.empty()) label += " (" + ref.whereColumn + " " + ref.whereValue + ")";
        // values_ is never reset between references, so the count at the start is kept to tell
        // whether this one looked up anything.
        const std::size_t before = values_;
        // An empty table name selects the fixed values. They are passed with an empty kind, which
        // is not a known kind, so such a reference must leave kindColumn empty.
        if (ref.table.empty()) {
            for (const auto& value : ref.fixed)
                check(ref, "required row of " + ref.target + " = ", value, "");
        } else {
            walkTable(ref, label);
        }
        // Also reached when the rows exist but each value was passed over as naming nothing, such
        // as a column holding only "0".
        if (values_ == before && !broken_)
            out_.push_back(label + " -> " + ref.target + ": no value in the data");
        broken_ = false;
    }

private:
    void walkTable(const Reference& ref, const std::string& label) {
        auto source = tables_.find(ref.table);
        if (source == tables_.end()) return fail(label + ": no table " + ref.table);
        std::vector<std::string> columns = {ref.column};
        columns.insert(columns.end(), ref.moreColumns.begin(), ref.moreColumns.end());
        // A column that fails does not stop the ones after it.
        for (const std::string& column : columns) walkColumn(ref, label, source->second, column);
    }

    void walkColumn(const Reference& ref, const std::string& label, const TextTable& table,
                    const std::string& columnName) {
        int column = table.columnOf(columnName);
        if (column < 0) return fail(label + ": " + table.file + " has no column " + columnName);
        // Here -1 comes to mean that the reference sets no such column. A column that is set but
        // not found must therefore fail at once, or the filter would be silently dropped in the
        // loop below.
        int where = ref.whereColumn.empty() ? -1 : table.columnOf(ref.whereColumn);
        if (!ref.whereColumn.empty() && where < 0) return fail(label + ": no column " + ref.whereColumn);
        int kind = ref.kindColumn.empty() ? -1 : table.columnOf(ref.kindColumn);
        if (!ref.kindColumn.empty() && kind < 0) return fail(label + ": no column " + ref.kindColumn);
        int paired = ref.pairedColumn.empty() ? -1 : table.columnOf(ref.pairedColumn);
        if (!ref.pairedColumn.empty() && paired < 0) return fail(label + ": no column " + ref.pairedColumn);

        bool matched = false;
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const auto& row = table.rows[r];
            if (where >= 0 && row[static_cast<std::size_t>(where)] != ref.whereValue) continue;
            matched = true;
            // r is the position in the whole table, not among the filtered rows. The row has
            // already counted as matched, so it still satisfies `required`.
            if (ref.read == Read::Predecessor && r == 0) continue;
            const std::string& text = row[static_cast<std::size_t>(column)];
            const std::string at = table.file + " " + ref.table + "#" + table.rowName(r) + " " + columnName;
            const std::string named =
                ref.read == Read::Value ? at + " = " : at + "'s " + derivedAs(ref.read) + " ";
            if (ref.read == Read::Predecessor) {
                // A row with id 5 asks for a row "4", which fails where the ids have a gap.
                check(ref, named, std::to_string(intField(text) - 1), "");
                continue;
            }
            auto values = valuesOf(text, ref.read);
            if (!values) {
                out_.push_back(at + " = " + text + ": not of the form the readers take");
                continue;
            }
            std::vector<std::string> kinds;
            if (kind >= 0) {
                // With a JSON array of ids the kinds are an array too; with any other way of
                // reading the kind field is one value, so the field must also yield exactly one
                // id.
                auto read = valuesOf(row[static_cast<std::size_t>(kind)],
                                     ref.read == Read::JsonArray ? ref.read : Read::Value);
                // A kinds text that does not parse becomes an empty list and shows up as a
                // difference in count. The row is then skipped, because its ids cannot be matched
                // to kinds: [1001] beside ["item","pet"] gives "1 ids but 2 kinds".
                kinds = read.value_or(std::vector<std::string>{});
                if (kinds.size() != values->size()) {
                    out_.push_back(at + ": " + std::to_string(values->size()) + " ids but " +
                                   std::to_string(kinds.size()) + " kinds in " + ref.kindColumn);
                    continue;
                }
            }
            if (paired >= 0) {
                // Only the lengths are compared. A mismatch is reported, and the row's own values
                // are still looked up afterwards.
                auto counts = valuesOf(row[static_cast<std::size_t>(paired)], Read::JsonArray);
                if (!counts || counts->size() != values->size())
                    out_.push_back(at + ": " + std::to_string(values->size()) + " entries but " +
                                   ref.pairedColumn + " = " + row[static_cast<std::size_t>(paired)]);
            }
            for (std::size_t i = 0; i < values->size(); ++i)
                check(ref, named, (*values)[i], kind >= 0 ? kinds[i] : std::string());
        }
        if (ref.required && !matched) fail(label + ": " + table.file + " has no such row");
    }

    // `at` names the value's place and ends where the value follows.
    void check(const Reference& ref, const std::string& at, const std::string& value,
               const std::string& kind) {
        // This comes before the count, so a skipped value does not stop run() from reporting that
        // there was no value.
        if (ref.zeroIsNone && namesNothing(value)) return;
        ++values_;
        std::string target = ref.target;
        if (!ref.kindColumn.empty()) {
            const std::string* table = kindTable(kind);
            if (!table) return out_.push_back(at + value + ": unknown kind '" + kind + "'");
            // Kinds such as cash have no table to look in, yet they count as a value seen.
            if (table->empty()) return;
            target = *table;
        }
        auto it = tables_.find(target);
        if (it == tables_.end()) return out_.push_back(at + value + ": no table " + target);
        const TextTable& table = it->second;
        int column = table.columnOf(ref.targetColumn);
        int tag = ref.tagColumn.empty() ? -1 : table.columnOf(ref.tagColumn);
        bool found = false;
        if (column >= 0) {
            for (const auto& row : table.rows) {
                if (row[static_cast<std::size_t>(column)] != value) continue;
                // A row with the right value but the wrong tag does not end the search, since a
                // later row may hold the same value with a fitting tag.
                if (tag >= 0) {
                    const std::string& held = row[static_cast<std::size_t>(tag)];
                    bool fits = ref.tags.empty()
                                    ? held == value
                                    : std::find(ref.tags.begin(), ref.tags.end(), held) != ref.tags.end();
                    if (!fits) continue;
                }
                found = true;
                break;
            }
        }
        // Nothing is reported when a row was found and wanted, or not found and meant to be
        // absent.
        if (found == !ref.absent) return;
        std::string wanted = table.file + " row with " + ref.targetColumn + " " + value;
        if (!ref.tagColumn.empty()) {
            wanted += " and " + ref.tagColumn + " ";
            if (ref.tags.empty()) wanted += value;
            for (std::size_t i = 0; i < ref.tags.size(); ++i) wanted += (i ? "/" : "") + ref.tags[i];
        }
        out_.push_back(at + value + (ref.absent ? ": must not name a " : ": names no ") + wanted);
    }

    // For faults in the reference itself rather than in one value. The flag keeps run() from
    // adding a "no value" line for the same cause.
    void fail(const std::string& message) {
        out_.push_back(message);
        broken_ = true;
    }

    const TextTables& tables_;
    std::vector<std::string>& out_;
    std::size_t values_ = 0;
    bool broken_ = false;
};

}  // namespace

std::vector<std::string> danglingReferences(const TextTables& tables,
                                            const std::vector<Reference>& references) {
    std::vector<std::string> out;
    Walk walk(tables, out);
    for (const auto& ref : references) walk.run(ref);
    return out;
}

}  // namespace xmldata::test
