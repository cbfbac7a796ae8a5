#include "util/SwitchManager.h"

#include <gtest/gtest.h>

#include "../global/FixtureTables.h"

namespace {

using util::SwitchManager;

class SwitchManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        SwitchManager::reset();
        global::TableReader::install(nullptr);
    }
};

TEST_F(SwitchManagerTest, TableRowsOverrideDefaultsOnce) {
    auto tables = fixture::Tables::install();
    tables->switches = {{1, "Switch_Share", 2},       // any status but 0 is on
                        {2, "Switch_Yuanbaoshu", 0},  // a default-on switch turned off
                        {3, "Switch_Gonghui", 1},
                        {4, "Switch_Gonghui", 0},   // the later row wins
                        {5, "Switch_Unknown", 1}};  // not a switch: ignored
    SwitchManager& s = SwitchManager::getInstance();
    EXPECT_TRUE(s.Switch_Share);
    EXPECT_FALSE(s.Switch_Yuanbaoshu);
    EXPECT_FALSE(s.Switch_Gonghui);
    EXPECT_TRUE(s.Switch_Xiaohuoban);  // no row: stays on
    EXPECT_FALSE(s.Switch_VIP_Icon);
    tables->switches = {{1, "Switch_VIP_Icon", 1}};
    EXPECT_FALSE(SwitchManager::getInstance().Switch_VIP_Icon);  // the table is read once
    EXPECT_EQ(&SwitchManager::getInstance(), &s);
}

TEST_F(SwitchManagerTest, BeforeTheTablesEverySwitchKeepsItsDefault) {
    SwitchManager& s = SwitchManager::getInstance();
    EXPECT_TRUE(s.Switch_Xiaohuoban);
    EXPECT_TRUE(s.Switch_Yuanbaoshu);
    EXPECT_FALSE(s.Switch_Xinshouyindao);
    EXPECT_FALSE(s.Switch_TietuGonggao);
}

}  // namespace
