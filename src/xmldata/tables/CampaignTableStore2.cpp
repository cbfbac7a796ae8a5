// The registry's storage and lookups of XMLDATA_CAMPAIGN_TABLES_2.
#include "xmldata/TableDefinitions.h"
#include "xmldata/tables/CampaignTables.h"

namespace xmldata {

XMLDATA_DEFINE_TABLES(campaignTableEntries2, XMLDATA_CAMPAIGN_TABLES_2)

}  // namespace xmldata
