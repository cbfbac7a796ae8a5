// The registry's storage and lookups of XMLDATA_ITEM_SHOP_TABLES_1.
#include "xmldata/TableDefinitions.h"
#include "xmldata/tables/ItemShopTables.h"

namespace xmldata {

XMLDATA_DEFINE_TABLES(itemShopTableEntries1, XMLDATA_ITEM_SHOP_TABLES_1)

}  // namespace xmldata
