// The tower tests' small data tables: monsters, elements and floors.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace towertest {

using Row = std::vector<std::pair<std::string, std::string>>;

// Replaces the named table with these rows.
void loadRows(const std::string& table, std::vector<Row> rows);

// Elements 1 and 3; monsters 501 (element 1) and 502 (element 9, no row);
// floors 1 to 6: floor n names monster 501 or 502, floors 2 and 4 drop
// items (floor 4 two of them), floor 6 names no monster.
void loadTowerTables();

}  // namespace towertest
