// The registry's storage and lookups of XMLDATA_ITEM_SHOP_TABLES_2.
#include "xmldata/TableDefinitions.h"
#include "xmldata/tables/ItemShopTables.h"

namespace xmldata {

XMLDATA_DEFINE_TABLES(itemShopTableEntries2, XMLDATA_ITEM_SHOP_TABLES_2)

}  // namespace xmldata
