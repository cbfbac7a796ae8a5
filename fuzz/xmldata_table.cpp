// The table parser on untrusted document bytes: reading the document and
// filling rows of text, integer and real fields must never crash, and the
// rows stay in document order under their ids.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzTarget.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks a table: text keys, integer keys, the key in the
    // middle of the fields, reals and texts.
    static const char* const kTables[] = {"language", "const", "serverlist",
                                          "platinfo", "sound", "no_such_table"};
    const char* table = kTables[data[0] % std::size(kTables)];
    xmldata::XmlTableSource document(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    xmldata::XMLDataManager::parseXml(document, table);
    if (!document.ok() && !xmldata::XMLDataManager::Node_languageArray->empty() && table == kTables[0])
        std::abort();  // a document that does not parse holds no rows
    for (const auto& row : *xmldata::XMLDataManager::Node_serverlistArray)
        if (!xmldata::XMLDataManager::getServerlistById(row->id)) std::abort();
    xmldata::XMLDataManager::reset();
    return 0;
}
