#include "xmldata/XmlTableSource.h"

#include <gtest/gtest.h>

#include <utility>

#include "xmldata/XMLDataManager.h"

using xmldata::XMLDataManager;
using xmldata::XmlTableSource;

TEST(XmlTableSource, ReadsOnlyDirectNodeChildrenWithEntitiesResolved) {
    XmlTableSource doc(R"(<?xml version="1.0" encoding="utf-8"?>
<root name="ignored">
  <node id="a" value="x &amp; &lt;y&gt; 中文"><node id="nested"/></node>
  <other id="b" value="skipped"/>
  text is ignored
  <node id="c" value="z"/>
</root>)");
    ASSERT_TRUE(doc.ok());
    XMLDataManager::reset();
    XMLDataManager::parseXml(doc, "language");
    ASSERT_EQ(XMLDataManager::Node_languageArray->size(), 2u);
    EXPECT_EQ(XMLDataManager::getLanguageById("a")->value, "x & <y> 中文");
    EXPECT_EQ(XMLDataManager::getLanguageById("nested"), nullptr);
    EXPECT_EQ(XMLDataManager::getLanguageById("b"), nullptr);
    XMLDataManager::reset();
}

// Rows usually repeat one attribute order, which the reader relies on to find
// fields fast; rows that change the order or add attributes still fill the
// right fields.
TEST(XmlTableSource, RowsWithAttributesInAnyOrderFillTheirFields) {
    XMLDataManager::reset();
    XMLDataManager::parseXml(XmlTableSource(R"(<root>
  <node id="a" value="1"/>
  <node value="2" id="b"/>
  <node extra="x" id="c" value="3"/>
  <node id="d" value="4" extra="y"/>
  <node id="e"/>
  <node id="f" value="6"/>
</root>)"),
                             "language");
    ASSERT_EQ(XMLDataManager::Node_languageArray->size(), 6u);
    for (const auto& [id, value] :
         {std::pair{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", ""}, {"f", "6"}})
        EXPECT_EQ(XMLDataManager::getLanguageById(id)->value, value) << id;
    XMLDataManager::reset();
}

TEST(XmlTableSource, MalformedDocumentHasNoRows) {
    XmlTableSource doc("<root><node id=\"a\"></root>");
    EXPECT_FALSE(doc.ok());
    EXPECT_FALSE(doc.error().empty());
    int rows = 0;
    doc.forEachRow([&](const xmldata::RowAttributes&) { ++rows; });
    EXPECT_EQ(rows, 0);
}

// A download that does not parse must not wipe the table that a good one
// filled: the registry leaves the table and the remembered names as they were.
TEST(XmlTableSource, AFailedDocumentLeavesTheTableAsItWas) {
    XMLDataManager::reset();
    XMLDataManager::parseXml(XmlTableSource(R"(<root><node id="1" name="一区"/></root>)"), "serverlist");
    auto before = XMLDataManager::Node_serverlistArray;
    for (const char* bad : {"<root><node id=\"2\"></root>", "", "not xml at all"}) {
        XmlTableSource broken(bad);
        ASSERT_FALSE(broken.ok()) << bad;
        XMLDataManager::parseXml(broken, "serverlist");
        EXPECT_EQ(XMLDataManager::Node_serverlistArray, before) << bad;
        ASSERT_NE(XMLDataManager::getServerlistById(1), nullptr) << bad;
        EXPECT_EQ(XMLDataManager::getServerlistById(1)->name, "一区");
    }
    XMLDataManager::reset();
    XMLDataManager::parseXml(XmlTableSource("<root><node id=\"2\"></root>"), "serverlist");
    EXPECT_TRUE(XMLDataManager::nameArray.empty());
    XMLDataManager::reset();
}
