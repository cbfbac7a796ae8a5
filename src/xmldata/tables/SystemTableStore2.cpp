// The registry's storage and lookups of XMLDATA_SYSTEM_TABLES_2.
#include "xmldata/TableDefinitions.h"
#include "xmldata/tables/SystemTables.h"

namespace xmldata {

XMLDATA_DEFINE_TABLES(systemTableEntries2, XMLDATA_SYSTEM_TABLES_2)

}  // namespace xmldata
