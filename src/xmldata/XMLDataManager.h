// The one in-memory store of the game's static data tables: per table a row
// list `Node_<table>Array`, an id index `Node_<table>Dic`, and the lookups
// `get<Table>ById` / `get<Table>ByTag`; filled by parseXml, emptied by reset.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "xmldata/TableSource.h"
#include "xmldata/TableStore.h"
#include "xmldata/tables/AllTables.h"

namespace xmldata {

// Declared here, defined once per family in its source (TableDefinitions.h).
#define XMLDATA_DECLARE_TABLE_(table, Cap, Key)                                \
    static RowListRef<Node_##table> Node_##table##Array;                       \
    static RowIndexRef<Node_##table, Key> Node_##table##Dic;                   \
    static std::shared_ptr<const Node_##table> get##Cap##ById(KeyArg<Key> id); \
    static std::shared_ptr<const Node_##table> get##Cap##ByTag(std::string_view field, const TagValue& value);

class XMLDataManager {
public:
    XMLDataManager() = delete;

    // Replaces the named table whole with the rows of the document. A name
    // without a row class is ignored: nothing changes and nothing is reported.
    static void parseXml(const TableSource& document, const std::string& name);

    // Empties every table parsed since the last reset (row lists in place) and
    // forgets their names.
    static void reset();

    // True when the name has a row class.
    static bool hasTable(const std::string& name);

    // The names of the tables parsed since the last reset, in first-parse order.
    static std::vector<std::string> nameArray;

    XMLDATA_ALL_TABLES(XMLDATA_DECLARE_TABLE_)
};

#undef XMLDATA_DECLARE_TABLE_

}  // namespace xmldata
