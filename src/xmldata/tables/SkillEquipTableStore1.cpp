// The registry's storage and lookups of XMLDATA_SKILL_EQUIP_TABLES_1.
#include "xmldata/TableDefinitions.h"
#include "xmldata/tables/SkillEquipTables.h"

namespace xmldata {

XMLDATA_DEFINE_TABLES(skillEquipTableEntries1, XMLDATA_SKILL_EQUIP_TABLES_1)

}  // namespace xmldata
