// The few dev data tables the devserver reads itself (the rest of its rules
// mirror the tables in code): the rows of a table file, a constant, the
// tutorial's first step and the card of each first-card choice.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace devserver {

// One `node` row of a table: its attributes by name.
using DevRow = std::map<std::string, std::string>;

// The rows of the table file, in order; none when it cannot be read or parsed.
std::vector<DevRow> readDevRows(const std::filesystem::path& file);

// A row's attribute as a whole number; `fallback` when it is absent or not one.
std::int32_t rowNumber(const DevRow& row, const std::string& name, std::int32_t fallback = 0);

// The value of a constant of the constants table (const.xml's row of that
// id). A constant the table lacks, or one that is not a number, is a data
// error (std::runtime_error): a stand-in figure made up in its place would
// disagree with the one the client shows.
double devConstant(const std::filesystem::path& devdata, const std::string& id);

// The first step of the tutorial table (xinshouyindao.xml): the lowest id
// after its first row, the skip warning (id 0); 0 without one.
std::int32_t firstTutorialStep(const std::filesystem::path& devdata);
// The id of the tutorial table's last row; 0 without a step row.
std::int32_t lastTutorialStep(const std::filesystem::path& devdata);

// The card kind of each first-card choice (init.xml), by the choice's id.
std::map<std::int32_t, std::int32_t> firstCardKinds(const std::filesystem::path& devdata);

// The three fragment items of each skill kind (skill.xml's `suipian1` to
// `suipian3`), by kind id.
std::map<std::int32_t, std::array<std::int32_t, 3>> skillFragmentRows(const std::filesystem::path& devdata);

// One forge recipe (equipDazao.xml, its id the piece's kind): the three
// materials with the counts needed, and the copper price.
struct DazaoRecipeRow {
    struct Material {
        std::int32_t item = 0;
        std::int32_t num = 0;
    };
    std::array<Material, 3> materials;
    std::int32_t price = 0;
};
std::map<std::int32_t, DazaoRecipeRow> dazaoRecipeRows(const std::filesystem::path& devdata);

}  // namespace devserver
