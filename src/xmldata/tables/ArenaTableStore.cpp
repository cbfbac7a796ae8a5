// The registry's storage and lookups of XMLDATA_ARENA_TABLES.
#include "xmldata/TableDefinitions.h"
#include "xmldata/tables/ArenaTables.h"

namespace xmldata {

XMLDATA_DEFINE_TABLES(arenaTableEntries, XMLDATA_ARENA_TABLES)

}  // namespace xmldata
