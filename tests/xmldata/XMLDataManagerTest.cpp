/*
 * Feeds small documents to the static table manager under a table name and checks what its row
 * lists, id indexes and lookups hold afterwards. Parsing fills a list in document order and an
 * index by id, and adds the table's name to nameArray. The manager's state is shared by the whole
 * process, so the fixture resets it around each test. Much of the code is about lifetime: what a
 * reader who holds a list, index or row sees after a later parse or reset.
 */
#include "xmldata/XMLDataManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "FixtureTable.h"

using xmldata::XMLDataManager;
using xmldata::test::FixtureTable;

namespace {

// Resetting before as well as after means a test depends neither on what ran earlier nor on
// leaving tables behind for the next one.
class XMLDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override { XMLDataManager::reset(); }
    void TearDown() override { XMLDataManager::reset(); }
};

TEST_F(XMLDataManagerTest, ParsesRowsInOrderAndConvertsFields) {
    // The three rows cover the conversions of a number column: "1.5" is read, "abc" becomes NaN,
    // and a missing attribute becomes 0. An attribute with no matching field is ignored.
    XMLDataManager::parseXml(FixtureTable{{{"id", "a"}, {"value", "1.5"}, {"desc", "x"}, {"unknown", "?"}},
                                          {{"id", "b"}, {"value", "abc"}},
                                          {{"id", "c"}}},
                             "const");
    const auto& rows = *XMLDataManager::Node_constArray;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->id, "a");
    EXPECT_DOUBLE_EQ(rows[0]->value, 1.5);
    EXPECT_TRUE(std::isnan(rows[1]->value));
    EXPECT_EQ(rows[2]->value, 0.0);
    EXPECT_EQ(rows[2]->desc, "");
    // Pointers are compared here, so the index must refer to the very row in the list and not to
    // an equal copy.
    EXPECT_EQ(XMLDataManager::getConstById("b"), rows[1]);
    EXPECT_EQ(XMLDataManager::getConstById("zz"), nullptr);
    EXPECT_EQ(XMLDataManager::nameArray, std::vector<std::string>{"const"});
}

TEST_F(XMLDataManagerTest, DuplicateIdsKeepBothRowsAndIndexTheLater) {
    XMLDataManager::parseXml(
        FixtureTable{{{"id", "k"}, {"value", "first"}}, {{"id", "k"}, {"value", "second"}}}, "language");
    ASSERT_EQ(XMLDataManager::Node_languageArray->size(), 2u);
    EXPECT_EQ(XMLDataManager::getLanguageById("k")->value, "second");
    // A lookup by tag finds the first matching row, even when the tag is the id, so it can
    // disagree with the lookup by id.
    EXPECT_EQ(XMLDataManager::getLanguageByTag("id", "k")->value, "first");
}

TEST_F(XMLDataManagerTest, LookupByTagComparesLoosely) {
    XMLDataManager::parseXml(FixtureTable{{{"id", "n"}, {"value", "7"}, {"desc", "7"}},
                                          {{"id", "m"}, {"value", "nope"}, {"desc", "x"}}},
                             "const");
    EXPECT_EQ(XMLDataManager::getConstByTag("value", 7)->id, "n");    // number field, number value
    EXPECT_EQ(XMLDataManager::getConstByTag("value", "7")->id, "n");  // number field, text value
    EXPECT_EQ(XMLDataManager::getConstByTag("desc", 7)->id, "n");     // text field, number value
    // Row m's value is NaN after conversion and still does not match, because NaN equals nothing,
    // itself included.
    EXPECT_EQ(XMLDataManager::getConstByTag("value", std::nan("")), nullptr);
    EXPECT_EQ(XMLDataManager::getConstByTag("nosuchfield", 7), nullptr);
    EXPECT_EQ(XMLDataManager::getLanguageByTag("id", "n"), nullptr);  // empty table
}

TEST_F(XMLDataManagerTest, UnknownTableNameChangesNothing) {
    XMLDataManager::parseXml(FixtureTable{{{"id", "a"}}}, "no_such_table");
    EXPECT_TRUE(XMLDataManager::nameArray.empty());
    EXPECT_FALSE(XMLDataManager::hasTable("no_such_table"));
}

TEST_F(XMLDataManagerTest, DocumentWithoutRowsEmptiesTableAndIsRemembered) {
    XMLDataManager::parseXml(FixtureTable{{{"id", "a"}}}, "language");
    // The second parse replaces the rows instead of adding to them, and the name is still recorded
    // only once.
    XMLDataManager::parseXml(FixtureTable{}, "language");
    EXPECT_TRUE(XMLDataManager::Node_languageArray->empty());
    EXPECT_EQ(XMLDataManager::getLanguageById("a"), nullptr);
    EXPECT_EQ(XMLDataManager::nameArray, std::vector<std::string>{"language"});
}

TEST_F(XMLDataManagerTest, HeldListsAcrossReparseAndReset) {
    XMLDataManager::parseXml(FixtureTable{{{"id", "a"}}}, "language");
    // Copies the shared pointer, not the rows, so what happens to this list later is visible
    // through it.
    auto beforeReparse = XMLDataManager::Node_languageArray;
    XMLDataManager::parseXml(FixtureTable{{{"id", "b"}}, {{"id", "c"}}}, "language");
    // A second parse installs a new list: the held one keeps the first rows.
    ASSERT_EQ(beforeReparse->size(), 1u);
    EXPECT_EQ((*beforeReparse)[0]->id, "a");

    auto beforeReset = XMLDataManager::Node_languageArray;
    // Reset empties the current list in place, so a holder sees it become empty, unlike a new
    // parse, which leaves the old list alone.
    XMLDataManager::reset();
    EXPECT_TRUE(beforeReset->empty());
    EXPECT_TRUE(XMLDataManager::nameArray.empty());
    EXPECT_EQ(XMLDataManager::getLanguageById("b"), nullptr);
    XMLDataManager::parseXml(FixtureTable{{{"id", "d"}}}, "language");
    EXPECT_TRUE(beforeReset->empty());  // a list emptied by reset stays empty
    EXPECT_EQ(XMLDataManager::Node_languageArray->size(), 1u);

    XMLDataManager::reset();
    XMLDataManager::reset();  // twice is the same as once
    EXPECT_TRUE(XMLDataManager::Node_languageArray->empty());
}

// The rows of a table share one block: a row or an index held by a reader
// stays whole after the table is reset or parsed again.
TEST_F(XMLDataManagerTest, HeldRowsAndIndexesOutliveTheirTable) {
    // The long id does not fit inside the string object and needs storage of its own, so a key or
    // text left pointing at freed memory is more likely to show.
    XMLDataManager::parseXml(
        FixtureTable{{{"id", "an id longer than the small-string buffer"}, {"value", "1"}},
                     {{"id", "b"}, {"value", "2"}}},
        "language");
    auto row = XMLDataManager::getLanguageById("an id longer than the small-string buffer");
    // A held index behaves differently from a held list: after the reset it still has both
    // entries, while the manager's own lookup no longer finds "b".
    auto index = XMLDataManager::Node_languageDic;
    XMLDataManager::reset();
    XMLDataManager::parseXml(FixtureTable{{{"id", "c"}}}, "language");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->value, "1");
    ASSERT_EQ(index->size(), 2u);
    EXPECT_EQ(index->at("b")->value, "2");
    EXPECT_EQ(XMLDataManager::getLanguageById("b"), nullptr);
}

}  // namespace
