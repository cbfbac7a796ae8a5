// The registry's storage and lookups of XMLDATA_CARD_TABLES.
#include "xmldata/TableDefinitions.h"
#include "xmldata/tables/CardTables.h"

namespace xmldata {

XMLDATA_DEFINE_TABLES(cardTableEntries, XMLDATA_CARD_TABLES)

}  // namespace xmldata
