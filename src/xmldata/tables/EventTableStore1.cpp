// The registry's storage and lookups of XMLDATA_EVENT_TABLES_1.
#include "xmldata/TableDefinitions.h"
#include "xmldata/tables/EventTables.h"

namespace xmldata {

XMLDATA_DEFINE_TABLES(eventTableEntries1, XMLDATA_EVENT_TABLES_1)

}  // namespace xmldata
