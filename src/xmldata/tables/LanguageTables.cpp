#include "xmldata/tables/LanguageTables.h"

#include "xmldata/TableDefinitions.h"

namespace xmldata {

// The row classes' schemas, and the registry's storage of the family.
XMLDATA_DEFINE_ROW(Node_language, NODE_LANGUAGE_FIELDS)
XMLDATA_DEFINE_ROW(Node_const, NODE_CONST_FIELDS)
XMLDATA_DEFINE_ROW(Node_const_backend, NODE_CONST_BACKEND_FIELDS)
XMLDATA_DEFINE_ROW(Node_expression, NODE_EXPRESSION_FIELDS)

XMLDATA_DEFINE_TABLES(languageTableEntries, XMLDATA_LANGUAGE_TABLES)

}  // namespace xmldata
