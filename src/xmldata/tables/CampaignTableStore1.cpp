// The registry's storage and lookups of XMLDATA_CAMPAIGN_TABLES_1.
#include "xmldata/TableDefinitions.h"
#include "xmldata/tables/CampaignTables.h"

namespace xmldata {

XMLDATA_DEFINE_TABLES(campaignTableEntries1, XMLDATA_CAMPAIGN_TABLES_1)

}  // namespace xmldata
