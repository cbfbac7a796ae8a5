// The registry's storage and lookups of XMLDATA_EVENT_TABLES_2.
#include "xmldata/TableDefinitions.h"
#include "xmldata/tables/EventTables.h"

namespace xmldata {

XMLDATA_DEFINE_TABLES(eventTableEntries2, XMLDATA_EVENT_TABLES_2)

}  // namespace xmldata
