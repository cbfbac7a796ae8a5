// The registry's storage and lookups of XMLDATA_GUILD_TABLES.
#include "xmldata/TableDefinitions.h"
#include "xmldata/tables/GuildTables.h"

namespace xmldata {

XMLDATA_DEFINE_TABLES(guildTableEntries, XMLDATA_GUILD_TABLES)

}  // namespace xmldata
