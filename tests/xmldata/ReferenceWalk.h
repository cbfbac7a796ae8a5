// Tables as texts and the walk over a list of references between them: each
// reference names a column of one table whose values must name rows of
// another, and the walk reports every value that names none, with the file,
// the row and the value.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace xmldata::test {

// One table as the walk reads it: named columns, each row's values as texts
// (numbers as the readers cut them: integral reals without a fraction).
struct TextTable {
    std::string file;  // where the rows come from, named in every failure
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;

    // The column's position, or -1.
    int columnOf(std::string_view name) const;
    // The row's key for a failure message: its `id`, else its position.
    std::string rowName(std::size_t row) const;
};
using TextTables = std::map<std::string, TextTable, std::less<>>;

// A number as the walk writes it: integral values without a fraction.
std::string numberText(double value);

// How the values of a reference are read from one field.
enum class Read {
    Value,        // the field itself
    JsonArray,    // each entry of a JSON array
    JsonKeys,     // each member name of a JSON object
    FirstKey,     // the first member name of a JSON object
    TenStages,    // a map id m: the stages m x 1000 + 1 to m x 1000 + 10
    MapOfStage,   // a stage id s: its map int(s / 1000)
    LevelsBelow,  // a level cap n: the levels 1 to n - 1
    Predecessor,  // every row but the first in file order: its id - 1 (ids run without gaps)
};

struct Reference {
    // Where the values come from: a column of a table (and more columns of
    // the same kind, such as the fifteen monster slots), or the fixed values.
    std::string table;
    std::string column;
    std::vector<std::string> moreColumns;
    Read read = Read::Value;
    std::vector<std::string> fixed;
    // Only the rows whose `whereColumn` holds `whereValue`; with `required`
    // such a row must exist (a constant the readers use without a test).
    std::string whereColumn;
    std::string whereValue;
    bool required = false;
    // Values of 0 or less, and the empty text, name nothing.
    bool zeroIsNone = true;

    // What they name: the rows of `target` whose `targetColumn` holds the
    // value, or, with `kindColumn`, the table of the reward kind in that
    // column (read like `column`, entry by entry).
    std::string target;
    std::string targetColumn = "id";
    std::string kindColumn;
    // The named row must also hold one of these in `tagColumn`; with no
    // tags listed it must hold the value itself there (a base card names
    // itself as its base card).
    std::string tagColumn;
    std::vector<std::string> tags;
    // A JSON list paired with `column` entry by entry: of the same length.
    std::string pairedColumn;
    // The values must name no row: the first step after a guide's last.
    bool absent = false;
};

// The table a reward kind names: "item", "card" (kapai), "pet", "skill",
// "equip", "chongzhi" (chongzhilibao); empty for the kinds without an id
// (cash, money, shengwang, yongqi, tili). Nothing for an unknown kind.
const std::string* kindTable(std::string_view kind);

// Every value of the references that names no row, one line each:
// "<file> <table>#<row> <column> = <value>: <what it should name>". A
// reference whose table or column does not exist, or that finds no value at
// all, is reported as well, so the list cannot silently check nothing.
std::vector<std::string> danglingReferences(const TextTables& tables,
                                            const std::vector<Reference>& references);

}  // namespace xmldata::test
