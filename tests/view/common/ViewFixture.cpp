/*
 * Builds and clears the surroundings that the shared view tests run in. Setup empties the shared
 * managers, fills small in-memory tables, and then installs the table reader, the stage and the
 * common hooks. After that it puts recorders on the stage and on the feature links, which write
 * into the fixture's own members for the tests to read. Teardown undoes the shared parts first and
 * leaves the base fixture for last.
 */
#include "ViewFixture.h"

#include <memory>
#include <utility>

#include "core/QorEvent.h"
#include "global/GlobalRef.h"
#include "global/LevelGuideManager.h"
#include "global/TableReader.h"
#include "net/S2CHanlder.h"
#include "runtime/Stage.h"
#include "view/common/FeatureLinks.h"
#include "view/common/Registration.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XMLDataTableReader.h"

namespace {

using Row = xmldata::test::Row;
using xmldata::test::FixtureTable;

// Every attribute is given as text, numbers and JSON included, and the second argument names the
// table that the rows go to.
void loadTables() {
    using xmldata::XMLDataManager;
    // Card 102 leaves out the four "_up" attributes that card 101 has, so the table also covers a
    // row with absent columns.
    XMLDataManager::parseXml(FixtureTable{{{"id", "101"},
                                           {"name", "貂蝉"},
                                           {"kapai", "kapai_101"},
                                           {"kapai_touxiang", "touxiang_101"},
                                           {"kapai_touxiangkuang", "kuang_3"},
                                           {"kapai_dikuang", "dikuang_3"},
                                           {"fight_dikuang", "fight_3"},
                                           {"hp", "400"},
                                           {"atk", "100"},
                                           {"def", "80"},
                                           {"speed", "60"},
                                           {"hp_up", "40"},
                                           {"atk_up", "10"},
                                           {"def_up", "8"},
                                           {"speed_up", "3"},
                                           {"star", "3"},
                                           {"lv_init", "1"}},
                                          {{"id", "102"},
                                           {"name", "小乔"},
                                           {"kapai", "kapai_102"},
                                           {"kapai_touxiang", "touxiang_102"},
                                           {"kapai_touxiangkuang", "kuang_4"},
                                           {"kapai_dikuang", "dikuang_4"},
                                           {"fight_dikuang", "fight_4"},
                                           {"hp", "500"},
                                           {"atk", "120"},
                                           {"def", "90"},
                                           {"speed", "70"},
                                           {"star", "4"},
                                           {"lv_init", "5"}}},
                             "kapai");
    XMLDataManager::parseXml(
        FixtureTable{
            {{"id", "1001"},
             {"name", "经验丹"},
             {"icon", "item_1001"},
             {"star", "2"},
             {"tag", "exp"},
             {"effect", "{\"exp\":500}"}},
            {{"id", "1002"}, {"name", "体力药水"}, {"icon", "item_1002"}, {"star", "3"}, {"tag", "tili"}},
            {{"id", "3001"},
             {"name", "貂蝉碎片"},
             {"icon", "item_3001"},
             {"star", "3"},
             {"tag", "card_suipian"},
             {"effect", "{\"102\":30}"}}},
        "item");
    // The ids skip 2, so an id is not a position: id 3 is the third row, at index 2.
    XMLDataManager::parseXml(FixtureTable{{{"id", "0"}, {"desc", "无"}, {"image", "wuxing_0"}},
                                          {{"id", "1"}, {"desc", "金"}, {"image", "wuxing_1"}},
                                          {{"id", "3"}, {"desc", "水"}, {"image", "wuxing_3"}}},
                             "wuxing");
    XMLDataManager::parseXml(
        FixtureTable{{{"id", "11"}, {"name", "赤兔"}, {"icon", "pet_11"}, {"star", "4"}}}, "pet");
    XMLDataManager::parseXml(
        FixtureTable{{{"id", "21"}, {"name", "火球"}, {"icon", "skill_21"}, {"star", "3"}}}, "skill");
    XMLDataManager::parseXml(
        FixtureTable{{{"id", "31"}, {"name", "青龙刀"}, {"icon", "equip_31"}, {"star", "5"}}}, "equip");
    // The pack's item 1001, card 101 and mount 11 all have rows in the tables above. The mixed
    // "bonus_" and "bouns_" spellings are the same as the field names of RewardsPackData.
    XMLDataManager::parseXml(FixtureTable{{{"id", "41"},
                                           {"name", "首充礼包"},
                                           {"image", "libao_41"},
                                           {"bonus_money", "500"},
                                           {"bouns_cash", "60"},
                                           {"bouns_item_id", "1001"},
                                           {"bouns_item_num", "3"},
                                           {"bouns_kapai_id", "101"},
                                           {"bouns_pet_id", "11"}}},
                             "chongzhilibao");
    // This table is keyed by words, not numbers. The cash and money texts come from the header's
    // constants, so a test can compare against the same values.
    XMLDataManager::parseXml(FixtureTable{{{"id", "cash"}, {"value", kCashText}},
                                          {{"id", "money"}, {"value", kMoneyText}},
                                          {{"id", "通关提示"}, {"value", "恭喜通关，新的地图已开启"}}},
                             "language");
}

}  // namespace

// The base setup runs first because the stage is taken from the runtime further down. The table
// reset has to come before loadTables(), or it would wipe the rows just loaded.
void ViewTest::SetUp() {
    UiTest::SetUp();
    xmldata::XMLDataManager::reset();
    net::S2CHanlder::resetInstance();
    global::LevelGuideManager::reset();
    loadTables();
    xmldata::XMLDataTableReader::install();
    global::GlobalRef::setStage(runtime->stage());
    view::installCommonHooks();
    // The pointer form of any_cast gives null on another payload type instead of throwing, so a
    // click without a std::string name is passed over.
    runtime->stage().addEventListener(core::QorEvent::BUTTON_CLICK, [this](rt::Event& e) {
        if (const auto* name = std::any_cast<std::string>(&e.data)) stageClicks.push_back(*name);
    });
    // The handlers capture this fixture but sit in a shared instance that outlives it, which is
    // why TearDown() resets the links.
    view::FeatureLinks& l = view::FeatureLinks::instance();
    // any_cast matches the exact type only: a shared pointer to a const card row with id 101
    // records "details 101", and anything else, even a pointer to a non-const row, records
    // "details owned".
    l.openCardDetails = [this](const std::any& card) {
        if (const auto* row = std::any_cast<std::shared_ptr<const xmldata::Node_kapai>>(&card))
            links.push_back("details " + std::to_string((*row)->id));
        else
            links.push_back("details owned");
    };
    l.levelUpWindowOpen = [this] { return levelUpOpen; };
    // Opening also sets the flag that levelUpWindowOpen reports, so a caller that asks again
    // afterwards finds the window open. A test may set levelUpOpen beforehand to start from that
    // state.
    l.openLevelUpWindow = [this] {
        links.push_back("open levelup");
        levelUpOpen = true;
    };
    l.refreshLevelUpWindow = [this] { links.push_back("refresh levelup"); };
    l.encounterSceneGotoNewMap = [this] { links.push_back("goto new map"); };
}

// The links go first because they point into this fixture. Passing nullptr takes out the installed
// click dispatcher and table reader, so neither carries over into the next test.
void ViewTest::TearDown() {
    view::FeatureLinks::reset();
    global::LevelGuideManager::installClickDispatcher(nullptr);
    global::LevelGuideManager::reset();
    net::S2CHanlder::resetInstance();
    global::TableReader::install(nullptr);
    xmldata::XMLDataManager::reset();
    UiTest::TearDown();
}
