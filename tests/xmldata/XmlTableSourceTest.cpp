/*
 * Checks how XmlTableSource turns a table document into rows of attributes, and how
 * XMLDataManager::parseXml fills tables from them. The source has two ways to read, a single pass
 * for documents in a plain form and a full parser for the rest; many checks read a document both
 * ways and compare the results. rowTexts shows the rows as the source gives them, languageRows as
 * the registry stores them. The registry is static, so tests that use it reset it before and
 * after.
 */
#include "xmldata/XmlTableSource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "DevDataSet.h"
#include "xmldata/XMLDataManager.h"

using xmldata::XMLDataManager;
using xmldata::XmlTableSource;

// The nested element, the other element and the loose text each take this document out of the
// plain form, so it is the full parser that has to pick the rows here.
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
    // Two rows, "a" and "c": the root's own attribute, the node inside "a", the "other" element
    // and the text add nothing.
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
    // The rows go through the usual order, a swapped one, an unknown attribute before and after
    // the known ones, and a missing value. The last row returns to the usual order, to show that
    // the deviations leave no trace.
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
    // "e" has no value and must come out empty; a reader that kept the field of the row before
    // would give "4".
    for (const auto& [id, value] :
         {std::pair{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", ""}, {"f", "6"}})
        EXPECT_EQ(XMLDataManager::getLanguageById(id)->value, value) << id;
    XMLDataManager::reset();
}

TEST(XmlTableSource, MalformedDocumentHasNoRows) {
    // The root's end tag arrives while the node is still open.
    XmlTableSource doc("<root><node id=\"a\"></root>");
    EXPECT_FALSE(doc.ok());
    EXPECT_FALSE(doc.error().empty());
    int rows = 0;
    // Iterating over a failed source is allowed and simply never calls back.
    doc.forEachRow([&](const xmldata::RowAttributes&) { ++rows; });
    EXPECT_EQ(rows, 0);
}

// A download that does not parse must not wipe the table that a good one
// filled: the registry leaves the table and the remembered names as they were.
TEST(XmlTableSource, AFailedDocumentLeavesTheTableAsItWas) {
    XMLDataManager::reset();
    XMLDataManager::parseXml(XmlTableSource(R"(<root><node id="1" name="一区"/></root>)"), "serverlist");
    // Kept to compare the pointer itself: a failed parse must not even swap the table for a new
    // one with equal rows.
    auto before = XMLDataManager::Node_serverlistArray;
    // An unclosed row, an empty document and plain text fail for different reasons but must have
    // the same effect.
    for (const char* bad : {"<root><node id=\"2\"></root>", "", "not xml at all"}) {
        XmlTableSource broken(bad);
        ASSERT_FALSE(broken.ok()) << bad;
        XMLDataManager::parseXml(broken, "serverlist");
        EXPECT_EQ(XMLDataManager::Node_serverlistArray, before) << bad;
        ASSERT_NE(XMLDataManager::getServerlistById(1), nullptr) << bad;
        EXPECT_EQ(XMLDataManager::getServerlistById(1)->name, "一区");
    }
    // The same on an empty registry: the failed document must not leave its table name behind as
    // if it had been loaded.
    XMLDataManager::reset();
    XMLDataManager::parseXml(XmlTableSource("<root><node id=\"2\"></root>"), "serverlist");
    EXPECT_TRUE(XMLDataManager::nameArray.empty());
    XMLDataManager::reset();
}

namespace {

using RowTexts = std::vector<std::vector<std::pair<std::string, std::string>>>;

// Copies every row into strings, so that the results of two sources can be compared after the
// iteration. Pairs in a vector keep the order of the attributes and any duplicates, which a map
// would hide.
RowTexts rowTexts(const XmlTableSource& source) {
    RowTexts rows;
    source.forEachRow([&](const xmldata::RowAttributes& attributes) {
        auto& row = rows.emplace_back();
        attributes.forEach([&](std::string_view name, std::string_view value) {
            row.emplace_back(std::string(name), std::string(value));
        });
    });
    return rows;
}

// The language table's rows as the registry fills them from the source.
std::vector<std::pair<std::string, std::string>> languageRows(const XmlTableSource& source) {
    // Clears the registry before and after, so a caller loses whatever tables it held. The rows
    // are copied out before the second reset.
    XMLDataManager::reset();
    XMLDataManager::parseXml(source, "language");
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& row : *XMLDataManager::Node_languageArray) rows.emplace_back(row->id, row->value);
    XMLDataManager::reset();
    return rows;
}

}  // namespace

// Tables in the plain form are read in one pass; everything else goes to the
// full parser. Either way the rows (and whether the document is good) are
// the full parser's.
TEST(XmlTableSource, TheOnePassReaderGivesTheFullParsersRows) {
    // A case that is not plain may still be a good document, such as one with numeric entities, or
    // a broken one. The table does not say which, because the full parser's verdict is the
    // measure.
    struct Case {
        const char* what;
        // A view with its own length, so that the documents with NUL bytes written as sv literals
        // keep what follows the NUL; a plain literal would end there.
        std::string_view xml;
        bool plain;  // read in one pass
    };
    using namespace std::string_view_literals;
    // The plain cases mark what the single pass has to accept, such as comments, either quote and
    // spaces around the equals sign. The others each step outside that form in one way, so a
    // change that widens the single pass shows up as a wrong flag here.
    const Case cases[] = {
        {"declaration, comments, both quotes", R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- made by the exporter -->
<root>
  <node id="1" name='一区' />
  <!-- a <node id="2"/> left out -->
  <node id = "3" name	=	"x"></node>
  <node id="4" name="y" >  </node >
</root >
<!-- end -->
)",
         true},
        {"no declaration, empty root", "<root/>", true},
        {"root with attributes and no rows", "<data version=\"2\"></data>", true},
        {"the five entities and the other quote",
         R"(<root><node v="&lt;&gt;&amp;&quot;&apos;'" w='a"b'/></root>)", true},
        {"empty values and a value that is one entity", R"(<root><node a="" b="&amp;"/></root>)", true},
        {"duplicate attributes", R"(<root><node id="1" id="2"/></root>)", true},
        {"lower-case utf-8", R"(<?xml version="1.0" encoding='utf-8'?><root><node id="1"/></root>)", true},
        {"numeric entity", R"(<root><node v="&#20013;&#x4e2d;"/></root>)", false},
        {"unknown entity", R"(<root><node v="&nbsp;"/></root>)", false},
        {"entity without its semicolon", R"(<root><node v="&amp x"/></root>)", false},
        {"tab, line end and carriage return in values",
         "<root><node a=\"x\ty\" b=\"1\n2\" c=\"3\r\n4\"/></root>", false},
        {"CDATA and text among the rows", "<root><![CDATA[x]]>text<node id=\"1\"/></root>", false},
        {"nested element", R"(<root><node id="1"><node id="2"/></node></root>)", false},
        {"other element", R"(<root><item id="1"/><node id="2"/></root>)", false},
        {"DOCTYPE", R"(<!DOCTYPE root [<!ENTITY e "x">]><root><node v="&e;"/></root>)", false},
        {"processing instruction", R"(<root><?pi x?><node id="1"/></root>)", false},
        {"latin-1 declaration",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><root><node v=\"\xe9\"/></root>", false},
        {"byte order mark", "\xef\xbb\xbf<root><node id=\"1\"/></root>", false},
        {"UTF-16", "<\0r\0o\0o\0t\0/\0>\0"sv, false},
        {"NUL after the root", "<root/>\0<x"sv, false},
        {"NUL in the declaration", "<?xml version=\"1.0\"\0?><root><node id=\"1\"/></root>"sv, false},
        {"NUL in a comment", "<root><!-- \0 --><node id=\"1\"/></root>"sv, false},
        {"less-than in a value", R"(<root><node v="a<b"/></root>)", false},
        {"attributes without space between", R"(<root><node a="1"b="2"/></root>)", false},
        {"attribute without value", R"(<root><node a/></root>)", false},
        {"unquoted value", R"(<root><node a=1/></root>)", false},
        {"unclosed value", R"(<root><node a="1/></root>)", false},
        {"unclosed root", R"(<root><node a="1"/>)", false},
        {"mismatched end tag", R"(<root><node a="1"/></rot>)", false},
        {"unclosed comment", R"(<root><!-- <node a="1"/></root>)", false},
        {"second root", R"(<root/><root/>)", false},
        {"text after the root", R"(<root/>x)", false},
        {"row named like node", R"(<root><nodes id="1"/><node id="2"/></root>)", false},
        {"non-ASCII attribute name", "<root><node \xe5\x90\x8d=\"1\"/></root>", false},
        {"empty document", "", false},
        {"only a declaration", R"(<?xml version="1.0"?>)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // By default the source chooses the way to read by itself; the second one is forced to the
        // full parser and so never reports a plain read.
        const XmlTableSource fast(c.xml);
        const XmlTableSource full(c.xml, XmlTableSource::Reading::FullParser);
        EXPECT_EQ(fast.readPlainly(), c.plain);
        EXPECT_FALSE(full.readPlainly());
        // Both must agree on broken documents too: one that the single pass cannot finish is not
        // an error by itself, but goes to the full parser for the decision.
        ASSERT_EQ(fast.ok(), full.ok());
        EXPECT_EQ(rowTexts(fast), rowTexts(full));
        // The hint is exact, not an estimate, and is 0 for a document that failed.
        EXPECT_EQ(fast.rowCountHint(), rowTexts(full).size());
        // The registry fills the same rows from either.
        EXPECT_EQ(languageRows(fast), languageRows(full));
    }
}

// A source that borrows its bytes reads them where they lie; the default
// copy lets the bytes go as soon as the source is made.
TEST(XmlTableSource, CopiedBytesMayGoBorrowedBytesStay) {
    // On the heap, so that the bytes can be freed while both sources still exist.
    auto bytes = std::make_unique<std::string>(R"(<root><node id="a" value="&amp;1"/></root>)");
    const XmlTableSource copied(*bytes);
    // Must not be read after its bytes are gone, so its rows are compared before the reset below.
    // The entity in the value shows that resolving it works on borrowed bytes as well.
    const XmlTableSource borrowed(*bytes, XmlTableSource::Reading::Any, XmlTableSource::Bytes::Borrowed);
    EXPECT_EQ(rowTexts(borrowed), (RowTexts{{{"id", "a"}, {"value", "&1"}}}));
    bytes.reset();
    // The original bytes no longer exist, so these rows can come only from the source's own copy.
    EXPECT_EQ(rowTexts(copied), (RowTexts{{{"id", "a"}, {"value", "&1"}}}));
}

// The development tables are all of the plain form, so the one-pass reader
// is what reads them, and it reads what the full parser reads.
TEST(XmlTableSource, TheDevelopmentTablesAreReadInOnePass) {
    int tables = 0;
    // Goes into subfolders as well and passes over files with other extensions.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(xmldata::test::devdataDir())) {
        if (entry.path().extension() != ".xml") continue;
        SCOPED_TRACE(entry.path().string());
        const std::string bytes = xmldata::test::readFile(entry.path());
        const XmlTableSource fast(bytes);
        const XmlTableSource full(bytes, XmlTableSource::Reading::FullParser);
        // Stricter than the comparison of the cases above: a table that only the full parser can
        // read fails here even if its rows are right.
        EXPECT_TRUE(fast.readPlainly());
        ASSERT_TRUE(full.ok());
        EXPECT_EQ(rowTexts(fast), rowTexts(full));
        ++tables;
    }
    // Without this, an empty or wrong folder would pass, since the loop would have nothing to
    // check.
    EXPECT_GT(tables, 50);
}
