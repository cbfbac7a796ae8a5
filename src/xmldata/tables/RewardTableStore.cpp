// The registry's storage and lookups of XMLDATA_REWARD_TABLES.
#include "xmldata/TableDefinitions.h"
#include "xmldata/tables/RewardTables.h"

namespace xmldata {

XMLDATA_DEFINE_TABLES(rewardTableEntries, XMLDATA_REWARD_TABLES)

}  // namespace xmldata
