// The registry's storage and lookups of XMLDATA_LANGUAGE_TABLES.
#include "xmldata/TableDefinitions.h"
#include "xmldata/tables/LanguageTables.h"

namespace xmldata {

XMLDATA_DEFINE_TABLES(languageTableEntries, XMLDATA_LANGUAGE_TABLES)

}  // namespace xmldata
