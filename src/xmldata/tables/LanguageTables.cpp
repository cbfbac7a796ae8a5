#include "xmldata/tables/LanguageTables.h"

namespace xmldata {

// The row classes' schemas.
XMLDATA_DEFINE_ROW(Node_language, NODE_LANGUAGE_FIELDS)
XMLDATA_DEFINE_ROW(Node_const, NODE_CONST_FIELDS)
XMLDATA_DEFINE_ROW(Node_const_backend, NODE_CONST_BACKEND_FIELDS)
XMLDATA_DEFINE_ROW(Node_expression, NODE_EXPRESSION_FIELDS)

}  // namespace xmldata
