// The table parser on untrusted document bytes: reading the document and
// filling rows of text, integer and real fields must never crash, the rows
// stay in document order under their ids, and the one-pass reader of plain
// tables gives exactly the full parser's rows (and verdict).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzTarget.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace {

std::vector<std::vector<std::pair<std::string, std::string>>> rowTexts(
    const xmldata::XmlTableSource& source) {
    std::vector<std::vector<std::pair<std::string, std::string>>> rows;
    source.forEachRow([&](const xmldata::RowAttributes& attributes) {
        auto& row = rows.emplace_back();
        attributes.forEach(
            [&](std::string_view name, std::string_view value) { row.emplace_back(name, value); });
    });
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks a table: text keys, integer keys, the key in the
    // middle of the fields, reals and texts.
    static const char* const kTables[] = {"language", "const", "serverlist",
                                          "platinfo", "sound", "no_such_table"};
    const char* table = kTables[data[0] % std::size(kTables)];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    xmldata::XmlTableSource document(bytes, xmldata::XmlTableSource::Reading::Any,
                                     xmldata::XmlTableSource::Bytes::Borrowed);
    if (document.readPlainly()) {
        const xmldata::XmlTableSource full(bytes, xmldata::XmlTableSource::Reading::FullParser);
        if (!full.ok() || rowTexts(document) != rowTexts(full)) std::abort();
    }
    xmldata::XMLDataManager::parseXml(document, table);
    if (!document.ok() && !xmldata::XMLDataManager::Node_languageArray->empty() && table == kTables[0])
        std::abort();  // a document that does not parse holds no rows
    for (const auto& row : *xmldata::XMLDataManager::Node_serverlistArray)
        if (!xmldata::XMLDataManager::getServerlistById(row->id)) std::abort();
    xmldata::XMLDataManager::reset();
    return 0;
}
