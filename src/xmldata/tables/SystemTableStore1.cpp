// The registry's storage and lookups of XMLDATA_SYSTEM_TABLES_1.
#include "xmldata/TableDefinitions.h"
#include "xmldata/tables/SystemTables.h"

namespace xmldata {

XMLDATA_DEFINE_TABLES(systemTableEntries1, XMLDATA_SYSTEM_TABLES_1)

}  // namespace xmldata
