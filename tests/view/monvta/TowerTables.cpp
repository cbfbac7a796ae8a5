/*
 * Builds small tables out of string pairs and hands them to the data manager under the names the
 * windows look up. loadTowerTables sends each of its tables through loadRows, which tests can also
 * call on its own to add or replace a single table. Rows have to be loaded before the code that
 * reads them runs.
 */
#include "view/monvta/TowerTables.h"

#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"

namespace towertest {

namespace {

using Table = xmldata::test::FixtureTable;

// floor(2, "502", 200, 1001, 2) gives the name 第2层, 200 money and two of item 1001. Item slots
// left out are written as "0", so each row has the same columns.
Row floor(int id, const std::string& monster, int money, int item1 = 0, int num1 = 0, int item2 = 0,
          int num2 = 0) {
    return {{"id", std::to_string(id)},
            {"name", "第" + std::to_string(id) + "层"},
            {"reward_money", std::to_string(money)},
            {"drop_item1", std::to_string(item1)},
            {"drop_item1_num", std::to_string(num1)},
            {"drop_item2", std::to_string(item2)},
            {"drop_item2_num", std::to_string(num2)},
            {"monster_view", monster}};
}

}  // namespace

void loadRows(const std::string& table, std::vector<Row> rows) {
    xmldata::XMLDataManager::parseXml(Table(std::move(rows)), table);
}

void loadTowerTables() {
    loadRows("wuxing", {{{"id", "1"}, {"desc", "金"}, {"image", "wuxing_1"}},
                        {{"id", "3"}, {"desc", "水"}, {"image", "wuxing_3"}}});
    loadRows("monster", {{{"id", "501"},
                          {"name", "<b>小妖</b>"},
                          {"lv", "12"},
                          {"wuxing", "1"},
                          {"monster", "monster_1"},
                          {"fight_dikuang", "fight_dikuang_2"}},
                         {{"id", "502"},
                          {"name", "魔女"},
                          {"lv", "30"},
                          {"wuxing", "9"},
                          {"monster", "monster_2"},
                          {"fight_dikuang", "fight_dikuang_5"}}});
    loadRows("monvta", {floor(1, "501", 100), floor(2, "502", 200, 1001, 2), floor(3, "501", 300),
                        floor(4, "502", 400, 1001, 3, 1002, 1), floor(5, "501", 500), floor(6, "", 600)});
}

}  // namespace towertest
