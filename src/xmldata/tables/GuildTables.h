// Row classes of the guild tables (declared with their table family).
#pragma once

#include <string>

#include "xmldata/RowClass.h"

namespace xmldata {

// (table, table name with a capital first letter, key type)
#define XMLDATA_GUILD_TABLES(X)

}  // namespace xmldata
