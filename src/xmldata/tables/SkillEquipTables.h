// Row classes of the skillequip tables (declared with their table family).
#pragma once

#include <string>

#include "xmldata/RowClass.h"

namespace xmldata {

// (table, table name with a capital first letter, key type)
#define XMLDATA_SKILL_EQUIP_TABLES(X)

}  // namespace xmldata
