/*
 * Reads the XML tables into rows of attribute text and builds the typed lookups on top of them.
 * Nothing is cached: each lookup parses its file again, so an edited table counts from the next
 * call. A file that cannot be read looks like an empty table, which gives 0 or an empty map,
 * except for a constant, where it ends in an exception.
 */
#include "devserver/DevData.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include <pugixml.hpp>

namespace devserver {

std::vector<DevRow> readDevRows(const std::filesystem::path& file) {
    pugi::xml_document document;
    if (!document.load_file(file.c_str())) return {};
    std::vector<DevRow> rows;
    for (const pugi::xml_node node : document.document_element().children("node")) {
        DevRow& row = rows.emplace_back();
        for (const pugi::xml_attribute attribute : node.attributes())
            row[attribute.name()] = attribute.value();
    }
    return rows;
}

std::int32_t rowNumber(const DevRow& row, const std::string& name, std::int32_t fallback) {
    const auto it = row.find(name);
    if (it == row.end()) return fallback;
    std::int32_t value = 0;
    const char* end = it->second.data() + it->second.size();
    const auto [last, error] = std::from_chars(it->second.data(), end, value);
    // The whole text must be the number: "12" gives 12, while "12x", " 12", "+12", empty text and
    // values beyond 32 bits give the fallback.
    return error == std::errc{} && last == end ? value : fallback;
}

double devConstant(const std::filesystem::path& devdata, const std::string& id) {
    for (const DevRow& row : readDevRows(devdata / "const.xml")) {
        const auto name = row.find("id");
        const auto value = row.find("value");
        // A matching row without a usable value does not end the search; a later row with the same
        // id can still supply it.
        if (name == row.end() || name->second != id || value == row.end()) continue;
        char* end = nullptr;
        const double number = std::strtod(value->second.c_str(), &end);
        // strtod stops at the first character it cannot use, so "0.5" passes and "0.5s" does not.
        // Empty text needs its own test, because there the stop position equals the end.
        if (!value->second.empty() && end == value->second.c_str() + value->second.size()) return number;
    }
    throw std::runtime_error("the dev data has no numeric constant " + id);
}

std::int32_t firstTutorialStep(const std::filesystem::path& devdata) {
    std::int32_t first = 0;
    // An unreadable id falls back to 0 and is skipped like the row with id 0. Ids 0, 30, 10 give
    // 10.
    for (const DevRow& row : readDevRows(devdata / "xinshouyindao.xml"))
        if (const std::int32_t id = rowNumber(row, "id"); id > 0)
            first = first == 0 ? id : std::min(first, id);
    return first;
}

std::int32_t lastTutorialStep(const std::filesystem::path& devdata) {
    std::int32_t last = 0;
    // Row order decides here, not size: ids 10, 30, 20 give 20.
    for (const DevRow& row : readDevRows(devdata / "xinshouyindao.xml"))
        if (const std::int32_t id = rowNumber(row, "id"); id > 0) last = id;
    return last;
}

std::map<std::int32_t, std::int32_t> firstCardKinds(const std::filesystem::path& devdata) {
    std::map<std::int32_t, std::int32_t> kinds;
    for (const DevRow& row : readDevRows(devdata / "init.xml"))
        if (const std::int32_t id = rowNumber(row, "id"), card = rowNumber(row, "card"); id > 0 && card > 0)
            kinds[id] = card;
    return kinds;
}

std::map<std::int32_t, std::array<std::int32_t, 3>> skillFragmentRows(const std::filesystem::path& devdata) {
    std::map<std::int32_t, std::array<std::int32_t, 3>> kinds;
    for (const DevRow& row : readDevRows(devdata / "skill.xml"))
        if (const std::int32_t id = rowNumber(row, "id"); id > 0)
            kinds[id] = {rowNumber(row, "suipian1"), rowNumber(row, "suipian2"), rowNumber(row, "suipian3")};
    return kinds;
}

std::map<std::int32_t, DazaoRecipeRow> dazaoRecipeRows(const std::filesystem::path& devdata) {
    std::map<std::int32_t, DazaoRecipeRow> recipes;
    for (const DevRow& row : readDevRows(devdata / "equipDazao.xml")) {
        const std::int32_t id = rowNumber(row, "id");
        if (id <= 0) continue;
        // A repeated id reuses its entry, so the later row overwrites the earlier one.
        DazaoRecipeRow& recipe = recipes[id];
        for (std::size_t i = 0; i < recipe.materials.size(); ++i) {
            // Columns count from 1: index 0 reads cailiao1 and cailiao1_num, and an absent column
            // gives 0.
            const std::string name = "cailiao" + std::to_string(i + 1);
            recipe.materials[i] = {rowNumber(row, name), rowNumber(row, name + "_num")};
        }
        recipe.price = rowNumber(row, "price");
    }
    return recipes;
}

}  // namespace devserver
